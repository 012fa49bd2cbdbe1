// Owned item copies on real item templates: what a carried copy gives its hero, where the copy is
// at each step, its description, and the shop's prices.

#include <gtest/gtest.h>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/state_readers.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "items/economy/item_controller.h"
#include "items/model/item.h"
#include "items/model/item_instance.h"
#include "platform/data/resources.h"
#include "platform/scene/object.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

// Follows single item copies from storage to a hero and back, or to a sale. SetUp registers two
// templates and places one hero; each test then makes copies, moves them with AssignTo, Unassign
// or Sell, and runs a frame before it reads the hero's stats. The run starts with 500 gold at wave
// 1, and the price test counts on both.
class ItemModelTest : public UnitTest {
 protected:
  void SetUp() override {
    BuildRun(500);
    scene().BeginBuild();
    shop = &scene().CreateObject("Items").AddComponent<ItemController>();
    // Set before EndBuild, so the controller has its templates when the first frame runs.
    shop->pendingItems = {TemplateRef{Name("items/stat/rusty_sword")},
                          TemplateRef{Name("items/stat/amulet_of_greed")}};
    scene().EndBuild();
    Step();
    base = &AddHero(tiers.tiers[0]).Base()->GetObject();
    // Gives the new base its first frame, in which it works out its level from its experience. A
    // level set before that frame would be lost.
    Step();
  }

  // Deposits a copy without buying it, so neither the gold nor the price counters move.
  static std::shared_ptr<ItemInstance> Copy(const char* name) {
    auto copy = std::make_shared<ItemInstance>(Resources::Template(name));
    ItemController::DepositItem(copy);
    return copy;
  }
  static float Stat(const MemberPtr& hm, const char* key, const char* category,
                    const char* resource) {
    auto categories = std::make_shared<CategorySet>(CategorySet{Name(category)});
    return hm->Ivs().Get(Name(key), categories, Name(resource));
  }
  // Looks the component up on the object at each call, so the tests hold no second pointer to it.
  HeroBase& Hero() const { return *base->GetComponent<HeroBase>(); }
  static float Gold() { return DVResource::GetOrDefault(Patron::HM(), Name("gold")); }

  TierChain tiers;
  ItemController* shop = nullptr;
  Object* base = nullptr;
};

TEST_F(ItemModelTest, ACarriedCopyGivesItsModifiersUntilItGoesBackToStorage) {
  auto sword = Copy("items/stat/rusty_sword");
  EXPECT_EQ(ItemController::ItemsInStorage().Count(), 1u);

  sword->AssignTo(&Hero());
  Step();
  EXPECT_EQ(sword->Carrier(), &Hero());
  EXPECT_TRUE(ItemController::ItemsInStorage().Empty());
  EXPECT_TRUE(Hero().Items().Contains(sword));
  EXPECT_FLOAT_EQ(Stat(Hero().HM(), "o_change+", "physical", "life"), -10);
  // The sword's modifier is tied to the physical category, so a query for spell damage must not
  // see it.
  EXPECT_FLOAT_EQ(Stat(Hero().HM(), "o_change+", "spell", "life"), 0);

  sword->Unassign(false);
  Step();
  EXPECT_EQ(sword->Carrier(), nullptr);
  EXPECT_FALSE(Hero().Items().Contains(sword));
  // The very same copy returns to storage, not a new one made from the template.
  EXPECT_EQ(ItemController::ItemsInStorage()[0], sword);
  EXPECT_FLOAT_EQ(Stat(Hero().HM(), "o_change+", "physical", "life"), 0);
  // The item object that was spawned under the base has to be gone too, or its modifiers could
  // still apply.
  EXPECT_TRUE(base->GetComponentsInChildren<Item>().empty());
}

