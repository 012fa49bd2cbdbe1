/*
 * Builds a small run in the scene and gives tests handles to drive it. BuildRun makes the
 * controller, the Patron, the monster god, the waves and the road, and fills the pointers that the
 * other methods read, so it comes before anything that touches the spawner, the monster god or the
 * waves. From there a test either starts the real wave and steps until the spawner delivers, or
 * places single monsters by hand and hits them.
 */
#include "waves/wave_run.h"

#include "framework/events/trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/scene_values.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_validity.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "game/waves/spawner.h"
#include "game/waves/wave.h"
#include "game/waves/wave_controller.h"
#include "game/waves/waypoint.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel::testing {
namespace {

/// The outcome that sends a monster on to the waypoint tagged `next`.
OutcomePtr SendTo(const char* next) {
  // Built from the inside out: the tag lookup goes into the point, the point into the write, and
  // the write into the gate that the trigger runs.
  auto point = std::make_shared<_DVWaypointRandomPoint>();
  auto tagged = std::make_shared<DVGameObjectWithTag>();
  // Only the tag is kept here, so the next waypoint need not exist yet. BuildRun relies on this
  // when it links W1 to W2 before W2 is made.
  tagged->tag = Name(next);
  point->waypoint_D = tagged;
  auto write = std::make_shared<OSetMeta>();
  write->key = Name("waypointDestination");
  write->value = Any(std::static_pointer_cast<Shared>(point));
  auto gate = std::make_shared<_OEnsureMonsterValidity>();
  gate->outcome = write;
  return gate;
}

}  // namespace

void WaveRun::BuildRun(float timeBetweenWaves) {
  scene().BeginBuild();
  Object& root = scene().CreateObject("Game");
  root.tag = Name("GameController");
  root.AddComponent<HMBehaviour>();
  controller = &root.AddComponent<TamselGameController>();
  controller->startingPatronLife = PatronLife;
  controller->maxPopulation = 16;
  controller->monsterBasePrefab = TemplateRef{Name("monsters/base")};
  controller->floatingTextPrefab = TemplateRef{Name("interface/floating_text")};
  controller->particles[Name("holyBless")] = TemplateRef{Name("effects/level_up")};
  Object& hud = scene().CreateObject("MonsterHUD", &root);
  controller->monsterHUDInner = Ref<Object>(&hud);
  patron = &scene().CreateObject("Patron", &root);
  patron->transform.SetPosition(Vec3(20, 0, 0));
  patron->AddComponent<HMBehaviour>();
  patron->AddComponent<Patron>();
  monsterGod = &scene().CreateObject("MonsterGod", &root);
  controller->monsterGod = Ref<HMBehaviour>(&monsterGod->AddComponent<HMBehaviour>());
  Object& wavesObject = scene().CreateObject("Waves", &root);
  waves = &wavesObject.AddComponent<WaveController>();
  waves->_timeBetweenWaves = timeBetweenWaves;
  // The models come from the game's own waves template, so the run meets the same monsters as the
  // game.
  waves->_pendingMonsterModels =
      Resources::Template("monsters/waves").GetComponent<WaveController>()->_pendingMonsterModels;
  scene().EndBuild();

  Instantiate(Resources::Template("interface/floating_texts"), &root);
  // The leak zone is a child of the Patron, so BuildRunOnTheFirstMap can move both by placing the
  // Patron alone.
  Instantiate(Resources::Template("monsters/leak_zone"), patron);
  const char* tags[] = {"W1", "W2", "W3"};
  Object* first = nullptr;
  for (int i = 0; i < 3; ++i) {
    Object& waypoint = Instantiate(Resources::Template("monsters/waypoint"),
                                   Vec3(10.0f * static_cast<float>(i), 0, 0), Quat(1, 0, 0, 0));
    waypoint.tag = Name(tags[i]);
    waypoint.GetComponent<Waypoint>()->size = 0.5f;
    // W1 leads to W2 and W2 to W3; with i = 2 there is no next tag to read, so W3 keeps the
    // outcome of its template.
    if (i < 2) waypoint.GetComponent<Trigger>()->outcome = SendTo(tags[i + 1]);
    if (i == 0) first = &waypoint;
  }
  Object& spawnerObject = Instantiate(Resources::Template("monsters/spawner"), first);
  spawner = spawnerObject.GetComponent<Spawner>();
  Step();
}

void WaveRun::BuildRunOnTheFirstMap() {
  BuildRun();
  // W1 takes its child, the spawner, with it, so `spawner` has to be looked up again once the
  // map's road is in the scene.
  for (const char* tag : {"W1", "W2", "W3"}) scene().FindWithTag(Name(tag))->Destroy();
  patron->transform.SetPosition(Vec3(32.5f, 0.9f, -14));
  Instantiate(Resources::Template("monsters/map1_road"), nullptr);
  spawner = scene().FindComponent<Spawner>();
  Step();
}

void WaveRun::StartFirstWave() {
  WaveController::ProceedToNextWave(true);
  // Two seconds are at most 120 frames of StepUntil; a wave that spawns nothing fails here instead
  // of looping on.
  ASSERT_TRUE(StepUntil([&] { return spawner->Spawned() > 0; }, 2));
}

float WaveRun::PatronLifeLeft() const {
  return DVResource::GetOrDefault(Patron::HM(), Name("patronLife"));
}

float WaveRun::PatronGold() const { return DVResource::GetOrDefault(Patron::HM(), Name("gold")); }

std::vector<Monster*> WaveRun::Monsters() const {
  std::vector<Monster*> living;
  for (Monster* monster : monsterGod->GetComponentsInChildren<Monster>()) {
    // A monster can be dead or marked for destruction and still hang below the monster god, so
    // both are left out.
    if (!monster->dead && !monster->GetObject().Destroying()) living.push_back(monster);
  }
  return living;
}

MemberPtr WaveRun::MakeHero() {
  Object& hero = scene().CreateObject("Hero");
  hero.AddComponent<HMBehaviour>().SetUpMember();
  hero.AddComponent<HeroBase>();
  MemberPtr member = Extensions::GetHM(&hero);
  OSetMeta::Do(member, Name("isHero"), Any(true));
  return member;
}

Monster& WaveRun::MakeMonster(const MonsterValues& values) {
  // Parked at x = -50, far from the road at 0 to 20, but below the monster god so that Monsters()
  // finds it.
  Object& base = Instantiate(Resources::Template("monsters/base"), Vec3(-50, 0, 0),
                             Quat(1, 0, 0, 0), monsterGod);
  Object& model = Instantiate(Resources::Template("monsters/goblin"), &base);
  auto* monster = model.GetComponent<Monster>();
  // The values are written before SetActive(true), so whatever activation starts already sees
  // them.
  monster->maxLife = values.maxLife;
  monster->patronLifeConsumed = values.patronLifeConsumed;
  monster->goldGranted = values.gold;
  monster->experienceGranted = values.experience;
  monster->speed = 2.5f;
  monster->wave = values.wave;
  model.SetActive(true);
  // A null wave is allowed: the monster then counts for no wave.
  if (values.wave) values.wave->RegisterBirth(*monster);
  Step();  // its death watch starts with its first frame
  return *monster;
}

void WaveRun::Hit(const MemberPtr& attacker, Monster& monster, float amount) {
  // The change is added to the life, so a hit of 30 is passed as -30.
  OChangeResource::Do(Context::Make(attacker, monster.HM()), Name("life"), -amount);
}

}  // namespace tamsel::testing
