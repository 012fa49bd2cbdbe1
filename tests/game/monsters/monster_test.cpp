// A monster's life on the road: its set-up, the leak at the Patron, death with its rewards, the
// resurrection, and that each monster dies or leaks once.

#include <string>
#include <vector>

#include "framework/extensions.h"
#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/layers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_outcomes.h"
#include "game/monsters/monster_validity.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "game/waves/spawner.h"
#include "game/waves/wave.h"
#include "game/waves/wave_controller.h"
#include "platform/animation/animator.h"
#include "platform/physics/agent.h"
#include "platform/scene/object.h"
#include "waves/wave_run.h"

namespace tamsel::testing {
namespace {

// Runs single monsters, and at the end a whole wave, through set-up, leak, kill and resurrection,
// and checks what the Patron, the hero and the wave are left with. SetUp builds a run for each
// test, so Patron gold starts at zero there, while within a test the Patron's life and gold carry
// over from one monster to the next. Monsters are hurt through Hit and leak through Leak, which
// applies the outcomes directly instead of walking them down the road. Monster sits on a child
// object: its agent, layer and removal belong to the parent, which is why the tests keep asking
// for Parent().
class Monsters : public WaveRun {
 protected:
  void SetUp() override { BuildRun(); }

  /// The leak as the Patron's zone runs it.
  void Leak(Monster& monster) {
    // The destination outcome is reached only through the validity gate, so a test may leak a
    // monster that is already gone or dead and expect no cost.
    auto gate = std::make_shared<_OEnsureMonsterValidity>();
    gate->outcome = std::make_shared<_OMonsterReachDestination>();
    gate->DoOutcome(Context::Make(Patron::HM(), monster.HM()));
  }