TEST_F(ItemModelTest, ALevelledModifierFollowsTheCarriersLevel) {
  auto amulet = Copy("items/stat/amulet_of_greed");
  amulet->AssignTo(&Hero());
  Step();
  // At level 0 the factor is 1 + 0.15.
  EXPECT_NEAR(Stat(Hero().HM(), "i_change%", "", "gold"), 1.15f, 1e-5f);
  OSetMeta::Do(Hero().HM(), Name("level"), Any(10));
  Step();
  // At level 10 it is 1 + 0.15 + 10 x 0.003 = 1.18. The amulet is not assigned again, so the
  // modifier itself has to follow the level.
  EXPECT_NEAR(Stat(Hero().HM(), "i_change%", "", "gold"), 1.18f, 1e-5f);
}

TEST_F(ItemModelTest, DescriptionsShowTheirNumbersAndStorageShowsTheNewestFirst) {
  // Names, descriptions and refunds are read from the template's own component, with no copy made
  // or carried.
  const Item& sword = *Resources::Template("items/stat/rusty_sword").GetComponent<Item>();
  const Item& amulet = *Resources::Template("items/stat/amulet_of_greed").GetComponent<Item>();
  EXPECT_EQ(sword.Name(), "Rusty Sword");
  // Shown as a gain, although the modifier itself is -10 on life.
  EXPECT_EQ(sword.Description(), "+10 physical damage");
  EXPECT_EQ(amulet.Description(), "+15% to all the gold the hero earns (+0.3% per level)");
  EXPECT_FLOAT_EQ(sword.SellAmount(), 10);

  auto first = Copy("items/stat/rusty_sword");
  auto second = Copy("items/stat/amulet_of_greed");
  // A second copy of the sword stays a separate entry: storage holds three copies of two
  // templates.
  auto third = Copy("items/stat/rusty_sword");
  ASSERT_EQ(ItemController::ItemsInStorage().Count(), 3u);
  EXPECT_EQ(ItemController::ItemsInStorage()[0], third);
  EXPECT_EQ(ItemController::ItemsInStorage()[2], first);
}

TEST_F(ItemModelTest, BuyingRaisesThePriceOfItsRarityAndSellingLowersItAgain) {
  // Only the sword is in the pools at wave 1.
  EXPECT_TRUE(ItemController::HasItemsAvailable(0));
  // Both registered templates belong to tier 0 and no juice is registered, so tier 1 has nothing
  // to sell.
  EXPECT_FALSE(ItemController::HasItemsAvailable(1));
  EXPECT_FLOAT_EQ(ItemController::GambleCosts()[0]->Value(), 30);

  ItemController::BuyItem(0);
  // 500 - 30: the purchase costs the price shown before it, and the rise to 35 applies to the next
  // one.
  EXPECT_FLOAT_EQ(Gold(), 470);
  ASSERT_EQ(ItemController::ItemsInStorage().Count(), 1u);
  auto bought = ItemController::ItemsInStorage()[0];
  // The amulet opens only at wave 12, so a purchase at wave 1 can give nothing but the sword.
  EXPECT_EQ(bought->item().Key(), "item_rustySword");
  EXPECT_FLOAT_EQ(ItemController::GambleCosts()[0]->Value(), 35);  // ceil(30 x 1.15)

  // A carried copy sells too: off its hero, not into storage.
  bought->AssignTo(&Hero());
  Step();
  bought->Sell();
  Step();
  // The refund of 10 is less than the 30 paid, and the counter falls only from 1 to 0.6, so the
  // price stays above its starting 30.
  EXPECT_FLOAT_EQ(Gold(), 480);
  EXPECT_TRUE(ItemController::ItemsInStorage().Empty());
  EXPECT_TRUE(Hero().Items().Empty());
  EXPECT_FLOAT_EQ(Stat(Hero().HM(), "o_change+", "physical", "life"), 0);
  EXPECT_FLOAT_EQ(ItemController::GambleCosts()[0]->Value(), 33);  // ceil(30 x 1.15^0.6)
}

}  // namespace
}  // namespace tamsel::testing
