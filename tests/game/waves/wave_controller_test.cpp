// The wave system on a real road: preparation ahead of the current wave, the wave types, spawning
// and its timing, the countdown, clearing a wave and the end of the run.

#include <string>
#include <vector>

#include "framework/events/named_trigger.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/waves/spawner.h"
#include "game/waves/wave_controller.h"
#include "platform/data/template.h"
#include "platform/physics/agent.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "waves/wave_run.h"

namespace tamsel::testing {
namespace {

using WaveSystem = WaveRun;

bool SpawnerFlag(const char* key) {
  return DVMeta<bool>::GetOrDefault(Spawner::HM(), Name(key), false);
}

/// Calls the next wave until `count` waves have been current, with no time passing.
void AdvanceTo(int count) {
  while (WaveController::CurrentWaveNum() + 1 < count) WaveController::ProceedToNextWave(true);
}

TEST_F(WaveSystem, PreparesFiveWavesAheadOfTheCurrentOne) {
  BuildRun();
  EXPECT_EQ(WaveController::Waves().size(), 6u);
  EXPECT_EQ(WaveController::NextWaveTimer(), nullptr);
  WaveController::ProceedToNextWave(true);  // the first press starts wave 1
  EXPECT_EQ(WaveController::CurrentWaveNum(), 0);
  EXPECT_EQ(WaveController::Waves().size(), 6u);
  for (int i = 0; i < 4; ++i) WaveController::ProceedToNextWave(true);
  EXPECT_EQ(WaveController::CurrentWaveNum(), 4);
  EXPECT_EQ(WaveController::Waves().size(), 10u);
  EXPECT_EQ(DVMeta<int>::GetOrDefault(TamselGameController::HM(), Name("waveNumber"), false), 4);
}

TEST_F(WaveSystem, WaveTypesSetCountStrengthRewardsAndModels) {
  struct Expected {
    size_t count;
    float scale, life, gold, patronLife, itemChance;
  };
  const OrderedMap<std::string, Expected> byType = [] {
    OrderedMap<std::string, Expected> table;
    table.Set("normal", {10, 1, 1, 1, 5, 0.0225f});
    table.Set("swarm", {20, 0.66f, 0.56f, 0.5f, 2.5f, 0.01125f});
    table.Set("boss", {1, 2.5f, 5, 10, 50, 0.225f});
    return table;
  }();
  BuildRun();
  AdvanceTo(WaveController::MaxWave);
  ASSERT_EQ(WaveController::Waves().size(), 120u);
  OrderedMap<std::string, int> seen;
  OrderedMap<const Template*, bool> models;
  FormulaMonsterLife life;
  FormulaMonsterGold gold;
  for (const auto& wave : WaveController::Waves()) {
    const int w = wave->waveNumber + 1;
    const float baseLife = life.Get(w)(w), baseGold = gold.Get(w)(w);
    const Expected* expected = byType.Find(wave->monsterType);
    ASSERT_NE(expected, nullptr) << wave->monsterType;
    ++seen[wave->monsterType];
    EXPECT_EQ(wave->monstersToSpawn.size(), expected->count) << w;
    EXPECT_FLOAT_EQ(wave->scale, expected->scale) << w;
    EXPECT_FLOAT_EQ(wave->maxLife, expected->life * baseLife) << w;
    EXPECT_FLOAT_EQ(wave->goldGranted, expected->gold * baseGold) << w;
    EXPECT_FLOAT_EQ(wave->experienceGranted, expected->gold) << w;
    EXPECT_FLOAT_EQ(wave->patronLifeConsumed, expected->patronLife) << w;
    EXPECT_FLOAT_EQ(wave->itemChance, expected->itemChance) << w;
    EXPECT_FLOAT_EQ(wave->spawnRate * static_cast<float>(expected->count), 10) << w;
    EXPECT_TRUE(wave->categories->Contains(Name("waveType_" + wave->monsterType))) << w;
    EXPECT_TRUE(wave->categories->Contains(Name("movement_ground"))) << w;
    EXPECT_EQ(wave->monsterAbilities, nullptr) << w;
    // One model for the whole wave, of the wave's type and already available.
    const Monster& model = *wave->monstersToSpawn.front()->GetComponent<Monster>();
    EXPECT_LE(model.availableAtWaveNumber, w);
    EXPECT_NE(std::find(model.types.begin(), model.types.end(), wave->monsterType),
              model.types.end())
        << w;
    for (const Template* each : wave->monstersToSpawn) EXPECT_EQ(each, wave->monstersToSpawn[0]);
    models.Set(wave->monstersToSpawn[0], true);
  }
  EXPECT_EQ(seen.Size(), 3u);                                     // "flying" is never drawn
  EXPECT_EQ(models.Size(), waves->_pendingMonsterModels.size());  // each model comes up in a run
  // Each wave's categories are its own, not the table's shared set.
  EXPECT_NE(WaveController::Waves()[0]->categories, WaveController::Waves()[1]->categories);
}

TEST_F(WaveSystem, TheLastWaveStaysAndNothingAdvancesPastIt) {
  BuildRun();
  EXPECT_TRUE(WaveController::CanStartNextWave());
  AdvanceTo(WaveController::MaxWave);
  EXPECT_EQ(WaveController::CurrentWaveNum(), 119);
  EXPECT_FALSE(WaveController::CanStartNextWave());
  Step(90);  // the countdown of wave 120 runs out and spawns it
  ASSERT_TRUE(WaveController::NextWaveTimer()->Elapsed()->Value());
  WaveController::ProceedToNextWave(true);
  WaveController::ProceedToNextWave(false);
  EXPECT_EQ(WaveController::CurrentWaveNum(), 119);
  EXPECT_EQ(WaveController::Waves().size(), 120u);
  EXPECT_EQ(WaveController::CurrentWave(), WaveController::Waves().back().get());
  EXPECT_TRUE(WaveController::NextWaveTimer()->Elapsed()->Value());  // not restarted
  EXPECT_GT(spawner->Spawned(), 0);
}

TEST_F(WaveSystem, NothingAdvancesDuringGameOver) {
  BuildRun();
  WaveController::ProceedToNextWave(true);
  TamselGameController::IsGameOver = true;
  EXPECT_FALSE(WaveController::CanStartNextWave());
  WaveController::ProceedToNextWave(true);
  EXPECT_EQ(WaveController::CurrentWaveNum(), 0);
  TamselGameController::IsGameOver = false;
}

TEST_F(WaveSystem, SpawnsTheWholeWaveAtItsRateAfterTheCountdown) {
  BuildRun();
  int starts = 0;
  Disposable heard =
      ENamedTrigger::Subscribe(Name("waveStart"), [&](const MemberPtr&) { ++starts; });
  WaveController::ProceedToNextWave(true);
  EXPECT_FLOAT_EQ(WaveController::NextWaveTimer()->SecondsToElapse, 1);
  Step(55);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(spawner->Spawned(), 0);
  ASSERT_TRUE(StepUntil([&] { return starts == 1; }, 0.2f));
  const Wave& wave = *WaveController::CurrentWave();
  const int size = wave.Size();
  // The first monster comes at once, the others one interval apart.
  EXPECT_EQ(spawner->Spawned(), 1);
  EXPECT_EQ(spawner->ToSpawn(), size);
  EXPECT_TRUE(SpawnerFlag("spawning"));
  EXPECT_TRUE(SpawnerFlag("spawningUnderway"));
  // A spawn may come a frame after its interval, as the cooldown is seen at the next frame.
  const double first = Time::Now(), late = size / 60.0 + 0.02;
  ASSERT_TRUE(StepUntil([&] { return spawner->Spawned() == size; }, 12));
  EXPECT_NEAR(Time::Now() - first, wave.spawnRate * static_cast<float>(size - 1), late);
  EXPECT_EQ(static_cast<int>(wave.LivingCount()) + wave.EndedCount(), size);
  EXPECT_FALSE(SpawnerFlag("spawning"));
  EXPECT_TRUE(SpawnerFlag("spawningUnderway"));
  Step(60);
  EXPECT_EQ(spawner->Spawned(), size);  // no spawn past the count
  ASSERT_TRUE(StepUntil([&] { return !SpawnerFlag("spawningUnderway"); }, 1.2f));
  EXPECT_NEAR(Time::Now() - first, wave.spawnRate * static_cast<float>(size - 1) + 2, late);
  EXPECT_EQ(starts, 1);
}

TEST_F(WaveSystem, MonstersCarryTheirWaveAndWalkTheRoad) {
  BuildRun();
  StartFirstWave();
  const Wave& wave = *WaveController::CurrentWave();
  Monster& monster = *Monsters().front();
  const MemberPtr& member = monster.HM();
  EXPECT_EQ(monster.wave, &wave);
  EXPECT_FLOAT_EQ(monster.maxLife, wave.maxLife);
  EXPECT_FLOAT_EQ(DVResource::GetOrDefault(member, Name("life")), wave.maxLife);
  // The wave's categories and the general one that stat queries add, nothing of the template's.
  std::vector<Name> categories = member->categories->Names();
  categories.erase(std::remove(categories.begin(), categories.end(), Name()), categories.end());
  EXPECT_EQ(categories, wave.categories->Names());
  EXPECT_NE(member->categories, wave.categories);
  Object& base = *monster.GetObject().Parent();
  const Vec3 start = base.transform.Position();
  if (wave.monsterType == "boss") {
    EXPECT_EQ(start, spawner->GetTransform().Position());
  } else {
    EXPECT_LE(glm::length(start), 0.5f + 1e-4f);
  }
  EXPECT_FLOAT_EQ(monster.Model()->transform.LocalScale().x, wave.scale);
  EXPECT_FLOAT_EQ(base.GetComponent<Agent>()->speed, wave.speed);
  // Sent on by each waypoint until it reaches the Patron's end of the road.
  ASSERT_TRUE(StepUntil([&] { return base.transform.Position().x > 11; }, 6));
  EXPECT_GT(base.GetComponent<Agent>()->Destination().x, 19);
}

TEST_F(WaveSystem, LeaksTakePatronLifeOnceEachAndClearingStartsTheCountdown) {
  BuildRun(7);
  int starts = 0;
  Disposable heard =
      ENamedTrigger::Subscribe(Name("waveStart"), [&](const MemberPtr&) { ++starts; });
  StartFirstWave();
  Wave* first = WaveController::CurrentWave();
  const int size = first->Size();
  // Every wave type costs 50 in all when its whole wave leaks unhurt.
  ASSERT_TRUE(StepUntil([&] { return first->EndedCount() == size; }, 40));
  EXPECT_FLOAT_EQ(PatronLifeLeft(), PatronLife - 50);
  EXPECT_EQ(first->LivingCount(), 0u);
  EXPECT_EQ(WaveController::CurrentWaveNum(), 1);
  EXPECT_FLOAT_EQ(WaveController::NextWaveTimer()->SecondsToElapse, 7);
  EXPECT_EQ(starts, 1);
  Step(3);
  EXPECT_TRUE(Monsters().empty());  // a leaked monster goes at once
  ASSERT_TRUE(StepUntil([&] { return starts == 2; }, 7.2f));
  EXPECT_EQ(spawner->Spawned(), 1);
  EXPECT_EQ(WaveController::CurrentWave()->LivingCount(), 1u);
  EXPECT_FLOAT_EQ(PatronLifeLeft(), PatronLife - 50);
}

TEST_F(WaveSystem, TheFirstMapsRoadTakesAWaveFromTheCaveToThePatron) {
  BuildRunOnTheFirstMap();
  StartFirstWave();
  Wave* first = WaveController::CurrentWave();
  EXPECT_LT(glm::distance(Monsters().front()->GetTransform().Position(), Vec3(-34, 0, -23)), 1.3f);
  for (int frame = 0; frame < 1500 && first->EndedCount() < first->Size(); ++frame) Step(1, 0.1f);
  EXPECT_EQ(first->EndedCount(), first->Size());
  EXPECT_FLOAT_EQ(PatronLifeLeft(), PatronLife - 50);
}

TEST_F(WaveSystem, AnEarlyCallLeavesTheOldWaveToEndSilently) {
  BuildRun();
  StartFirstWave();
  Step(30);
  Wave* first = WaveController::CurrentWave();
  WaveController::ProceedToNextWave(true);
  EXPECT_EQ(WaveController::CurrentWaveNum(), 1);
  // The spawner moves on to the new wave; the old wave's monsters leak without advancing.
  ASSERT_TRUE(StepUntil([&] { return first->LivingCount() == 0; }, 12));
  EXPECT_EQ(WaveController::CurrentWaveNum(), 1);
  Wave* second = WaveController::CurrentWave();
  ASSERT_TRUE(StepUntil([&] { return second->EndedCount() == second->Size(); }, 25));
  EXPECT_EQ(WaveController::CurrentWaveNum(), 2);
}

// A call that makes a smaller wave (a boss) current while a big one is still spawning: the spawner
// stops at the end of the new wave's list instead of reading past it.
TEST_F(WaveSystem, ASmallerWaveCalledMidSpawnIsNotReadPastItsEnd) {
  BuildRun();
  const auto& waves = WaveController::Waves();
  auto smallerNext = [&] {
    int now = WaveController::CurrentWaveNum();
    return now >= 0 && static_cast<size_t>(now + 1) < waves.size() &&
           waves[static_cast<size_t>(now + 1)]->Size() + 2 <=
               waves[static_cast<size_t>(now)]->Size();
  };
  WaveController::ProceedToNextWave(true);
  for (int guard = 0; !smallerNext() && guard < 60; ++guard)
    WaveController::ProceedToNextWave(true);
  ASSERT_TRUE(smallerNext()) << "no wave is followed by a smaller one";
  const int next = waves[static_cast<size_t>(WaveController::CurrentWaveNum()) + 1]->Size();
  ASSERT_TRUE(StepUntil([&] { return spawner->Spawned() > next; }, 30));
  WaveController::ProceedToNextWave(true);
  Step(30);  // within the countdown, the spawner's cooldown comes round again
  EXPECT_LE(spawner->Spawned(), spawner->ToSpawn());
}

TEST_F(WaveSystem, LeavingTheRunMidWaveLeavesNothingBehind) {
  BuildRun();
  StartFirstWave();
  Step(120);
  ASSERT_FALSE(Monsters().empty());
  scene().SetBuilder([](Scene&, const std::string&) {});
  scene().Load("Elsewhere");
  Step(2);
  EXPECT_EQ(WaveController::Instance(), nullptr);
  EXPECT_EQ(WaveController::CurrentWave(), nullptr);
  EXPECT_EQ(Spawner::Instance(), nullptr);
  EXPECT_EQ(Spawner::HM(), nullptr);
  EXPECT_FALSE(WaveController::CanStartNextWave());
  EXPECT_TRUE(scene().FindComponents<Monster>(true).empty());
  Step(600);  // timers of the old run find nothing to act on
}

}  // namespace
}  // namespace tamsel::testing
