// The unique items on heroes of a run: what their charges and timers give, what of them follows a
// copy from one hero to another, and that each description says what it does.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/events/named_trigger.h"
#include "framework/events/trigger.h"
#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/resource_commons.h"
#include "framework/outcomes/change_resource.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/patron/patron.h"
#include "items/unique/charge_items.h"
#include "items_fixture.h"
#include "platform/core/random.h"
#include "platform/data/template.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/text.h"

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
  static void GiveXP(HeroBase& hero, float amount) {
    ResourceCommons::GainXP(Context::Make(hero.HM(), hero.HM()), amount, true);
  }
  float XP(HeroBase& hero) { return Resource(hero.HM(), "experience"); }
  static size_t StorageSize() { return ItemController::ItemsInStorage().Count(); }
  /// The fixture's pools hold no juices, and a grant draws a juice from an empty pool unless the
  /// draw says item: so the generator starts where the next draws are all high enough for items.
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

TEST_F(UniqueItemsTest, TheChargesPanelShowsTheCountAndTheBonusAsTheCarrierKills) {
  HeroBase& hero = Hero();
  auto cauldron = Equip("items/unique/cauldron_of_souls", hero);
  Step();
  const Item& item = cauldron->item();
  const Template* panelTemplate = item.CustomDescription(*cauldron);
  ASSERT_NE(panelTemplate, nullptr);
  Object& panel = Instantiate(*panelTemplate);
  item.PrepareCustomDescription(panel, *cauldron);
  panel.SetActive(true);
  auto text = [&] { return panel.GetComponent<tamsel::Text>()->text; };
  EXPECT_EQ(text(), "\nCharges: 0\n+0% spell damage");
  Kill(hero, 3);
  EXPECT_EQ(text(), "\nCharges: 3\n+1.5% spell damage");

  // A panel that has gone follows nothing more, and the copy goes on counting.
  panel.Destroy();
  Step();
  Kill(hero);
  EXPECT_EQ(ChargesOf(cauldron)->Value(), 4);
}

TEST_F(UniqueItemsTest, ATimedItemWaitsWhileItsCarrierMayNotAct) {
  HeroBase& hero = Hero();
  float gold = Gold();
  OSetMeta::Do(hero.HM(), Name("cannotActivate_physical"), Any(true));
  auto pick = Equip("items/unique/mining_pick", hero);
  Step(30, 0.1f);
  EXPECT_FLOAT_EQ(Gold(), gold);
  OSetMeta::Do(hero.HM(), Name("cannotActivate_physical"), Any(false));
  Step();
  EXPECT_FLOAT_EQ(Gold() - gold, 3);
}

TEST_F(UniqueItemsTest, AMemoryLinkPassesUpToTenToTheMostExperiencedOtherHeroBelowItsCap) {
  HeroBase& carrier = Hero();
  HeroBase& senior = Hero(Vec3(4, 0, 0));
  HeroBase& junior = Hero(Vec3(-4, 0, 0));
  HeroBase& distant = Hero(Vec3(40, 0, 0));
  GiveXP(senior, 50);
  GiveXP(junior, 20);
  GiveXP(distant, 500);
  GiveXP(carrier, 4);
  auto link = Equip("items/unique/memory_link", carrier);
  Step(3);
  EXPECT_FLOAT_EQ(XP(carrier), 0);
  EXPECT_FLOAT_EQ(XP(senior), 54);
  EXPECT_FLOAT_EQ(XP(junior), 20);
  EXPECT_FLOAT_EQ(XP(distant), 500);

  // With 25 it passes 10, once its 15 s have run, and with none it waits.
  auto bonus = AddStat(senior.HM(), "i_change%", 1, "experience");  // not for moved experience
  GiveXP(carrier, 25);
  Step(140, 0.1f);
  EXPECT_FLOAT_EQ(XP(carrier), 25);
  Step(12, 0.1f);
  EXPECT_FLOAT_EQ(XP(carrier), 15);
  EXPECT_FLOAT_EQ(XP(senior), 64);

  // A hero at its level cap takes nothing: the next most experienced does.
  int cap = TamselGameController::HeroBaseLevelCap();
  OSetMeta::Do(senior.HM(), Name("level"), Any(cap));
  Step(160, 0.1f);
  EXPECT_FLOAT_EQ(XP(carrier), 5);
  EXPECT_FLOAT_EQ(XP(senior), 64);
  EXPECT_FLOAT_EQ(XP(junior), 30);
}

