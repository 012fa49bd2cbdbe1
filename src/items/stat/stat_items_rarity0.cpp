#include "items/stat/stat_items_rarity0.h"

#include "platform/data/type.h"

namespace tamsel {

Item::IVs ItemAmuletOfGreed::_IVs() const {
  return {Iv("i_change%", GoldPctBase, GoldPctPL, "effect_+i_gold%_+lvl", nullptr, "gold")};
}
void ItemAmuletOfGreed::Describe(tamsel::Type<ItemAmuletOfGreed>& type) {
  type.Base<ItemWithIVs>();
}

Item::IVs ItemRustySword::_IVs() const {
  return {Iv("o_change+", PhysDmgBonus, std::nullopt, "effect_o_physDmg+", "physical", "life")};
}
void ItemRustySword::Describe(tamsel::Type<ItemRustySword>& type) { type.Base<ItemWithIVs>(); }

}  // namespace tamsel
