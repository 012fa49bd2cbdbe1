// The item interface on the first map, played by pointer: buying, the sell gesture, dragging
// copies onto heroes and between them, the switcher of a full hero, drinking, and the popup's
// buttons. After each step every copy is in exactly one place.

#include <gtest/gtest.h>

#include "framework/values/meta_reader.h"
#include "interface/confirm/confirm_cancel_buttons.h"
#include "interface/input/ui_controller.h"
#include "interface/items/item_dragger.h"
#include "interface/items/item_info_popup.h"
#include "interface/items/item_switcher.h"
#include "item_fixture.h"
#include "items/model/item.h"
#include "platform/ui/button.h"

namespace tamsel::testing {
namespace {

// Drives the interface with a simulated pointer, then checks the model and the widgets against
// each other: storage, carriers, gold and the objects on screen. Two finders look among the direct
// children of Interface and skip an object already being destroyed, so a finished drag or sale
// reads as absent. Heroes and copies come from the fixture's Place and Give, which record them for
// ExpectEachCopyInOnePlace; a copy that was sold or drunk must be passed to that check as gone.
// Steps between actions let the scene catch up before anything is read.
Object* FindDragger() {
  for (Object* child : Scene::Active().Find("Interface")->Children()) {
    if (child->GetComponent<ItemDragger>() && !child->Destroying()) return child;
  }
  return nullptr;
}

Object* FindSellDisplay() {
  for (Object* child : Scene::Active().Find("Interface")->Children()) {
    if (child->GetName() == "ItemSellDisplay" && !child->Destroying()) return child;
  }
  return nullptr;
}

TEST_F(ItemInterfaceTest, ABuyButtonBuysItsRarityWhileAffordableAndPutsTheCopyFirst) {
  Object* common = Find("Interface/Hud/Items/Inventory/Panel/Shop/Common");
  ASSERT_TRUE(common);
  auto* button = common->GetComponent<Button>();
  float price = ItemController::GambleCosts()[0]->Value();

  // One gold short: the button must be disabled, and a click on it must leave the storage empty.
  SetGold(price - 1);
  Step();
  EXPECT_FALSE(button->interactable);
  pointer.Click(Pointer::CentreOf(*common));
  EXPECT_TRUE(ItemController::ItemsInStorage().Empty());
  EXPECT_TRUE(EmptyInventoryShown());

  // An older copy makes the order visible: the bought one must land at index 0 and push this one
  // to index 1.
  Copy old = Give("stat/rusty_sword");
  EXPECT_FALSE(EmptyInventoryShown());
  // Five above the price, so exactly 5 must be left after the purchase.
  SetGold(price + 5);
  Step();
  ASSERT_TRUE(button->interactable);
  pointer.Click(Pointer::CentreOf(*common));
  ASSERT_EQ(ItemController::ItemsInStorage().Count(), 2u);
  EXPECT_FLOAT_EQ(Gold(), 5);
  EXPECT_EQ(ItemController::ItemsInStorage()[1], old);
  EXPECT_EQ(InventoryTiles().Child(0)->GetComponent<ItemDisplay>()->item,
            ItemController::ItemsInStorage()[0]);
  // The price rose past the gold that is left.
  EXPECT_FALSE(button->interactable);
}

TEST_F(ItemInterfaceTest, AnInventoryPressPulledDownSellsUpDragsAndSidewaysOrHeldDoesNothing) {
  const float t = ItemDisplay::DragThreshold();
  struct Case {
    const char* what;
    Vec2 move;  // in multiples of the threshold, y up
    int holdFrames;
    bool sells, drags;
  };
  // Travel is scaled by the threshold, so the table holds for whatever value it has: with a
  // threshold of 10, "down" ends 25 below the press. "held" does not move but keeps the press for
  // 45 extra frames.
  for (const Case& c :
       {Case{"down", {0, -2.5f}, 0, true, false}, Case{"up", {0, 2.5f}, 0, false, true},
        Case{"sideways", {9, 0}, 0, false, false}, Case{"held", {0, 0}, 45, false, false}}) {
    Copy sword = Give("stat/rusty_sword");
    // From zero, any gold after the release can only come from a sale.
    SetGold(0);
    Vec2 at = TileOf(InventoryTiles(), sword);
    pointer.Press(at);
    // Halfway first, so the pull arrives as two moves: 1.25 and then 2.5 thresholds for "down".
    pointer.MoveTo(at + c.move * t * 0.5f);
    pointer.MoveTo(at + c.move * t, 1 + c.holdFrames);
    // Checked while the button is still pressed: the gesture is chosen by the movement, and the
    // release only carries it out.
    EXPECT_EQ(FindSellDisplay() != nullptr, c.sells) << c.what;
    EXPECT_EQ(FindDragger() != nullptr, c.drags) << c.what;
    pointer.Release(at + c.move * t);
    Step();
    EXPECT_EQ(Gold() > 0, c.sells) << c.what;
    EXPECT_EQ(ItemController::ItemsInStorage().Contains(sword), !c.sells) << c.what;
    EXPECT_FALSE(FindSellDisplay()) << c.what;
    // An upward drag can leave its dragger open after the release. It is cancelled so that the
    // next case starts without one.
    if (Object* dragger = FindDragger()) {
      dragger->GetComponent<ItemDragger>()->Cancel();
      Step();
    }
    ExpectEachCopyInOnePlace(c.sells ? std::vector<Copy>{sword} : std::vector<Copy>{});
    // This relies on the selling case running first, when its copy is the only one stored. After a
    // case that keeps its copy, a sale would not empty the inventory.
    EXPECT_EQ(EmptyInventoryShown(), c.sells) << c.what << ": the empty inventory's line";
    // The sold copy is the last one recorded. Left in the list, it would fail the next case, which
    // names no copy as gone.
    if (c.sells) copies.pop_back();
  }
  // Pulled down and back up, the price goes again and nothing is sold.
  Copy sword = Give("stat/rusty_sword");
  Vec2 at = TileOf(InventoryTiles(), sword);
  pointer.Press(at);
  pointer.MoveTo(at + Vec2(0, -2.5f * t), 2);
  ASSERT_TRUE(FindSellDisplay());
  // One threshold up from the lowest point. The pointer is still 1.5 thresholds below the press,
  // yet the sale must be called off.
  pointer.MoveTo(at + Vec2(0, -1.5f * t), 2);
  EXPECT_FALSE(FindSellDisplay());
  pointer.Release(at + Vec2(0, -1.5f * t));
  EXPECT_TRUE(ItemController::ItemsInStorage().Contains(sword));
}

TEST_F(ItemInterfaceTest, DraggingEquipsMovesBetweenHeroesAndBackToTheInventory) {
  Settings::ConfirmationSkip().SetValue(true);
  // Place rounds the ground point to a grid of 1.5 units, so the hero may stand slightly off this
  // pixel. Later input aims at BodyOf instead of these numbers.
  HeroBase& a = Place("archer_1", Vec2(560, 380));
  HeroBase& b = Place("gladiator_2", Vec2(760, 380));
  // Both heroes need a free slot, or the drops below would not simply equip the copy.
  ASSERT_GE(a.itemLimit, 1);
  ASSERT_GE(b.itemLimit, 1);
  Copy sword = Give("stat/rusty_sword");

  DragFromInventory(TileOf(InventoryTiles(), sword), BodyOf(a));
  Step(2);
  EXPECT_EQ(sword->Carrier(), &a);
  EXPECT_EQ(UIController::State, UIController::Normal);
  EXPECT_TRUE(
      DVMeta<bool>::GetOrDefault(TamselGameController::InventoryHM(), Name("active"), false));
  ExpectEachCopyInOnePlace();

  // From a's item row onto b; the selection comes back to a.
  ClickHero(a);
  // The item row shows the selected hero's copies, so the hero must be clicked before its tile can
  // be looked up.
  pointer.Drag(TileOf(HudTiles(), sword), BodyOf(b), 12);
  Step(2);
  EXPECT_EQ(sword->Carrier(), &b);
  EXPECT_EQ(DVMeta<MemberPtr>::GetOrDefault(UIController::HM, Name("selectedHero"), false),
            Extensions::GetHM(&a.GetObject()));
  ExpectEachCopyInOnePlace();

  // Off b onto the empty field: with confirmation skipped it waits for the confirm button, which
  // sends the copy to the inventory.
  ClickHero(b);
  pointer.Drag(TileOf(HudTiles(), sword), Vec2(1000, 600), 12);
  Step();
  ASSERT_TRUE(FindDragger());
  // The copy stays with its carrier while the drag waits; only confirming moves it.
  EXPECT_EQ(sword->Carrier(), &b);
  ConfirmCancelButtons::Instance()->Confirm();
  Step(2);
  EXPECT_FALSE(sword->Carrier());
  EXPECT_FALSE(FindDragger());
  ExpectEachCopyInOnePlace();
}

TEST_F(ItemInterfaceTest, ADragWhoseCopyWasSoldMeanwhileChangesNothing) {
  HeroBase& a = Place("archer_1", Vec2(560, 380));
  Copy sword = Give("stat/rusty_sword");
  Vec2 at = TileOf(InventoryTiles(), sword);
  DragFromInventory(at, BodyOf(a));
  Step();
  // Skipping confirmation is not switched on in this test, so even a drop on a hero leaves the
  // dragger waiting.
  ASSERT_TRUE(FindDragger());
  // Sold directly through the model while the dragger is open. The test's own shared pointer keeps
  // the copy alive for the checks below.
  sword->Sell();
  Step();
  EXPECT_TRUE(InventoryTiles().Children().empty());
  // Confirming now must neither equip the sold copy nor put it back in the storage, and must still
  // end the drag.
  ConfirmCancelButtons::Instance()->Confirm();
  Step(2);
  EXPECT_FALSE(sword->Carrier());
  EXPECT_TRUE(a.Items().Empty());
  EXPECT_FALSE(ItemController::ItemsInStorage().Contains(sword));
  EXPECT_EQ(UIController::State, UIController::Normal);
}

// Fills a hero, then drops one more copy on it.
class ItemSwitcherTest : public ItemInterfaceTest {
 protected:
  // Each copy goes through Give, so it is recorded and stored first, and AssignTo then moves it to
  // the hero. A hero already at its limit gets nothing. The limit must not be negative, since the
  // comparison is unsigned.
  void Fill(HeroBase& hero) {
    while (hero.Items().Count() < static_cast<size_t>(hero.itemLimit)) {
      Copy copy = Give("stat/amulet_of_greed");
      copy->AssignTo(&hero);
      Step();
    }
  }
  // Confirmation is skipped so that the drop acts on release. An inventory tile has to be lifted
  // out of its panel before it is carried across; a tile in a hero's row can be dragged straight
  // over.
  void DropOn(HeroBase& hero, Vec2 from, bool fromInventory) {
    Settings::ConfirmationSkip().SetValue(true);
    if (fromInventory) {
      DragFromInventory(from, BodyOf(hero));
    } else {
      pointer.Drag(from, BodyOf(hero), 12);
    }
    Step(2);
  }
  // The hero display must already be showing the copy; otherwise TileOf fails the test and the
  // click lands off the screen.
  Vec2 TapTile(const Copy& copy) {
    Vec2 at = TileOf(HudTiles(), copy);
    pointer.Click(at);
    Step();
    return at;
  }
  // Finds a button even while it is hidden, so callers can ask ActiveSelf whether the popup offers
  // it.
  static Object* PopupButton(const char* name) {
    return Find(std::string("Interface/ItemPopup/Buttons/") + name);
  }
};

TEST_F(ItemSwitcherTest, FromTheInventoryAFullHeroTakesTheCopyOnceASlotIsFreedOrCancelKeepsAll) {
  HeroBase& d = Place("archer_1", Vec2(560, 380));
  Fill(d);
  // Picked before the drop, as the copy that will later make room.
  Copy held = d.Items()[0];
  Copy sword = Give("stat/rusty_sword");

  DropOn(d, TileOf(InventoryTiles(), sword), true);
  ASSERT_TRUE(ItemSwitcher::Active);
  EXPECT_EQ(DVMeta<MemberPtr>::GetOrDefault(UIController::HM, Name("selectedHero"), false),
            Extensions::GetHM(&d.GetObject()));
  // Opening the switcher moves nothing yet: the hero is still full and the incoming copy is still
  // stored.
  EXPECT_EQ(d.Items().Count(), static_cast<size_t>(d.itemLimit));
  ExpectEachCopyInOnePlace();

  // The incoming copy's own popup only describes it (once the switcher has slid into place).
  Step(40);
  pointer.Click(Pointer::CentreOf(*ItemSwitcher::IncomingTile()));
  Step();
  ASSERT_TRUE(ItemInfoPopup::Active());
  EXPECT_FALSE(Find("Interface/ItemPopup/Buttons")->ActiveSelf());

  // Cancelling leaves everything where it was.
  ItemSwitcher::Instance()->Cancel();
  Step();
  EXPECT_FALSE(ItemSwitcher::Active);
  EXPECT_TRUE(ItemController::ItemsInStorage().Contains(sword));
  ExpectEachCopyInOnePlace();

  // Again, and this time free a slot: the incoming copy takes it.
  DropOn(d, TileOf(InventoryTiles(), sword), true);
  ASSERT_TRUE(ItemSwitcher::Active);
  TapTile(held);
  ASSERT_TRUE(ItemInfoPopup::Active());
  // The incoming copy has no hero behind it, so there is nobody to swap with and the held copy can
  // only go to the inventory.
  EXPECT_TRUE(PopupButton("Inventory")->ActiveSelf());
  EXPECT_FALSE(PopupButton("Swap")->ActiveSelf());
  // One click makes two moves: the held copy goes to the storage and the incoming one takes its
  // slot, so the hero's count ends at the limit again.
  pointer.Click(Pointer::CentreOf(*PopupButton("Inventory")));
  Step();
  EXPECT_FALSE(ItemSwitcher::Active);
  EXPECT_EQ(sword->Carrier(), &d);
  EXPECT_TRUE(ItemController::ItemsInStorage().Contains(held));
  EXPECT_EQ(d.Items().Count(), static_cast<size_t>(d.itemLimit));
  ExpectEachCopyInOnePlace();
}

// A hero on the receiving end of a switch shows what it has and carries, but none of its own
// buttons: selling or upgrading it mid-swap would pull the hero out from under the switch.
TEST_F(ItemSwitcherTest, WhileOpenTheHeroDisplayShowsNoHeroButtons) {
  HeroBase& d = Place("blacksmith_1", Vec2(560, 380));
  Fill(d);
  Copy sword = Give("stat/rusty_sword");
  Object& buttons = *Find("Interface/HeroHUD/Buttons");
  // Collects the active buttons in child order, so comparing with the expected list checks their
  // order as well as their names.
  auto shown = [&] {
    std::vector<std::string> names;
    for (Object* button : buttons.Children())
      if (button->ActiveSelf()) names.push_back(button->GetName());
    return names;
  };
  const std::vector<std::string> own{"TargetPicker", "Sell", "Upgrade"};
  ClickHero(d);
  // The baseline: without it, an empty list later could mean that this hero never had buttons.
  ASSERT_EQ(shown(), own);

  DropOn(d, TileOf(InventoryTiles(), sword), true);
  ASSERT_TRUE(ItemSwitcher::Active);
  // These parts are asked for ActiveInHierarchy, which also needs every parent active, so the
  // display is really showing while its buttons are not.
  EXPECT_TRUE(Find("Interface/HeroHUD")->ActiveInHierarchy());
  EXPECT_TRUE(Find("Interface/HeroHUD/Summary")->ActiveInHierarchy());
  EXPECT_TRUE(HudTiles().ActiveInHierarchy());
  EXPECT_FALSE(HudTiles().Children().empty());
  EXPECT_TRUE(shown().empty());

  ItemSwitcher::Instance()->Cancel();
  Step();
  // Selecting the hero again must bring the buttons back, so hiding them lasts only as long as the
  // switch.
  ClickHero(d);
  EXPECT_EQ(shown(), own);
}

TEST_F(ItemSwitcherTest, FromAHeroSwapExchangesTheTwoCopies) {
  HeroBase& s = Place("archer_1", Vec2(560, 380));
  HeroBase& d = Place("gladiator_2", Vec2(760, 380));
  Fill(d);
  Copy held = d.Items()[0];
  Copy sword = Give("stat/rusty_sword");
  // Assigned through the model, since only the drag that follows is under test.
  sword->AssignTo(&s);
  Step();

  ClickHero(s);
  DropOn(d, TileOf(HudTiles(), sword), false);
  ASSERT_TRUE(ItemSwitcher::Active);
  EXPECT_EQ(ItemSwitcher::Source(), &s);
  // The row that showed the source's copies before the drop must now show those of the receiving
  // hero, or this tile would not be found.
  TapTile(held);
  ASSERT_TRUE(PopupButton("Swap")->ActiveSelf());
  pointer.Click(Pointer::CentreOf(*PopupButton("Swap")));
  Step();
  EXPECT_FALSE(ItemSwitcher::Active);
  // Both moves come from the one click, and neither copy passes to the storage.
  EXPECT_EQ(sword->Carrier(), &d);
  EXPECT_EQ(held->Carrier(), &s);
  EXPECT_LE(d.Items().Count(), static_cast<size_t>(d.itemLimit));
  ExpectEachCopyInOnePlace();
}

TEST_F(ItemInterfaceTest, AJuiceIsDrunkByTheHeroItIsDroppedOnAndAPatronJuiceFromThePopup) {
  Settings::ConfirmationSkip().SetValue(true);
  HeroBase& a = Place("archer_1", Vec2(560, 380));
  Copy juice = Give("juices/weak_assault_juice");
  const std::string key = juice->item().Key();
  DragFromInventory(TileOf(InventoryTiles(), juice), BodyOf(a));
  Step(2);
  // The hero counts drinks under the item's own key, so one juice reads 1.
  EXPECT_EQ(DVMeta<int>::GetOrDefault(Extensions::GetHM(&a.GetObject()), Name(key), false), 1);
  ExpectEachCopyInOnePlace({juice});

  // A Patron juice is never dragged; its popup drinks it.
  Copy treat = Give("juices/humble_treat");
  Vec2 at = TileOf(InventoryTiles(), treat);
  // An upward pull like this would lift an ordinary copy; here it must create no dragger and leave
  // the tile in place for the click.
  pointer.Drag(at, at + Vec2(0, 200), 12);
  EXPECT_FALSE(FindDragger());
  pointer.Click(at);
  Step();
  ASSERT_TRUE(ItemInfoPopup::Active());
  Object* drink = Find("Interface/ItemPopup/Buttons/Consume");
  Object* unequip = Find("Interface/ItemPopup/Buttons/Inventory");
  EXPECT_TRUE(drink->ActiveSelf());
  EXPECT_FALSE(unequip->ActiveSelf());
  // Read before drinking, because the check afterwards asks only that the maximum grew, not by how
  // much.
  float maxPopulation =
      DVMeta<float>::GetOrDefault(Patron::HM(), OChangeResource::MaxKey(Name("population")), false);
  pointer.Click(Pointer::CentreOf(*drink));
  Step();
  EXPECT_FALSE(ItemInfoPopup::Active());
  EXPECT_GT(
      DVMeta<float>::GetOrDefault(Patron::HM(), OChangeResource::MaxKey(Name("population")), false),
      maxPopulation);
  // The first juice is named again because the fixture still has it on record.
  ExpectEachCopyInOnePlace({juice, treat});
}

TEST_F(ItemInterfaceTest, ThePopupDescribesTheCopySellsItAndASecondTapClosesIt) {
  Copy sword = Give("stat/rusty_sword");
  Vec2 at = TileOf(InventoryTiles(), sword);
  pointer.Click(at);
  Step();
  ASSERT_TRUE(ItemInfoPopup::Active());
  auto& popup = *ItemInfoPopup::Instance();
  EXPECT_EQ(popup._itemName->text, sword->item().Name());
  EXPECT_FALSE(popup._description->text.empty());
  // The price is looked for inside the text, so other wording may surround it. The cast drops any
  // fraction: 12.5 would be searched for as 12.
  EXPECT_NE(
      popup._sellPrice->text.find(std::to_string(static_cast<int>(sword->item().SellAmount()))),
      std::string::npos)
      << popup._sellPrice->text;
  // The copy is already in the inventory, so there is no hero to take it off.
  EXPECT_FALSE(Find("Interface/ItemPopup/Buttons/Inventory")->ActiveSelf());

  pointer.Click(at);
  Step();
  EXPECT_FALSE(ItemInfoPopup::Active());

  // Opened a third time, because the second tap closed the popup and its sell button is needed
  // now.
  pointer.Click(at);
  Step();
  // From zero, the gold after the sale must equal the sell amount exactly.
  SetGold(0);
  pointer.Click(Pointer::CentreOf(*Find("Interface/ItemPopup/Buttons/Sell")));
  Step();
  EXPECT_FLOAT_EQ(Gold(), sword->item().SellAmount());
  EXPECT_FALSE(ItemInfoPopup::Active());
  ExpectEachCopyInOnePlace({sword});
}

// A catalogue entry has no copy, yet its popup is framed for its rarity like a tile, never left
// in the look of the copy shown before it.
TEST_F(ItemInterfaceTest, ACatalogueItemIsFramedForItsOwnRarity) {
  Copy sword = Give("stat/rusty_sword");
  // Showing a copy first gives the popup a look that could wrongly remain.
  pointer.Click(TileOf(InventoryTiles(), sword));
  Step();
  ASSERT_TRUE(ItemInfoPopup::Active());
  ItemInfoPopup::Deactivate();

  // The item is read from the template itself, with no ItemInstance made for it.
  const Item& orb = *Resources::Template("items/aura/moonstone").GetComponent<Item>();
  // With equal rarities, a frame left over from the sword would pass unnoticed.
  ASSERT_NE(orb.RarityTier(), sword->item().RarityTier());
  // There is no tile to open beside, so the bag's rectangle serves as the place.
  ItemInfoPopup::Activate(
      orb, *Find("Interface/Hud/Items/Inventory/Bag")->GetComponent<RectTransform>());
  Step();
  ASSERT_EQ(ItemInfoPopup::ShownItem(), &orb);
  const Image& frame = *ItemInfoPopup::Instance()->_itemFrame;
  const TamselGameController& controller = TamselGameController::Get();
  EXPECT_EQ(frame.sprite, controller.itemFramesByRarity.at(static_cast<size_t>(orb.RarityTier())));
  EXPECT_EQ(frame.color, TamselGameController::ItemFrameColour(false, orb.RarityTier()));
}

}  // namespace
}  // namespace tamsel::testing
