// The item economy on a run with a real wave controller and the real item templates: the pools
// the waves open and close, the drops of a kill, the quality walk, the shop's fall back to
// juices and its price counter, and the refund of a sale.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/events/named_trigger.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "game/waves/wave_controller.h"
#include "items/economy/item_controller.h"
#include "items/item_templates.h"
#include "items/model/item.h"
#include "items/model/item_instance.h"
#include "items/model/juice.h"
#include "platform/data/resources.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "waves/wave_run.h"

namespace tamsel::testing {
namespace {

using Names = std::vector<std::string>;

// Plays the item economy on a run with a real wave controller. SetUp queues every template of both
// lists, and the tests then start waves, roll drops, buy and sell through the static calls of
// ItemController. What those calls make lands in one shared storage, newest copy first, so the
// tests read results by index and empty the storage before they count again. Waves only move
// forward within a test, so checks on early pools must come before later waves start.
class ItemControllerTest : public WaveRun {
 protected:
  void SetUp() override {
    BuildRun();
    scene().BeginBuild();
    auto& items = scene().CreateObject("Items").AddComponent<ItemController>();
    // The pending list is filled between BeginBuild and EndBuild, so it is complete before Step
    // runs the controller's first frame.
    for (const char* name : kStatTemplates) items.pendingItems.push_back(TemplateRef{Name(name)});
    for (const char* name : kJuiceTemplates) items.pendingItems.push_back(TemplateRef{Name(name)});
    scene().EndBuild();
    Step();
  }

