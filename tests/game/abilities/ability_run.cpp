/*
 * Sets up a run for ability tests and places monsters and heroes in it. Monsters are put together
 * from templates with the values and abilities a test asks for, and heroes get what is needed to
 * be found in the scene.
 */
#include "abilities/ability_run.h"

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/state_readers.h"
#include "game/controller/layers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/waves/wave.h"
#include "platform/data/resources.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace tamsel::testing {

void AbilityRun::SetUp() {
  BuildRun();
  // Where heroes' shots live.
  controller->saveables = Ref<Object>(&scene().CreateObject("Saveables"));
}

Monster& AbilityRun::MakeMonsterWith(const std::vector<std::string>& abilities,
                                     const MonsterValues& values, const Vec3& at) {
  // The base hangs under monsterGod, and the model and abilities are its children, so they all
  // belong to one monster.
  Object& base =
      Instantiate(Resources::Template("monsters/base"), at, Quat(1, 0, 0, 0), monsterGod);
  Object& model = Instantiate(Resources::Template("monsters/goblin"), &base);
  auto* monster = model.GetComponent<Monster>();
  monster->maxLife = values.maxLife;
  monster->patronLifeConsumed = values.patronLifeConsumed;
  monster->goldGranted = values.gold;
  monster->experienceGranted = values.experience;
  monster->speed = 2.5f;
  monster->wave = values.wave;
  for (const std::string& ability : abilities)
    Instantiate(Resources::Template("abilities/" + ability), &base);
  // Activation comes after the values and abilities are in place, so code that runs on activation
  // can already read them.
  model.SetActive(true);
  // The wave is optional; without one, no birth is registered.
  if (values.wave) values.wave->RegisterBirth(*monster);
  Step();
  return *monster;
}

MemberPtr AbilityRun::MakeHeroAt(const Vec3& at) {
  MemberPtr member = MakeHero();
  Object& hero = member->GameObject();
  hero.transform.SetPosition(at);
  hero.SetLayer(GameLayers::Hero);
  hero.AddComponent<SphereCollider>().radius = 0.5f;
  return member;
}

float AbilityRun::Life(const MemberPtr& member) {
  // A member without a "life" resource reads as 0, and asking does not create it.
  return DVResource::GetOrDefault(member, Name("life"));
}

}  // namespace tamsel::testing
