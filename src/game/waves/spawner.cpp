/*
 * Feeds the current wave into the scene one monster at a time. Preparing a wave copies its count
 * and rate into the spawner and publishes them on the spawner's member; each later spawn uses
 * `_spawned` as its index into the wave's list and raises it at the end. The last spawn turns
 * "spawning" off and leaves a delayed task to turn "spawningUnderway" off. Creation has to come
 * first, because it fills the static `_hm` that both steps write to.
 */
#include "game/waves/spawner.h"

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/scene_statics.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/waves/wave.h"
#include "game/waves/wave_controller.h"
#include "game/waves/waypoint.h"
#include "platform/core/error.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"

namespace tamsel {
namespace {

const Name kSpawning("spawning");
const Name kSpawningUnderway("spawningUnderway");
const Name kSpawnRate("spawnRate");

}  // namespace

void Spawner::Created() {
  // Static state outlives the scene's objects, so it is put back at unload; the next scene then
  // starts with no instance, no member and a rate of 0.
  ResetAtSceneUnload(&_instance, [] {
    _instance = nullptr;
    _hm = nullptr;
    _spawnRate = 0;
  });
  _instance = this;
  _waypoint = Ref<Waypoint>(GetObject().GetComponentInParent<Waypoint>(true));
  if (auto* host = GetObject().GetComponent<HMBehaviour>()) host->SetUpMember();
  _hm = Extensions::GetHM(&GetObject());
}

void Spawner::Destroyed() {
  _stopDelay.Dispose();
  // A spawner created later has already replaced `_instance`, and its registration must survive
  // the end of this one.
  if (_instance == this) _instance = nullptr;
}

void Spawner::PrepareNewWave(const ContextPtr&) {
  Wave* wave = WaveController::CurrentWave();
  if (!wave) throw InvalidOperationError(GetObject().Path() + ": no wave to spawn");
  _spawnRate = wave->spawnRate;
  _toSpawn = wave->Size();
  _spawned = 0;
  // A stop still pending from the previous wave would turn "spawningUnderway" off in the middle of
  // this one.
  _stopDelay.Dispose();
  if (Trigger* trigger = spawn.Get(); trigger && trigger->cooldown) trigger->cooldown->Elapse();
  // Written first: the spawn trigger fires as "spawning" turns on, and its cooldown reads this.
  OSetMeta::Do(_hm, kSpawnRate, Any(_spawnRate));
  OSetMeta::Do(_hm, kSpawning, Any(true));
  OSetMeta::Do(_hm, kSpawningUnderway, Any(true));
}

void Spawner::Spawn(const ContextPtr&) {
  Wave* wave = WaveController::CurrentWave();
  if (!wave || _spawned >= _toSpawn) return;
  // A wave made current in the middle of spawning may hold fewer monsters than the one begun.
  if (static_cast<size_t>(_spawned) >= wave->monstersToSpawn.size()) return;
  const Template& model = *wave->monstersToSpawn[static_cast<size_t>(_spawned)];
  TamselGameController& controller = TamselGameController::Get();

  const Vec3 position = wave->monsterType == "boss" || !_waypoint ? GetTransform().Position()
                                                                  : _waypoint->RandomPoint();
  Object* god = controller.monsterGod ? &controller.monsterGod->GetObject() : nullptr;
  Object& base =
      Instantiate(controller.monsterBasePrefab.Get(), position, GetTransform().Rotation(), god);
  MemberPtr member = Extensions::GetHM(&base);
  if (!member) throw InvalidOperationError(base.Path() + ": a monster base must host a member");
  auto categories = std::make_shared<CategorySet>();
  if (wave->categories)
    for (Name category : wave->categories->Names()) categories->Add(category);
  // Each monster gets its own copy of the set, so changing one monster's categories leaves the
  // wave's shared set alone.
  member->categories = categories;

  Object& instance = Instantiate(model, &base);
  auto* monster = instance.GetComponent<Monster>();
  if (!monster || instance.ActiveSelf())
    throw InvalidOperationError(
        model.Name() + ": a monster template is stored inactive with a Monster on its root");
  // The instance is still inactive here, so the monster has all its wave values and its abilities
  // before it is switched on.
  monster->wave = wave;
  // Size is an offset from 1: a wave scale of 2.5 gives 1.5, and 0.66 gives -0.34.
  monster->size = wave->scale - 1;
  monster->maxLife = wave->maxLife;
  monster->speed = wave->speed;
  monster->goldGranted = wave->goldGranted;
  monster->experienceGranted = wave->experienceGranted;
  monster->patronLifeConsumed = wave->patronLifeConsumed;
  monster->itemChance = wave->itemChance;
  if (wave->monsterAbilities)
    for (const Template* ability : *wave->monsterAbilities) Instantiate(*ability, &base);
  instance.SetActive(true);
  wave->RegisterBirth(*monster);

  // With 3 to spawn, the calls that raise the count to 1 and 2 return here, and the third goes on
  // to close the spawning.
  if (++_spawned < _toSpawn) return;
  OSetMeta::Do(_hm, kSpawning, Any());
  // The task keeps its own pointer because `_hm` is emptied at scene unload, which may come before
  // the delay ends.
  MemberPtr hm = _hm;
  _stopDelay = Scheduler::Get().Delay(StopSpawningDelay, [hm] {
    if (!hm->Destroyed()) OSetMeta::Do(hm, kSpawningUnderway, Any());
  });
}

void Spawner::Describe(Type<Spawner>& type) {
  type.Field("spawn", &Spawner::spawn)
      .Method("PrepareNewWave", &Spawner::PrepareNewWave)
      .Method("Spawn", &Spawner::Spawn);
}

}  // namespace tamsel
