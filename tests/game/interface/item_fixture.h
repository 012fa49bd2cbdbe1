#pragma once

// The first map with the item interface, played by pointer: heroes placed on the meadow, copies
// put in the storage, and the places a copy can be.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/extensions.h"
#include "framework/outcomes/change_resource.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/layers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "interface/items/item_display.h"
#include "interface/settings/settings.h"
#include "items/economy/item_controller.h"
#include "items/model/item_instance.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "support/game_fixture.h"
#include "support/pointer.h"

namespace tamsel::testing {

class ItemInterfaceTest : public GameTest {
 protected:
  using Copy = std::shared_ptr<ItemInstance>;

  ItemInterfaceTest() : pointer([this] { Step(); }) {
    host().screenSize = Vec2(1280, 720);
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::Init();
    Scene::Active().Load(TamselGameController::GameSceneName);
    Step(3);
    // The inventory starts closed; a player opens it with the bag.
    EXPECT_FALSE(InventoryOpen());
    pointer.Click("Interface/Hud/Items/Inventory/Bag");
    EXPECT_TRUE(InventoryOpen());
  }

  static bool InventoryOpen() {
    return DVMeta<bool>::GetOrDefault(TamselGameController::InventoryHM(), Name("active"), false);
  }

  /// A hero of `tier` standing on the meadow under a screen point, as a summon leaves it.
  HeroBase& Place(const std::string& tier, Vec2 screen) {
    Ray ray = Camera::Main()->ScreenPointToRay(screen);
    auto hit = Physics::Raycast(ray, 200, Layers::Bit(GameLayers::GroundHeroPlacement));
    EXPECT_TRUE(hit);
    Vec3 at = glm::round(hit->point / 1.5f) * 1.5f;
    Object& base = Instantiate(Resources::Template("units/hero_base"), at, Quat(1, 0, 0, 0),
                               &Patron::Instance()->GetObject());
    Instantiate(HeroDataRef{Name(tier)}.Get().Hero(), &base);
    Step(2);
    heroes.push_back(base.GetComponent<HeroBase>());
    return *heroes.back();
  }

  /// A new copy at the front of the storage.
  Copy Give(const std::string& name) {
    auto copy = std::make_shared<ItemInstance>(Resources::Template("items/" + name));
    ItemController::DepositItem(copy);
    copies.push_back(copy);
    Step();
    return copy;
  }

  static Vec2 BodyOf(const HeroBase& hero) {
    return Pointer::ScreenOf(hero.GetObject().transform.Position() + Vec3(0, 1.3f, 0));
  }
  void ClickHero(const HeroBase& hero) {
    pointer.Click(BodyOf(hero));
    Step(30);  // the camera's glide
  }

  static Object* Find(const std::string& path) { return Scene::Active().Find(path); }
  static Object& InventoryTiles() {
    return *Find("Interface/Hud/Items/Inventory/Panel/View/Content");
  }
  static Object& HudTiles() { return *Find("Interface/HeroHUD/Items"); }
  /// Whether the inventory shows its line for when it holds nothing.
  static bool EmptyInventoryShown() {
    return Find("Interface/Hud/Items/Inventory/Panel/View/Empty")->ActiveSelf();
  }
  /// The centre of the tile showing `copy` under `row`; fails when none does.
  static Vec2 TileOf(Object& row, const Copy& copy) {
    for (Object* tile : row.Children()) {
      auto* display = tile->GetComponent<ItemDisplay>();
      if (display && display->item == copy) return Pointer::CentreOf(*tile);
    }
    ADD_FAILURE() << "no tile shows the copy under " << row.GetName();
    return Vec2(-100);
  }

  /// Lifts an inventory tile up out of the panel first, as a player does, then carries it to `to`
  /// and lets go there.
  void DragFromInventory(Vec2 from, Vec2 to) { DragFromInventory(pointer, from, to); }
  static void DragFromInventory(Pointer& by, Vec2 from, Vec2 to) {
    Vec2 lifted = from + Vec2(0, 3 * ItemDisplay::DragThreshold());
    by.Press(from);
    by.MoveTo(lifted);
    for (int i = 1; i <= 10; ++i) by.MoveTo(lifted + (to - lifted) * (i / 10.0f));
    by.Release(to);
  }

  static float Gold() { return DVResource::GetOrDefault(Patron::HM(), Name("gold")); }
  static void SetGold(float gold) {
    OChangeResource::Do(Context::Make(nullptr, Patron::HM()), Name("gold"), gold - Gold());
  }

  /// Each copy given is in exactly one place: the storage or one hero's list, and the inventory's
  /// tiles follow the storage one for one.
  void ExpectEachCopyInOnePlace(const std::vector<Copy>& gone = {}) {
    const auto& stored = ItemController::ItemsInStorage();
    for (const Copy& copy : copies) {
      int places = stored.Contains(copy) ? 1 : 0;
      for (HeroBase* hero : heroes) places += hero->Items().Contains(copy) ? 1 : 0;
      bool isGone = std::find(gone.begin(), gone.end(), copy) != gone.end();
      EXPECT_EQ(places, isGone ? 0 : 1) << copy->ItemTemplate().Name();
    }
    Object& tiles = InventoryTiles();
    ASSERT_EQ(tiles.Children().size(), stored.Count());
    for (size_t i = 0; i < stored.Count(); ++i) {
      EXPECT_EQ(tiles.Child(i)->GetComponent<ItemDisplay>()->item, stored[i]) << i;
    }
  }

  Pointer pointer;
  std::vector<HeroBase*> heroes;
  std::vector<Copy> copies;
};

}  // namespace tamsel::testing