  /// Starts the wave numbered `number` (from 1) as the wave controller does.
  static void StartWave(int number) {
    while (WaveController::CurrentWaveNum() + 1 < number) WaveController::ProceedToNextWave(true);
    // CurrentWaveNum counts from 0, so StartWave(11) on a new run proceeds ten times and stops at
    // 10. Asking for a wave already passed skips the loop and fails here, and the trigger then
    // does not fire. The assertion leaves only this helper, not the test that called it.
    ASSERT_EQ(WaveController::CurrentWaveNum() + 1, number);
    ENamedTrigger::Do(Name("waveStart"));
  }
  static Names InPool(const ItemController::Pool& pool) {
    Names names;
    for (const auto& [itemTemplate, weight] : pool.Cumulative())
      names.push_back(itemTemplate->Name());
    // Sorted, so that the expected lists don't depend on the order in which templates entered the
    // pool.
    std::sort(names.begin(), names.end());
    return names;
  }
  static size_t Sizes(const ItemController::Pools& pools, int tier) {
    return pools[static_cast<size_t>(tier)].Count();
  }
  // Builds only the context of a kill, with the killer as source and the monster as target. The
  // monster itself is untouched, so one monster can serve for any number of rolls.
  static ContextPtr Kill(Monster& monster, const MemberPtr& killer) {
    return Context::Make(killer, monster.HM());
  }
  // Copies the shared pointers out first, because withdrawing or selling a copy changes the
  // storage while the caller is still looping.
  static std::vector<ItemController::ItemPtr> Storage() {
    std::vector<ItemController::ItemPtr> copies;
    for (size_t i = 0; i < ItemController::ItemsInStorage().Count(); ++i)
      copies.push_back(ItemController::ItemsInStorage()[i]);
    return copies;
  }
  static void EmptyStorage() {
    for (const auto& copy : Storage()) ItemController::WithdrawItem(copy);
  }
  static float Gold() { return DVResource::GetOrDefault(Patron::HM(), Name("gold")); }
};

// Pins both edges of each window by checking the wave just before a change and the wave of the
// change itself: the amulet is absent at 11 and present at 12, the sword is present at 29 and gone
// at 30.
TEST_F(ItemControllerTest, WavesOpenEachTemplateAtItsWindowAndCloseItForGood) {
  const ItemController::Pools& items = ItemController::AvailableItems();
  const ItemController::Pools& juices = ItemController::AvailableJuices();
  EXPECT_EQ(InPool(items[0]), Names{"items/stat/rusty_sword"});
  EXPECT_EQ(Sizes(juices, 0), 9u);
  EXPECT_EQ(Sizes(juices, 1), 9u);
  EXPECT_EQ(Sizes(juices, 2), 0u);
  EXPECT_EQ(Sizes(juices, 3), 0u);
  // Neither a stat item nor a juice of tier 2 is open yet. At wave 24 the answer turns true
  // through the juices alone, so either kind of pool is enough.
  EXPECT_FALSE(ItemController::HasItemsAvailable(2));

  StartWave(11);
  EXPECT_EQ(Sizes(items, 0), 1u);
  StartWave(12);
  EXPECT_EQ(InPool(items[0]), (Names{"items/stat/amulet_of_greed", "items/stat/rusty_sword"}));
  StartWave(23);
  EXPECT_EQ(Sizes(juices, 2), 0u);
  StartWave(24);
  EXPECT_EQ(Sizes(juices, 2), 9u);
  EXPECT_TRUE(ItemController::HasItemsAvailable(2));
  StartWave(29);
  EXPECT_EQ(Sizes(items, 0), 2u);
  StartWave(30);
  EXPECT_EQ(InPool(items[0]), Names{"items/stat/amulet_of_greed"});
  StartWave(39);
  EXPECT_EQ(Sizes(juices, 3), 0u);
  StartWave(40);
  EXPECT_EQ(Sizes(juices, 3), 5u);
  StartWave(60);
  EXPECT_TRUE(InPool(items[0]).empty());
  // Juices never leave, and a closed template never comes back.
  StartWave(61);
  // A second start within wave 61 must not bring the sword or the amulet back.
  ENamedTrigger::Do(Name("waveStart"));
  EXPECT_TRUE(InPool(items[0]).empty());
  // 9 + 9 + 9 + 5 = 32, the length of kJuiceTemplates, so each listed juice has opened and none
  // has left.
  EXPECT_EQ(Sizes(juices, 0) + Sizes(juices, 1) + Sizes(juices, 2) + Sizes(juices, 3), 32u);
}

TEST_F(ItemControllerTest, AKillDropsByTheMonstersChanceAndAQualityOfZeroGivesTheLeastTier) {
  MemberPtr hero = MakeHero();
  Monster& monster = MakeMonster({});
  monster.itemChance = 0;
  // Fifty rolls make a stray drop at chance 0 very likely to show.
  for (int i = 0; i < 50; ++i) ItemController::RollItemsFromMonster(Kill(monster, hero));
  EXPECT_TRUE(Storage().empty());

  monster.itemChance = 1;
  ItemController::RollItemsFromMonster(Kill(monster, hero));
  // At chance 1 no roll fails, so a single kill gives exactly one copy for each base roll.
  EXPECT_EQ(Storage().size(), static_cast<size_t>(TamselGameController::BaseNumItemRolls));

  // "itemQuality%" folds to 1 + the sum, so -1 makes the quality 0.
  monster.HM()->Ivs().Set(Name("itemQuality%"), std::make_shared<ReactiveValue<float>>(-1.0f));
  // Clears the drops of the kill above, so that the count of 60 below covers only what the next
  // two loops make.
  EmptyStorage();
  for (int i = 0; i < 10; ++i) ItemController::RollItemsFromMonster(Kill(monster, hero));
  for (int i = 0; i < 20; ++i) ItemController::CreateItemFromMonster(Kill(monster, hero), 1);
  std::vector<ItemController::ItemPtr> made = Storage();
  // 10 kills with four rolls each give 40 copies, and the 20 direct creations make up the rest.
  // Changing BaseNumItemRolls changes this number.
  ASSERT_EQ(made.size(), 60u);
  // The item pools hold nothing of tier 1 here, so an item drawn at tier 1 walks down to tier 0.
  for (size_t i = 0; i < made.size(); ++i) {
    bool juice = dynamic_cast<const Juice*>(&made[i]->item()) != nullptr;
    // Storage is newest first, so indexes 0 to 19 are the copies asked for at tier 1 and the other
    // 40 come from the kills at quality 0. A juice among the first 20 keeps tier 1, as that juice
    // pool is filled, while a stat item there has walked down to tier 0.
    EXPECT_EQ(made[i]->item().RarityTier(), i < 20 && juice ? 1 : 0) << i;
  }
}

TEST_F(ItemControllerTest, AnEmptyJuiceTierFallsToTheNextOneThatHoldsJuices) {
  // At wave 1 the juice tiers 3 and 2 are both empty, so the fall goes two steps down to tier 1.
  // The sword of tier 0 is open, yet the purchase must still give a juice.
  for (int i = 0; i < 10; ++i) ItemController::BuyItem(3);
  for (const auto& copy : Storage()) {
    EXPECT_NE(dynamic_cast<const Juice*>(&copy->item()), nullptr);
    EXPECT_EQ(copy->item().RarityTier(), 1);
  }
  EmptyStorage();
  StartWave(24);
  ItemController::BuyItem(3);
  StartWave(40);
  ItemController::BuyItem(3);
  ASSERT_EQ(Storage().size(), 2u);
  // The later purchase sits at index 0, so index 1 is the one made at wave 24, when tier 2 had
  // opened but tier 3 had not.
  EXPECT_EQ(Storage()[1]->item().RarityTier(), 2);
  EXPECT_EQ(Storage()[0]->item().RarityTier(), 3);
}

TEST_F(ItemControllerTest, SalesRefundAndLowerThePriceCounterOfTheirTier) {
  const float initial = TamselGameController::ItemGambleCostInitial()[1];
  const float multiplier = TamselGameController::ItemGambleCostMultiplier()[1];
  const float refund = TamselGameController::ItemSellAmount()[1];
  ItemController::BuyItem(1);
  ItemController::BuyItem(1);
  // Two purchases put the counter of tier 1 at 2, and the price is the initial cost times the
  // multiplier to that power, rounded up.
  EXPECT_FLOAT_EQ(ItemController::GambleCosts()[1]->Value(),
                  std::ceil(initial * std::pow(multiplier, 2.0f)));
  // Read after both purchases, so that the difference below holds the refunds alone.
  float gold = Gold();
  for (const auto& copy : Storage()) copy->Sell();
  EXPECT_TRUE(Storage().empty());
  EXPECT_FLOAT_EQ(Gold(), gold + 2 * refund);
  // Each sale takes back only ItemsUnGambledOnSell of a purchase, so the exponent can be a
  // fraction: at 0.4 per sale, two sales would leave 2 - 0.8 = 1.2.
  float left = 2 - 2 * TamselGameController::ItemsUnGambledOnSell;
  EXPECT_FLOAT_EQ(ItemController::GambleCosts()[1]->Value(),
                  std::ceil(initial * std::pow(multiplier, left)));

  // A carried copy that was never bought sells too: off its hero, with its modifiers.
  MemberPtr hero = MakeHero();
  auto sword = std::make_shared<ItemInstance>(Resources::Template("items/stat/rusty_sword"));
  // The copy goes through storage before it is assigned, the same path that a bought or dropped
  // copy takes.
  ItemController::DepositItem(sword);
  sword->AssignTo(hero->GameObject().GetComponent<HeroBase>());
  Step();
  auto physical = std::make_shared<CategorySet>(CategorySet{Name("physical")});
  // Damage is a negative change of life, so a sword that adds 10 damage reads as -10.
  EXPECT_FLOAT_EQ(hero->Ivs().Get(Name("o_change+"), physical, Name("life")), -10);
  gold = Gold();
  sword->Sell();
  // The modifier is read only after another frame, when the item has left the hero.
  Step();
  EXPECT_FLOAT_EQ(Gold(), gold + TamselGameController::ItemSellAmount()[0]);
  EXPECT_FLOAT_EQ(hero->Ivs().Get(Name("o_change+"), physical, Name("life")), 0);
  EXPECT_TRUE(Storage().empty());
  EXPECT_EQ(sword->Carrier(), nullptr);
}

}  // namespace
}  // namespace tamsel::testing
