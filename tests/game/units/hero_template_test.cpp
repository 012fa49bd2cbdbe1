// The hero model template that every tier extends, as a tier relies on it: base stats on the hero
// member and an attack ability that runs the hero's action at its targeter's monster.

#include <gtest/gtest.h>

#include <vector>

#include "framework/events/nearby_targets.h"
#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/combat/calc.h"
#include "game/targeting/hero_helper.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

class HeroTemplateTest : public UnitTest {};

TEST_F(HeroTemplateTest, AttackAbilityFiresTheHerosActionByItsCooldown) {
  BuildRun();
  MemberPtr monster = AddMonster(Vec3(3, 0, 0));
  Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
  Object& model = Instantiate(Resources::Template("units/hero_base_model"), &base);
  MemberPtr hero = Extensions::GetHM(&base);
  Object& abilityObject = *model.FindChild("AbilityAttack");
  MemberPtr ability = Extensions::GetHM(&abilityObject);
  ASSERT_NE(ability, hero);
  EXPECT_EQ(ability->HierarchyParent(), hero);

  std::vector<ContextPtr> attacks;
  OSetMeta::Do(ability, Name("cooldown"), Any(0.5f));
  OSetMeta::Do(
      ability, Name("action"),
      Any(ContextAction([&attacks](const ContextPtr& context) { attacks.push_back(context); })));
  auto* targeter = abilityObject.FindChild("AttackTargeter")->GetComponent<EHMNearestPersistent>();
  HeroHelper::SetEventConditions(
      targeter, HeroHelper::PreconditionStandard(HeroMonster::Type::Monster), nullptr);
  targeter->GetObject().transform.SetLocalScale(Vec3(5));
  targeter->SetEnabled(true);
  Step(3);
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_EQ(attacks[0]->src, ability);
  EXPECT_EQ(attacks[0]->dest, monster);
  Step(60);  // one second: two more, half a second apart
  EXPECT_EQ(attacks.size(), 3u);

  // The stats every hero starts from, seen by the ability below it.
  EXPECT_FLOAT_EQ(ability->Ivs().Get(Name("criticalChance+")), 0.05f);
  EXPECT_FLOAT_EQ(ability->Ivs().Get(Name("criticalMultiplier%")), 1.5f);
  EXPECT_FLOAT_EQ(ability->Ivs().Get(Name("repeatCap+")), 3);
}

}  // namespace
}  // namespace tamsel::testing