  static float Life(const Monster& monster) {
    return DVResource::GetOrDefault(monster.HM(), Name("life"));
  }
  static bool Noninteractive(const Monster& monster) {
    return DVMeta<bool>::GetOrDefault(monster.HM(), Name("noninteractive"), false);
  }
};

TEST_F(Monsters, SetUpGivesLifeAndTheModelMetas) {
  Monster& monster = MakeMonster({.maxLife = 40});
  const MemberPtr& member = monster.HM();
  EXPECT_FLOAT_EQ(Life(monster), 40);
  EXPECT_FLOAT_EQ(DVMeta<float>::GetOrDefault(member, Name("maxCalculated_life"), false), 40);
  EXPECT_FLOAT_EQ(DVMeta<float>::GetOrDefault(member, Name("minLifePercentage"), false), 1);
  EXPECT_TRUE(DVMeta<bool>::GetOrDefault(member, Name("isMonster"), false));
  EXPECT_TRUE(DVMeta<Ref<Object>>::GetOrDefault(member, Name("anchorAboveHead"), false));
  EXPECT_EQ(Monster::Of(member), &monster);
  EXPECT_EQ(monster.NavigationAgent(), monster.GetObject().Parent()->GetComponent<Agent>());
  EXPECT_EQ(monster.GetObject().Parent()->Layer(), GameLayers::Monster);
}

TEST_F(Monsters, WalkingSpeedFollowsTheSpeedMultiplier) {
  Monster& monster = MakeMonster({});
  Agent& agent = *monster.NavigationAgent();
  EXPECT_FLOAT_EQ(agent.speed, 2.5f);
  // Modifiers of "speed*" multiply: a slow to 0.6 of the wave's speed.
  auto slow = std::make_shared<ReactiveValue<float>>(0.6f);
  // Set and Clear are handed the same pointer, which is how this one modifier is taken out again.
  // The agent follows at once, with no step between: 2.5 * 0.6 = 1.5, then back to 2.5.
  monster.HM()->Ivs().Set(Name("speed*"), slow);
  EXPECT_FLOAT_EQ(agent.speed, 1.5f);
  monster.HM()->Ivs().Clear(Name("speed*"), slow);
  EXPECT_FLOAT_EQ(agent.speed, 2.5f);
}

TEST_F(Monsters, ALeakCostsByTheLowestLifeSeenButAtLeastHalf) {
  struct Case {
    float lowest, cost;
  };
  // The cost is 5 times the lowest share of life seen, with a floor of one half: 0.8 gives 4,
  // while 0.4 would give 2 and is raised to 2.5.
  for (const Case c : {Case{1.0f, 5.0f}, Case{0.8f, 4.0f}, Case{0.4f, 2.5f}}) {
    Monster& monster = MakeMonster({.maxLife = 100, .patronLifeConsumed = 5});
    const MemberPtr stranger = MakeHero();
    // A positive amount hurts and a negative one heals: for 0.8 the hit takes 20 and leaves 80,
    // the low point that the healing must not erase.
    Hit(stranger, monster, 100 * (1 - c.lowest));
    Hit(stranger, monster, -100);  // healed back to full
    ASSERT_FLOAT_EQ(Life(monster), 100);
    // Read anew for each case, because the Patron's life is not restored between them.
    const float before = PatronLifeLeft();
    Leak(monster);
    Leak(monster);  // a second contact finds it gone
    EXPECT_FLOAT_EQ(before - PatronLifeLeft(), c.cost) << c.lowest;
    EXPECT_TRUE(Noninteractive(monster));
    EXPECT_TRUE(monster.GetObject().Parent()->Destroying());
  }
}

TEST_F(Monsters, ALeakThatEndsTheGameLeavesTheMonsterStanding) {
  StartFirstWave();
  Wave* wave = WaveController::CurrentWave();
  // Never hit, so its lowest share is 1 and the whole 150 is charged, enough to end the game.
  Monster& boss = MakeMonster({.patronLifeConsumed = 150, .wave = wave});
  const size_t living = wave->LivingCount();
  Leak(boss);
  EXPECT_TRUE(TamselGameController::IsGameOver);
  EXPECT_FALSE(Noninteractive(boss));
  EXPECT_FALSE(boss.GetObject().Parent()->Destroying());
  // The wave still counts the boss among its living, as the leak did not finish it off.
  EXPECT_EQ(wave->LivingCount(), living);
}

TEST_F(Monsters, AKillRewardsTheHeroOnceAndLeavesASinkingCorpse) {
  Monster& monster = MakeMonster({.maxLife = 30, .gold = 4, .experience = 2});
  const MemberPtr hero = MakeHero();
  std::vector<std::string> notices;
  Disposable died = monster.onDie.Add([&](const ContextPtr&) { notices.push_back("died"); });
  Disposable killed = hero->GameObject().GetComponent<HeroBase>()->onKill.Add(
      [&](const ContextPtr&, Monster* victim) {
        EXPECT_EQ(victim, &monster);
        notices.push_back("killed");
      });
  // Its walk is a temporary effect labelled with the monster, which death ends.
  const LabelPath temps{
      Name(DVMeta<MaybeText>::GetOrDefault(monster.HM(), Name("guid"), false).value_or("")),
      Name("temp")};
  EXPECT_EQ(HierarchyMember::QueryLabel(temps).Size(), 1u);
  Hit(hero, monster, 10);
  EXPECT_FALSE(monster.dead);
  // The first hit leaves 20 of 30, so this one kills; the third would show up as extra notices,
  // gold or experience if a corpse could die again.
  Hit(hero, monster, 50);
  Hit(hero, monster, 50);  // a corpse is hit no more
  EXPECT_TRUE(monster.dead);
  // The order matters as well as the count: the monster's own notice comes before the hero's.
  EXPECT_EQ(notices, (std::vector<std::string>{"died", "killed"}));
  EXPECT_TRUE(Noninteractive(monster));
  EXPECT_EQ(HierarchyMember::QueryLabel(temps).Size(), 0u);
  Leak(monster);  // a corpse carried to the Patron costs nothing
  EXPECT_FLOAT_EQ(PatronLifeLeft(), PatronLife);
  EXPECT_FLOAT_EQ(PatronGold(), 4);
  EXPECT_FLOAT_EQ(DVResource::GetOrDefault(hero, Name("experience")), 2);

  Object& base = *monster.GetObject().Parent();
  EXPECT_EQ(base.Layer(), GameLayers::Corpse);
  Step();
  EXPECT_EQ(base.GetComponent<Agent>(), nullptr);
  // Taken once the agent is gone, as the height from which the sinking is measured.
  const float top = monster.Model()->transform.Position().y;
  Step(60);
  EXPECT_EQ(monster.GetAnimator()->CurrentState(), Name("die"));
  EXPECT_LT(monster.Model()->transform.Position().y, top - 0.05f);
  // These two waits bracket the removal: the corpse is still there 231 steps after the death and
  // gone by 246.
  Step(170);
  ASSERT_FALSE(base.Destroying());
  Step(15);
  EXPECT_TRUE(scene().FindComponents<Monster>(true).empty());
}

TEST_F(Monsters, ADeathWithNoHeroBehindItRewardsNobody) {
  StartFirstWave();
  Wave* wave = WaveController::CurrentWave();
  Object& trap = scene().CreateObject("Trap");
  trap.AddComponent<HMBehaviour>().SetUpMember();
  // Two ways to have no hero: no source at all, and a member whose object carries no HeroBase.
  // Either way the death still counts towards the wave's end.
  for (const MemberPtr& source : {MemberPtr(), Extensions::GetHM(&trap)}) {
    Monster& monster = MakeMonster({.gold = 4, .wave = wave});
    const int ended = wave->EndedCount();
    Hit(source, monster, 1000);
    EXPECT_TRUE(monster.dead);
    EXPECT_FLOAT_EQ(PatronGold(), 0);
    EXPECT_EQ(wave->EndedCount(), ended + 1);
  }
}

TEST_F(Monsters, AResurrectionRestoresLifeAndLowersTheChance) {
  Monster& monster = MakeMonster({.maxLife = 50, .gold = 4});
  const MemberPtr hero = MakeHero();
  // A chance of 1 makes the return certain, and setting it to 0 further down makes the second
  // death final, so no random draw decides the test.
  OSetMeta::Do(monster.HM(), Name("resurrectChance"), Any(1.0f));
  Hit(hero, monster, 80);
  EXPECT_FALSE(monster.dead);
  EXPECT_FLOAT_EQ(Life(monster), 50);
  EXPECT_FLOAT_EQ(DVMeta<float>::GetOrDefault(monster.HM(), Name("resurrectChance"), false), 0.85f);
  // A death that is undone pays nothing; the 4 gold comes once, with the final one.
  EXPECT_FLOAT_EQ(PatronGold(), 0);
  OSetMeta::Do(monster.HM(), Name("resurrectChance"), Any(0.0f));
  Hit(hero, monster, 80);
  EXPECT_TRUE(monster.dead);
  EXPECT_FLOAT_EQ(PatronGold(), 4);
}

TEST_F(Monsters, TheLastDeathOfAWaveAdvancesBeforeItsNoticeGoesOut) {
  StartFirstWave();
  Wave* wave = WaveController::CurrentWave();
  // The whole wave has to be on the road first, or the list below would miss monsters and the last
  // hit would not end the wave.
  ASSERT_TRUE(StepUntil([&] { return spawner->Spawned() == wave->Size(); }, 12));
  const MemberPtr hero = MakeHero();
  std::vector<int> wavesAtDeath;
  std::vector<Disposable> notices;
  // Qualified because inside this fixture the plain name Monsters means the class itself, which
  // hides the inherited function.
  std::vector<Monster*> living = WaveRun::Monsters();
  for (Monster* monster : living) {
    notices.push_back(monster->onDie.Add(
        [&](const ContextPtr&) { wavesAtDeath.push_back(WaveController::CurrentWaveNum()); }));
  }
  for (Monster* monster : living) Hit(hero, *monster, 1e6f);
  ASSERT_EQ(wavesAtDeath.size(), living.size());
  // The last notice already reads wave 1, so the number moved on before that notice was sent.
  EXPECT_EQ(wavesAtDeath.back(), 1);
  EXPECT_EQ(wave->EndedCount(), wave->Size());
  EXPECT_FLOAT_EQ(WaveController::NextWaveTimer()->SecondsToElapse, 10);
}

}  // namespace
}  // namespace tamsel::testing
