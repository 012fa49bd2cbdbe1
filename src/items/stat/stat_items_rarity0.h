#pragma once

#include <string>

#include "items/model/item.h"

namespace tamsel {

// The common stat items. Each states its amounts as properties and builds its modifiers from
// them; the wave window, rarity and weight are overridden only where they differ from an item's.

class ItemAmuletOfGreed final : public ItemWithIVs {
 public:
  static constexpr float GoldPctBase = 0.15f, GoldPctPL = 0.003f;
  std::string Key() const override { return "item_amuletOfGreed"; }
  int AvailableAtWaveNumber() const override { return 12; }
  int UnavailableAfterWaveNumber() const override { return 60; }
  static void Describe(tamsel::Type<ItemAmuletOfGreed>& type);

 protected:
  IVs _IVs() const override;
};

class ItemRustySword final : public ItemWithIVs {
 public:
  static constexpr float PhysDmgBonus = -10;
  std::string Key() const override { return "item_rustySword"; }
  int UnavailableAfterWaveNumber() const override { return 30; }
  static void Describe(tamsel::Type<ItemRustySword>& type);

 protected:
  IVs _IVs() const override;
};

}  // namespace tamsel
