#pragma once

// A run with the item controller holding every stat and aura item of the data, heroes of a test
// type to carry them, and reads of the stats the items give.

#include <memory>
#include <string>
#include <vector>

#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero_base.h"
#include "items/aura/item_with_aura_ivs.h"
#include "items/economy/item_controller.h"
#include "items/model/item.h"
#include "items/model/item_instance.h"
#include "platform/data/resources.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {

class ItemsTest : public UnitTest {
 protected:
  void SetUp() override {
    BuildRun(500);
    controller->buffDebuffGenericPrefab = TemplateRef{Name("effects/buff_debuff_generic")};
    scene().BeginBuild();
    auto& shop = scene().CreateObject("Items").AddComponent<ItemController>();
    for (const std::string& name : ItemTemplates())
      shop.pendingItems.push_back(TemplateRef{Name(name)});
    scene().EndBuild();
    Step();
  }

  /// The names of the data's stat and aura item templates, stat items first.
  static std::vector<std::string> ItemTemplates() {
    std::vector<std::string> names;
    for (const char* folder : {"items/stat/", "items/aura/"}) {
      for (const auto& [name, doc] : Resources::Active().GetPack().Templates()) {
        if (name.rfind(folder, 0) != 0) continue;
        if (Resources::Template(name).GetComponent<Item>()) names.push_back(name);
      }
    }
    return names;
  }
  static const Item& ItemOf(const std::string& name) {
    return *Resources::Template(name).GetComponent<Item>();
  }
  /// The modifiers an item template describes.
  static const Item::IVs& IVsOf(const Item& item) {
    if (auto* aura = dynamic_cast<const ItemWithAuraIVs*>(&item)) return aura->GetIVs();
    return dynamic_cast<const ItemWithIVs&>(item).GetIVs();
  }

  /// A hero of level `level` standing at `position`, past its first frame; its base.
  HeroBase& Hero(const Vec3& position = Vec3(0), int level = 0) {
    HeroBase& base = *AddHero(tiers.tiers[0], position).Base();
    Step();  // a new base works its level out from its experience at its first frame
    if (level) OSetMeta::Do(base.HM(), Name("level"), Any(level));
    return base;
  }
  static std::shared_ptr<ItemInstance> Equip(const std::string& name, HeroBase& hero) {
    auto copy = std::make_shared<ItemInstance>(Resources::Template(name));
    ItemController::DepositItem(copy);
    copy->AssignTo(&hero);
    return copy;
  }
  /// The stat a modifier of `iv`'s kind changes, as `hm` sees it.
  static float Stat(const MemberPtr& hm, const DisposableIV& iv) {
    auto categories = std::make_shared<CategorySet>(CategorySet{iv.category});
    return hm->Ivs().Get(iv.key, categories, iv.resource);
  }
  static float Stat(const MemberPtr& hm, const char* key, const char* category,
                    const char* resource = "") {
    auto categories = std::make_shared<CategorySet>(CategorySet{Name(category)});
    return hm->Ivs().Get(Name(key), categories, *resource ? Name(resource) : Name());
  }

  TierChain tiers;
};

}  // namespace tamsel::testing
