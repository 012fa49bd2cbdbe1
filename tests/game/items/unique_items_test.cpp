// The unique items on heroes of a run: what their charges and timers give, what of them follows a
// copy from one hero to another, and that each description says what it does.

#include <gtest/gtest.h>

#include "framework/events/named_trigger.h"
#include "framework/hierarchy/duration.h"
#include "framework/outcomes/change_resource.h"
#include "game/patron/patron.h"
#include "items/unique/charge_items.h"
#include "items_fixture.h"
#include "platform/core/random.h"

namespace tamsel::testing {
namespace {

class UniqueItemsTest : public ItemsTest {
 protected:
  static void Kill(HeroBase& hero, int times = 1) {
    for (int i = 0; i < times; ++i) hero.Killed(Context::Make(hero.HM(), hero.HM()), nullptr);
  }
  static ChargeEffect::Charges ChargesOf(const std::shared_ptr<ItemInstance>& copy) {
    return ChargeEffect::GetNumCharges(*copy);
  }
  static std::shared_ptr<ItemInstance> Stored(const std::string& name) {
    auto copy = std::make_shared<ItemInstance>(Resources::Template(name));
    ItemController::DepositItem(copy);
    return copy;
  }
  static float Gold() { return DVResource::GetOrDefault(Patron::HM(), Name("gold")); }
  static size_t StorageSize() { return ItemController::ItemsInStorage().Count(); }
  /// The data holds no juices yet, and a grant draws a juice from an empty pool unless the draw
  /// says item: so the generator starts where the next draws are all high enough for items.
  static void SeedForItemDraws() {
    for (uint64_t seed = 1;; ++seed) {
      Random::Seed(seed);
      bool high = true;
      for (int i = 0; i < 16 && high; ++i) high = Random::Value() >= 0.5f;
      if (high) {
        Random::Seed(seed);
        return;
      }
    }
  }
};

struct ChargeCase {
  const char* name;
  const char* key;
  const char* category;
  const char* resource;
  float perCharge;
};

TEST_F(UniqueItemsTest, EveryKillOfTheCarrierAddsAChargeThatRaisesItsStatUpToTheCap) {
  const ChargeCase cases[] = {
      {"items/unique/cauldron_of_souls", "o_change%", "spell", "life", 0.005f},
      {"items/unique/helm_of_awe", "criticalMultiplier%", "spell", "", 0.005f},
      {"items/unique/spear_of_destiny", "criticalMultiplier%", "physical", "", 0.005f},
      {"items/unique/spirit_vessel", "o_change+", "physical", "life", -5},
      {"items/unique/tarnhelm", "itemQuality%", "", "", 0.004f},
  };
  HeroBase& hero = Hero();
  for (const ChargeCase& c : cases) {
    SCOPED_TRACE(c.name);
    float before = Stat(hero.HM(), c.key, c.category, c.resource);
    auto copy = Equip(c.name, hero);
    Step();
    EXPECT_EQ(ChargesOf(copy)->Value(), 0);
    EXPECT_FLOAT_EQ(Stat(hero.HM(), c.key, c.category, c.resource), before);
    Kill(hero);
    EXPECT_NEAR(Stat(hero.HM(), c.key, c.category, c.resource) - before, c.perCharge, 1e-5f);
    Kill(hero, 9);
    EXPECT_NEAR(Stat(hero.HM(), c.key, c.category, c.resource) - before, 10 * c.perCharge, 1e-4f);

    ChargesOf(copy)->Set(399);
    Kill(hero, 2);
    EXPECT_EQ(ChargesOf(copy)->Value(), 400);
    EXPECT_NEAR(Stat(hero.HM(), c.key, c.category, c.resource) - before, 400 * c.perCharge, 1e-3f);

    copy->Unassign(false);
    Step();
    EXPECT_FLOAT_EQ(Stat(hero.HM(), c.key, c.category, c.resource), before);
    ItemController::WithdrawItem(copy);
  }
}

TEST_F(UniqueItemsTest, SpiritVesselChargesAddFiveToEachPhysicalHit) {
  HeroBase& hero = Hero();
  MemberPtr monster = AddMonster(Vec3(3, 0, 0), 100);
  Step();
  auto vessel = Equip("items/unique/spirit_vessel", hero);
  Step();
  Kill(hero, 3);
  OChangeResource::Do(Context::Make(hero.HM(), monster), Name("life"), -10);
  EXPECT_FLOAT_EQ(Resource(monster, "life"), 75);
}

TEST_F(UniqueItemsTest, ChargesFollowTheCopyToAnotherHeroAndWaitInStorage) {
  HeroBase& first = Hero();
  HeroBase& second = Hero(Vec3(3, 0, 0));
  auto spear = Equip("items/unique/spear_of_destiny", first);
  Step();
  Kill(first, 250);
  auto crit = [](HeroBase& hero) { return Stat(hero.HM(), "criticalMultiplier%", "physical"); };
  float base = crit(second);
  EXPECT_NEAR(crit(first) - base, 1.25f, 1e-4f);

  spear->AssignTo(&second);
  Step();
  EXPECT_NEAR(crit(first), base, 1e-5f);
  EXPECT_NEAR(crit(second) - base, 1.25f, 1e-4f);
  Kill(first);  // no longer its carrier
  Kill(second);
  EXPECT_EQ(ChargesOf(spear)->Value(), 251);

  spear->AssignTo(nullptr);
  Step();
  Kill(second, 5);  // a stored copy gains nothing
  EXPECT_EQ(ChargesOf(spear)->Value(), 251);
  EXPECT_NEAR(crit(second), base, 1e-5f);

  // Two copies on one hero count each their own kills and both add to the one stat.
  auto other = Equip("items/unique/spear_of_destiny", second);
  spear->AssignTo(&second);
  Step();
  Kill(second, 2);
  EXPECT_EQ(ChargesOf(other)->Value(), 2);
  EXPECT_EQ(ChargesOf(spear)->Value(), 253);
  EXPECT_NEAR(crit(second) - base, 0.005f * 255, 1e-4f);
}

TEST_F(UniqueItemsTest, AMiningPickMinesAtOnceAndThenEveryTenSecondsWhereverItIsCarried) {
  HeroBase& first = Hero();
  HeroBase& second = Hero(Vec3(3, 0, 0));
  float gold = Gold();
  auto pick = Equip("items/unique/mining_pick", first);
  Step();
  EXPECT_FLOAT_EQ(Gold() - gold, 3);
  Step(95, 0.1f);
  EXPECT_FLOAT_EQ(Gold() - gold, 3);
  Step(10, 0.1f);
  EXPECT_FLOAT_EQ(Gold() - gold, 6);

  // Moved 7 s into its cooldown, it mines on the new carrier 3 s later.
  Step(65, 0.1f);
  pick->AssignTo(&second);
  Step(25, 0.1f);
  EXPECT_FLOAT_EQ(Gold() - gold, 6);
  Step(10, 0.1f);
  EXPECT_FLOAT_EQ(Gold() - gold, 9);

  // A cooldown that ran out in storage mines as soon as the copy is carried again.
  pick->AssignTo(nullptr);
  Step(150, 0.1f);
  EXPECT_FLOAT_EQ(Gold() - gold, 9);
  pick->AssignTo(&first);
  Step();
  EXPECT_FLOAT_EQ(Gold() - gold, 12);

  // Spell cooldown rate of the carrier shortens the next cooldown.
  auto rate = AddStat(first.HM(), "cooldownRate%", 1);
  Step(120, 0.1f);  // the cooldown started before the bonus runs its 10 s
  EXPECT_FLOAT_EQ(Gold() - gold, 15);
  Step(40, 0.1f);
  EXPECT_FLOAT_EQ(Gold() - gold, 18);
}

TEST_F(UniqueItemsTest, ASagesHandbookGivesExperienceThroughTheCarriersModifiers) {
  HeroBase& hero = Hero();
  auto bonus = AddStat(hero.HM(), "i_change%", 0.1f, "experience");
  float before = Resource(hero.HM(), "experience");
  auto book = Equip("items/unique/sages_handbook", hero);
  Step();
  EXPECT_NEAR(Resource(hero.HM(), "experience") - before, 1.1f, 1e-5f);
  Step(101, 0.1f);
  EXPECT_NEAR(Resource(hero.HM(), "experience") - before, 2.2f, 1e-5f);
}

TEST_F(UniqueItemsTest, ARabbitsFootGrantsAnItemWhenFirstCarriedAndThenEveryFiveWaveStarts) {
  HeroBase& hero = Hero();
  auto foot = Stored("items/unique/rabbits_foot");
  size_t stored = StorageSize();
  SeedForItemDraws();
  foot->AssignTo(&hero);
  Step();
  EXPECT_EQ(StorageSize(), stored);  // the foot left the storage, a new item came in
  for (int wave = 1; wave <= 4; ++wave) ENamedTrigger::Do(Name("waveStart"));
  Step();
  EXPECT_EQ(StorageSize(), stored);
  SeedForItemDraws();
  ENamedTrigger::Do(Name("waveStart"));
  Step();
  EXPECT_EQ(StorageSize(), stored + 1);

  // Doubled cooldown rate halves the waves to wait, rounding up: 3.
  auto rate = AddStat(hero.HM(), "cooldownRate%", 1);
  foot->AssignTo(nullptr);
  foot->AssignTo(&hero);
  Step();
  for (int wave = 1; wave <= 4; ++wave) ENamedTrigger::Do(Name("waveStart"));
  SeedForItemDraws();
  ENamedTrigger::Do(Name("waveStart"));
  Step();
  EXPECT_EQ(StorageSize(), stored + 2);
  for (int wave = 1; wave <= 2; ++wave) ENamedTrigger::Do(Name("waveStart"));
  SeedForItemDraws();
  ENamedTrigger::Do(Name("waveStart"));
  Step();
  EXPECT_EQ(StorageSize(), stored + 3);
}

TEST_F(UniqueItemsTest, EveryUniqueItemSaysWhatItDoes) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"items/unique/cauldron_of_souls",
       "Every kill by its carrier adds a charge, up to 400. Each charge gives +0.5% spell damage."},
      {"items/unique/helm_of_awe", "Each charge gives +0.5% spell critical damage."},
      {"items/unique/spear_of_destiny", "Each charge gives +0.5% physical critical damage."},
      {"items/unique/spirit_vessel", "Each charge gives +5 physical damage."},
      {"items/unique/tarnhelm", "Each charge gives +0.4% chance of rarer drops from kills."},
      {"items/unique/mining_pick",
       "Every 10 seconds its carrier mines 3 gold. Spell and item cooldown rate make it quicker."},
      {"items/unique/sages_handbook", "Every 10 seconds its carrier gains 1 experience."},
      {"items/unique/rabbits_foot",
       "Puts a new item in the inventory when first carried, then every 5 waves."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Item& item = ItemOf(c.name);
    EXPECT_NE(item.Description().find(c.text), std::string::npos) << item.Description();
    EXPECT_FALSE(item.Name().empty());
  }
}

}  // namespace
}  // namespace tamsel::testing