TEST_F(UniqueItemsTest, AThoughtExtractorDrawsTwentyEvenlyFromWhoeverHasEnough) {
  struct Case {
    std::vector<float> held, given;
  };
  const Case cases[] = {
      {{2, 5, 30}, {2, 5, 13}}, {{10, 10}, {10, 10}}, {{30, 40}, {10, 10}}, {{8}, {8}},
      {{0, 8}, {0, 8}},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held.size());
    x += 50;
    HeroBase& carrier = Hero(Vec3(x, 0, 0));
    std::vector<HeroBase*> others;
    for (size_t i = 0; i < c.held.size(); ++i) {
      others.push_back(&Hero(Vec3(x + (i % 2 ? -3.0f : 3.0f), 0, i > 1 ? 3.0f : 0.0f)));
      GiveXP(*others.back(), c.held[i]);
    }
    // The test heroes have no model: the base stands in for the head.
    OSetMeta::Do(carrier.HM(), Name("anchorAboveHead"), Any(Ref<Object>(&carrier.GetObject())));
    Step();
    auto extractor = Equip("items/unique/thought_extractor", carrier);
    Step(3);
    float taken = 0;
    for (size_t i = 0; i < others.size(); ++i) {
      EXPECT_NEAR(XP(*others[i]), c.held[i] - c.given[i], 1e-4f) << i;
      taken += c.given[i];
    }
    EXPECT_NEAR(XP(carrier), taken, 1e-4f);
    // A mote over the carrier's head for every point drawn.
    auto* anchor =
        DVMeta<Ref<Object>>::GetOrDefault(carrier.HM(), Name("anchorAboveHead"), false).Get();
    ASSERT_NE(anchor, nullptr);
    auto motes = anchor->GetComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(motes.size(), 1u);
    EXPECT_EQ(motes[0]->ParticleCount(), static_cast<int>(std::ceil(taken)));
    extractor->Unassign(false);
  }
}

TEST_F(UniqueItemsTest, EveryTimedItemWaitsItsWholeCooldownBetweenFirings) {
  // The other hero's experience: the Memory Link needs one below its level cap to give to, the
  // Thought Extractor one with plenty to draw from.
  struct Case {
    const char* name;
    float seconds, otherXP;
  };
  const Case cases[] = {
      {"items/unique/mining_pick", 10, 0},
      {"items/unique/sages_handbook", 10, 0},
      {"items/unique/memory_link", 15, 0},
      {"items/unique/thought_extractor", 15, 1000},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 50;
    HeroBase& carrier = Hero(Vec3(x, 0, 0));
    HeroBase& other = Hero(Vec3(x + 3, 0, 0));
    GiveXP(carrier, 100);
    if (c.otherXP > 0) GiveXP(other, c.otherXP);
    auto copy = Equip(c.name, carrier);
    Step(3);  // the first firing, as soon as the copy is carried
    std::vector<float> firings;
    float now = 0;
    Disposable counting = copy->SpawnedCopy()->GetComponent<Trigger>()->onTrigger.Add(
        [&](const ContextPtr&) { firings.push_back(now); });
    for (; now < 3 * c.seconds + 1; now += 0.05f) Step(1, 0.05f);
    ASSERT_EQ(firings.size(), 3u);
    for (size_t i = 1; i < firings.size(); ++i)
      EXPECT_NEAR(firings[i] - firings[i - 1], c.seconds, 0.11f) << i;
    copy->Unassign(false);
  }
}

TEST_F(UniqueItemsTest, EveryUniqueItemSaysWhatItDoes) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"items/unique/cauldron_of_souls",
       "Every kill by its carrier adds a charge, up to 400. Each charge gives +0.5% spell damage."},
      {"items/unique/helm_of_awe", "Each charge gives +0.5% spell critical hit damage."},
      {"items/unique/spear_of_destiny", "Each charge gives +0.5% physical critical hit damage."},
      {"items/unique/spirit_vessel", "Each charge gives +5 physical damage."},
      {"items/unique/tarnhelm", "Each charge gives +0.4% chance of rarer drops from kills."},
      {"items/unique/mining_pick",
       "Every 10 seconds its carrier mines 3 gold. Spell and item cooldown rate make it quicker."},
      {"items/unique/sages_handbook", "Every 10 seconds its carrier gains 1 experience."},
      {"items/unique/rabbits_foot",
       "Puts a new item in the inventory when first carried, then every 5 waves."},
      {"items/unique/memory_link",
       "Every 15 seconds its carrier passes up to 10 of its experience to the most experienced "
       "other hero within 21 m"},
      {"items/unique/thought_extractor",
       "it draws up to 20 experience from the other heroes within 6 m"},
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
