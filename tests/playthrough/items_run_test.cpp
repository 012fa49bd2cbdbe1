// Items on the real game scene by mouse events alone, with the confirmation step on: buy from the
// shop, equip by dragging, confirm, move the copy to a second hero, send it back from the popup,
// then sell it with the downward pull. The test only sets the scene up (two heroes and gold).

#include "interface/item_fixture.h"
#include "interface/items/item_dragger.h"
#include "interface/items/item_info_popup.h"
#include "items/model/item.h"
#include "items/model/juice.h"

namespace tamsel::testing {
namespace {

class ItemsRun : public ItemInterfaceTest {};

TEST_F(ItemsRun, BuyEquipMoveUnequipAndSellByPointer) {
  Settings::ConfirmationSkip().SetValue(false);
  HeroBase& a = Place("archer_1", Vec2(560, 380));
  HeroBase& b = Place("gladiator_2", Vec2(760, 380));
  SetGold(5000);
  Step();

  // A rarity's draw may be a juice; buy until the front copy is an item to carry.
  Copy bought;
  for (int i = 0; i < 8 && !bought; ++i) {
    pointer.Click(Pointer::CentreOf(*Find("Interface/Hud/Items/Inventory/Panel/Shop/Common")));
    ASSERT_EQ(ItemController::ItemsInStorage().Count(), static_cast<size_t>(i + 1));
    copies.push_back(ItemController::ItemsInStorage()[0]);
    if (!dynamic_cast<const Juice*>(&copies.back()->item())) bought = copies.back();
  }
  ASSERT_TRUE(bought);
  ExpectEachCopyInOnePlace();

  // Onto a, then the confirm button beside the release point.
  DragFromInventory(TileOf(InventoryTiles(), bought), BodyOf(a));
  Step();
  pointer.Click(Pointer::CentreOf(*Find("Interface/ConfirmCancelButtons/Confirm")));
  Step(2);
  ASSERT_EQ(bought->Carrier(), &a);

  // From a's item row onto b.
  ClickHero(a);
  pointer.Drag(TileOf(HudTiles(), bought), BodyOf(b), 12);
  Step();
  pointer.Click(Pointer::CentreOf(*Find("Interface/ConfirmCancelButtons/Confirm")));
  Step(2);
  ASSERT_EQ(bought->Carrier(), &b);
  ExpectEachCopyInOnePlace();

  // b's popup sends it back to the inventory.
  ClickHero(b);
  pointer.Click(TileOf(HudTiles(), bought));
  Step();
  ASSERT_TRUE(ItemInfoPopup::Active());
  pointer.Click(Pointer::CentreOf(*Find("Interface/ItemPopup/Buttons/Inventory")));
  Step();
  ASSERT_FALSE(bought->Carrier());
  ExpectEachCopyInOnePlace();

  // Pulled down out of the inventory, it sells.
  float gold = Gold();
  Vec2 at = TileOf(InventoryTiles(), bought);
  pointer.Drag(at, at - Vec2(0, 4 * ItemDisplay::DragThreshold()), 8);
  Step();
  EXPECT_FLOAT_EQ(Gold(), gold + bought->item().SellAmount());
  ExpectEachCopyInOnePlace({bought});
}

}  // namespace
}  // namespace tamsel::testing
