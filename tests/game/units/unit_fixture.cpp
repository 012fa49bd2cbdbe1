/*
 * Builds the units that the tests share, in code: BuildRun makes the controller and the Patron,
 * AddMonster a standing target, and AddHero a base with a tier on it. BuildRun has to come first,
 * since it sets the patron pointer that AddHero uses as parent. Both scene builders put their
 * objects together between BeginBuild and EndBuild, while a tier is put together under an inactive
 * root. Stats added through AddStat stay adjustable through the value it returns.
 */
#include "units/unit_fixture.h"

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/state_readers.h"
#include "game/controller/layers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero_monster.h"
#include "platform/animation/animator.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel::testing {

TestHero& TestHero::Build(Object& base, const TestTier& tier) {
  Scene& scene = base.GetScene();
  Object& root = scene.CreateObject("Tier" + std::to_string(tier.upgrade + 1), &base);
  // The root stays inactive until tier, size and model are filled in. Were it active, the hero
  // could set itself up while its tier pointer is still null.
  root.SetActive(false);
  Object& model = scene.CreateObject("Model", &root);
  Animator& animator = model.AddComponent<Animator>();
  animator.floats[Name("attackSpeed")] = 1;
  animator.bools[Name("engaged")] = false;
  // The animator gets the parameters by hand, as no animation asset declares them here.
  for (const char* trigger : {"attack", "engage", "disengage"}) animator.triggers.Add(trigger);
  Object& body = scene.CreateObject("Body", &model);
  body.SetLayer(GameLayers::Hero);
  body.AddComponent<SphereCollider>().radius = 0.5f;
  Object& ability = scene.CreateObject("AbilityAttack", &root);
  ability.AddComponent<HMBehaviour>();
  TestHero& hero = root.AddComponent<TestHero>();
  // Only the address is kept, so the tier must outlive the hero.
  hero.tier = &tier;
  hero.size = tier.modelSize;
  hero.model = Ref<Object>(&model);
  root.SetActive(true);
  return hero;
}

void UnitTest::BuildRun(float gold) {
  scene().BeginBuild();
  Object& root = scene().CreateObject("Game");
  root.tag = Name("GameController");
  root.AddComponent<HMBehaviour>();
  controller = &root.AddComponent<TamselGameController>();
  // Starting values go in before EndBuild, so they are in place when the build is closed.
  controller->startingGold = gold;
  controller->startingPatronLife = 20;
  controller->maxPopulation = 16;
  controller->sellGoldRatio = 0.5f;
  controller->saveables = Ref<Object>(&scene().CreateObject("Saveables"));
  patron = &scene().CreateObject("Patron", &root);
  patron->AddComponent<HMBehaviour>();
  patron->AddComponent<Patron>();
  scene().EndBuild();
}

MemberPtr UnitTest::AddMonster(const Vec3& position, float life) {
  scene().BeginBuild();
  Object& base = scene().CreateObject("Monster");
  base.transform.SetPosition(position);
  auto& host = base.AddComponent<HMBehaviour>();
  // The host's meta, resources and categories are given as initial values before the build ends,
  // and the member is asked for only after it.
  host.initialMeta_Unsafe[Name("isMonster")] = Any(true);
  host.initialResources_Unsafe[Name("life")] = life;
  host.categories_Unsafe = std::make_shared<CategorySet>(CategorySet{Name("monster")});
  Object& unit = scene().CreateObject("Unit", &base);
  Object& body = scene().CreateObject("Body", &unit);
  body.SetLayer(GameLayers::Monster);
  body.AddComponent<SphereCollider>().radius = 0.5f;
  unit.AddComponent<HeroMonster>().model = Ref<Object>(&unit);
  scene().EndBuild();
  return Extensions::GetHM(&base);
}

TestHero& UnitTest::AddHero(const TestTier& tier, const Vec3& position) {
  // The template supplies the base and its member; only the tier on top is made in code. The base
  // is moved into place before the tier is built on it.
  Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
  base.transform.SetPosition(position);
  return TestHero::Build(base, tier);
}

float UnitTest::Resource(const MemberPtr& hm, const char* name) {
  return DVResource::GetOrDefault(hm, Name(name));
}

std::shared_ptr<ReactiveValue<float>> UnitTest::AddStat(const MemberPtr& hm, const char* key,
                                                        float value, const char* resource) {
  auto stat = std::make_shared<ReactiveValue<float>>(value);
  // The member shares the value instead of taking a number, so a later Set on the returned pointer
  // changes the stat: levelCap+ can go from 2.7 to -3 this way. Without a resource the modifier
  // gets an unnamed one.
  hm->Ivs().Set(Name(key), stat, Name(), *resource ? Name(resource) : Name());
  return stat;
}

}  // namespace tamsel::testing
