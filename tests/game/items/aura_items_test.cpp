// Aura items on heroes standing round each other: who the aura reaches, how its sphere follows the
// carrier's range, and how copies of one aura share one effect.

#include <gtest/gtest.h>

#include "framework/events/aura.h"
#include "framework/events/trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "items_fixture.h"
#include "platform/physics/collider.h"

namespace tamsel::testing {
namespace {

/// An aura for monsters, which no item of the data is.
class TestMonsterAura final : public ItemWithAuraIVs {
 public:
  std::string Key() const override { return "item_testMonsterAura"; }
  float Radius() const override { return 4; }
  HeroMonster::Type Targets() const override { return HeroMonster::Type::Monster; }
  std::string AuraKey() const override { return "testMonsterAura"; }

 protected:
  IVs _IVs() const override {
    return {Iv("i_change%", 0.5f, std::nullopt, "effect_o_dmg%", nullptr, "life")};
  }
};

class AuraItemsTest : public ItemsTest {
 protected:
  // Moonstone: heroes within 3 m get 0.05 + 0.002 per level of its carrier more spell damage.
  static float SpellBonus(const HeroBase& hero) {
    return Stat(hero.HM(), "o_change%", "spell", "life") - 1;
  }
  static void MoveTo(HeroBase& hero, const Vec3& position) {
    hero.GetObject().transform.SetPosition(position);
  }
};

TEST_F(AuraItemsTest, AHeroAuraReachesHeroesInsideItsSphereWithItsCarriersLevel) {
  HeroBase& carrier = Hero(Vec3(0), 10);
  HeroBase& near = Hero(Vec3(2, 0, 0), 1);
  HeroBase& far = Hero(Vec3(6, 0, 0));
  Step();
  auto moonstone = Equip("items/aura/moonstone", carrier);
  Step(3);
  EXPECT_NEAR(SpellBonus(carrier), 0.07f, 1e-5f);
  EXPECT_NEAR(SpellBonus(near), 0.07f, 1e-5f);
  EXPECT_NEAR(SpellBonus(far), 0, 1e-5f);

  OSetMeta::Do(carrier.HM(), Name("level"), Any(20));
  EXPECT_NEAR(SpellBonus(near), 0.09f, 1e-5f);

  // Leaving the sphere takes the bonus away; coming back brings it again.
  MoveTo(near, Vec3(12, 0, 0));
  Step(2);
  EXPECT_NEAR(SpellBonus(near), 0, 1e-5f);
  EXPECT_NEAR(SpellBonus(carrier), 0.09f, 1e-5f);
  MoveTo(near, Vec3(0, 0, 2));
  Step(2);
  EXPECT_NEAR(SpellBonus(near), 0.09f, 1e-5f);

  moonstone->Unassign(false);
  Step(2);
  EXPECT_NEAR(SpellBonus(near), 0, 1e-5f);
  EXPECT_NEAR(SpellBonus(carrier), 0, 1e-5f);
}

TEST_F(AuraItemsTest, TheSphereFollowsTheCarriersRangeWhileTheDescriptionKeepsTheBase) {
  HeroBase& carrier = Hero();
  HeroBase& other = Hero(Vec3(5, 0, 0));
  Step();
  auto emblem = Equip("items/aura/emblem_of_valour", carrier);
  Step(3);
  auto* sphere = emblem->SpawnedCopy()->GetComponent<SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_TRUE(sphere->isTrigger);
  EXPECT_FLOAT_EQ(sphere->radius, 3);
  auto physical = [](const HeroBase& hero) {
    return Stat(hero.HM(), "o_change%", "physical", "life") - 1;
  };
  EXPECT_NEAR(physical(other), 0, 1e-5f);

  auto range = AddStat(carrier.HM(), "distance%", 0.5f);
  EXPECT_FLOAT_EQ(sphere->radius, 4.5f);  // at once, not at the next frame
  Step(2);
  EXPECT_NEAR(physical(other), 0.05f, 1e-5f);
  EXPECT_NE(emblem->item().Description().find("within 3 m (base radius)"), std::string::npos);

  range->Set(0);
  EXPECT_FLOAT_EQ(sphere->radius, 3);
  Step(2);
  EXPECT_NEAR(physical(other), 0, 1e-5f);
}

TEST_F(AuraItemsTest, AMonsterAuraReachesMonstersButNeverItsCarrier) {
  HeroBase& carrier = Hero();
  MemberPtr monster = AddMonster(Vec3(2, 0, 0));
  MemberPtr distant = AddMonster(Vec3(9, 0, 0));
  Step();
  scene().BeginBuild();
  Object& copy = scene().CreateObject("MonsterAura", &carrier.GetObject());
  copy.AddComponent<HMBehaviour>();
  copy.AddComponent<EHMAura>();
  copy.AddComponent<SphereCollider>();
  copy.AddComponent<Trigger>();
  copy.AddComponent<TestMonsterAura>();
  scene().EndBuild();
  Step(3);
  auto incoming = [](const MemberPtr& hm) { return Stat(hm, "i_change%", "", "life"); };
  EXPECT_NEAR(incoming(monster), 1.5f, 1e-5f);
  EXPECT_NEAR(incoming(distant), 1, 1e-5f);
  EXPECT_NEAR(incoming(carrier.HM()), 1, 1e-5f);

  copy.Destroy();
  Step(2);
  EXPECT_NEAR(incoming(monster), 1, 1e-5f);
}

TEST_F(AuraItemsTest, TwoCopiesOfOneAuraGiveTheirBonusOnceWhileBothReachAndAfterEitherGoes) {
  HeroBase& first = Hero(Vec3(0));
  HeroBase& second = Hero(Vec3(2, 0, 0));
  HeroBase& between = Hero(Vec3(1, 0, 1.5f));
  Step();
  auto one = Equip("items/aura/moonstone", first);
  Step(3);
  auto two = Equip("items/aura/moonstone", second);
  // A different aura adds its own bonus.
  auto valour = Equip("items/aura/emblem_of_valour", second);
  Step(3);
  for (HeroBase* hero : {&first, &second, &between}) EXPECT_NEAR(SpellBonus(*hero), 0.05f, 1e-5f);
  EXPECT_NEAR(Stat(between.HM(), "o_change%", "physical", "life"), 1.05f, 1e-5f);

  // The copy that reached them first goes: the other one's effect takes over.
  one->Unassign(false);
  Step(2);
  for (HeroBase* hero : {&first, &second, &between}) EXPECT_NEAR(SpellBonus(*hero), 0.05f, 1e-5f);

  two->Unassign(false);
  Step(2);
  for (HeroBase* hero : {&first, &second, &between}) EXPECT_NEAR(SpellBonus(*hero), 0, 1e-5f);
}

// Copies of one aura carried by heroes of different levels: whoever reached a unit last gives
// it the bonus, at its carrier's level, and once the last goes the one before it takes over.
TEST_F(AuraItemsTest, OfTwoCopiesOfOneAuraTheLastToReachGivesItsAmountOnce) {
  HeroBase& low = Hero(Vec3(0));
  HeroBase& high = Hero(Vec3(2, 0, 0), 20);
  HeroBase& between = Hero(Vec3(1, 0, 1.5f));
  const float lowBonus = 0.05f, highBonus = 0.05f + 0.002f * 20;
  auto expectAll = [&](float bonus, const char* when) {
    for (HeroBase* hero : {&low, &high, &between})
      EXPECT_NEAR(SpellBonus(*hero), bonus, 1e-5f) << when;
  };
  Step();
  auto first = Equip("items/aura/moonstone", low);
  Step(3);
  expectAll(lowBonus, "the first copy alone");
  auto second = Equip("items/aura/moonstone", high);
  Step(3);
  expectAll(highBonus, "the second copy reached them last");
  second->Unassign(false);
  Step(2);
  expectAll(lowBonus, "the second copy gone");

  // The other way round: the first copy comes again, last, and its going hands back.
  second->AssignTo(&high);
  Step(3);
  first->AssignTo(&low);
  Step(3);
  expectAll(lowBonus, "the first copy reached them last");
  first->Unassign(false);
  Step(2);
  expectAll(highBonus, "the first copy gone");
}

TEST_F(AuraItemsTest, AnAuraThatCannotBeInteractedWithPausesOnEveryone) {
  HeroBase& carrier = Hero();
  HeroBase& near = Hero(Vec3(2, 0, 0));
  Step();
  auto moonstone = Equip("items/aura/moonstone", carrier);
  Step(3);
  ASSERT_NEAR(SpellBonus(near), 0.05f, 1e-5f);
  MemberPtr own = Extensions::GetHM(moonstone->SpawnedCopy());
  ASSERT_NE(own, carrier.HM());
  OSetMeta::Do(own, Name("noninteractive"), Any(true));
  Step();
  EXPECT_NEAR(SpellBonus(near), 0, 1e-5f);
  EXPECT_NEAR(SpellBonus(carrier), 0, 1e-5f);
  OSetMeta::Do(own, Name("noninteractive"), Any(false));
  Step();
  EXPECT_NEAR(SpellBonus(near), 0.05f, 1e-5f);
  EXPECT_NEAR(SpellBonus(carrier), 0.05f, 1e-5f);
}

TEST_F(AuraItemsTest, ACarrierThatMayNotActPausesItsAuraOnEveryone) {
  HeroBase& carrier = Hero();
  HeroBase& near = Hero(Vec3(2, 0, 0));
  Step();
  auto moonstone = Equip("items/aura/moonstone", carrier);
  Step(3);
  ASSERT_NEAR(SpellBonus(near), 0.05f, 1e-5f);
  // The test heroes are physical and fire: stopping either stops the aura.
  for (const char* stop : {"cannotActivate_physical", "cannotActivate_fire"}) {
    SCOPED_TRACE(stop);
    OSetMeta::Do(carrier.HM(), Name(stop), Any(true));
    Step();
    EXPECT_NEAR(SpellBonus(near), 0, 1e-5f);
    EXPECT_NEAR(SpellBonus(carrier), 0, 1e-5f);
    OSetMeta::Do(carrier.HM(), Name(stop), Any(false));
    Step();
    EXPECT_NEAR(SpellBonus(near), 0.05f, 1e-5f);
    EXPECT_NEAR(SpellBonus(carrier), 0.05f, 1e-5f);
  }
  // One that is not the carrier's own stops nothing.
  OSetMeta::Do(carrier.HM(), Name("cannotActivate_spell"), Any(true));
  Step();
  EXPECT_NEAR(SpellBonus(near), 0.05f, 1e-5f);
}

// A summon onto a placed hero swaps the hero and keeps its base, and with it the copies the base
// carries: from then on what stops the copy is what stops the hero that carries it now.
TEST_F(AuraItemsTest, ACopyCarriedThroughAReplacementFollowsTheNewHerosCategories) {
  Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
  Object* tier = &Instantiate(HeroDataRef{Name("gladiator_1")}.Get().Hero(), &base);
  HeroBase& carrier = *base.GetComponent<HeroBase>();
  HeroBase& near = Hero(Vec3(2, 0, 0));
  Step();
  auto moonstone = Equip("items/aura/moonstone", carrier);
  Step(3);
  ASSERT_NEAR(SpellBonus(near), 0.05f, 1e-5f);

  // As the summon does it: the physical gladiator leaves, a spell-casting pyromancer comes.
  OSetMeta::Do(carrier.HM(), Name("beingReplaced"), Any(true));
  tier->Destroy();
  tier = &Instantiate(HeroDataRef{Name("pyromancer_1")}.Get().Hero(), &base);
  Step(2);
  ASSERT_EQ(moonstone->Carrier(), &carrier);
  ASSERT_NEAR(SpellBonus(near), 0.05f, 1e-5f);
  struct Case {
    const char* stop;
    bool stops;
  };
  for (const Case& c :
       {Case{"cannotActivate_physical", false}, Case{"cannotActivate_spell", true}}) {
    SCOPED_TRACE(c.stop);
    OSetMeta::Do(carrier.HM(), Name(c.stop), Any(true));
    Step();
    EXPECT_NEAR(SpellBonus(near), c.stops ? 0 : 0.05f, 1e-5f);
    OSetMeta::Do(carrier.HM(), Name(c.stop), Any(false));
    Step();
    EXPECT_NEAR(SpellBonus(near), 0.05f, 1e-5f);
  }
}

}  // namespace
}  // namespace tamsel::testing
