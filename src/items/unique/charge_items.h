#pragma once

#include <memory>
#include <string>

#include "items/model/item.h"
#include "platform/core/disposable.h"
#include "platform/reactive/reactive_value.h"
#include "platform/scene/ref.h"

namespace tamsel {

class ItemInstance;
class Text;

/// The label of a charge item's extra panel: keeps its text at the copy's charge count and what
/// the charges give now, until the panel goes.
class ChargesLabel final : public Component {
 public:
  /// Follows `charges`, showing `perCharge` times the count through `formatKey`.
  void Follow(const std::shared_ptr<ReactiveValue<int>>& charges, const char* formatKey,
              float perCharge);
  void Destroyed() override { _follow.Dispose(); }
  static void Describe(tamsel::Type<ChargesLabel>& type);

 private:
  Disposable _follow;
};

/// What every charge item does, kept beside the item rather than in a base class so that each
/// item class stays a direct kind of `Item`. Each kill credited to the carrier adds a charge to the
/// owned copy, up to `MaxCharges`; while the spawned copy is enabled the carrier has one modifier
/// of charges times the amount per charge. The charges live on the owned copy, so they follow it
/// from hero to hero and wait in storage.
class ChargeEffect {
 public:
  static constexpr int MaxCharges = 400;
  using Charges = std::shared_ptr<ReactiveValue<int>>;

  /// The modifier an item gives, and its amount per charge.
  struct Kind {
    const char* key;
    const char* category;  // none for the general entry
    const char* resource;  // none for a stat that is not a resource change
    float perCharge;
  };

  /// The copy's charge count, made at 0 on first use.
  static Charges GetNumCharges(ItemInstance& copy);
  /// The description of an item with `perCharge` per charge and the cap.
  static std::string Description(const char* descriptionKey, float perCharge);
  /// Sets a spawned panel's label to follow the copy's charges.
  static void PreparePanel(Object& panel, const ItemInstance& copy, const char* formatKey,
                           float perCharge);

  void FirstFrame(const Item& item, const Kind& kind);
  void Enabled();
  void Disabled();

 private:
  void AddCharge();

  bool _started = false;
  Kind _kind{};
  MemberPtr _heroHM;
  Ref<HeroBase> _heroBase;
  Charges _charges;
  /// Charges times the amount per charge, kept current.
  std::shared_ptr<ReactiveValue<float>> _iv;
  Disposable _follow;
  Disposable _kills;
  bool _applied = false;
};

// The charge items: rarity 3 from wave 12 on, each with one modifier that grows with its charges.

class ItemCauldronOfSouls final : public Item {
 public:
  static constexpr int MaxCharges = ChargeEffect::MaxCharges;
  static constexpr float SpellDmgPct = 0.005f;
  std::string Key() const override { return "item_cauldronOfSouls"; }
  std::string Description() const override;
  int RarityTier() const override { return 3; }
  int AvailableAtWaveNumber() const override { return 12; }
  void PrepareCustomDescription(Object& panel, const ItemInstance& copy) const override {
    ChargeEffect::PreparePanel(panel, copy, "effect_o_spellDmg%", SpellDmgPct);
  }
  void FirstFrame() override;
  void Enabled() override { _effect.Enabled(); }
  void Disabled() override { _effect.Disabled(); }
  static void Describe(tamsel::Type<ItemCauldronOfSouls>& type);

 private:
  ChargeEffect _effect;
};

class ItemHelmOfAwe final : public Item {
 public:
  static constexpr int MaxCharges = ChargeEffect::MaxCharges;
  static constexpr float SpellCritDmgPct = 0.005f;
  std::string Key() const override { return "item_helmOfAwe"; }
  std::string Description() const override;
  int RarityTier() const override { return 3; }
  int AvailableAtWaveNumber() const override { return 12; }
  void PrepareCustomDescription(Object& panel, const ItemInstance& copy) const override {
    ChargeEffect::PreparePanel(panel, copy, "effect_spellCritDmg%", SpellCritDmgPct);
  }
  void FirstFrame() override;
  void Enabled() override { _effect.Enabled(); }
  void Disabled() override { _effect.Disabled(); }
  static void Describe(tamsel::Type<ItemHelmOfAwe>& type);

 private:
  ChargeEffect _effect;
};

class ItemSpearOfDestiny final : public Item {
 public:
  static constexpr int MaxCharges = ChargeEffect::MaxCharges;
  static constexpr float PhysCritDmgPct = 0.005f;
  std::string Key() const override { return "item_spearOfDestiny"; }
  std::string Description() const override;
  int RarityTier() const override { return 3; }
  int AvailableAtWaveNumber() const override { return 12; }
  void PrepareCustomDescription(Object& panel, const ItemInstance& copy) const override {
    ChargeEffect::PreparePanel(panel, copy, "effect_physCritDmg%", PhysCritDmgPct);
  }
  void FirstFrame() override;
  void Enabled() override { _effect.Enabled(); }
  void Disabled() override { _effect.Disabled(); }
  static void Describe(tamsel::Type<ItemSpearOfDestiny>& type);

 private:
  ChargeEffect _effect;
};

class ItemSpiritVessel final : public Item {
 public:
  static constexpr int MaxCharges = ChargeEffect::MaxCharges;
  /// Damage is a negative life change, so each charge adds 5 to the carrier's physical hits.
  static constexpr float PhysDmgBonus = -5;
  std::string Key() const override { return "item_spiritVessel"; }
  std::string Description() const override;
  int RarityTier() const override { return 3; }
  int AvailableAtWaveNumber() const override { return 12; }
  void PrepareCustomDescription(Object& panel, const ItemInstance& copy) const override {
    ChargeEffect::PreparePanel(panel, copy, "effect_o_physDmg+", PhysDmgBonus);
  }
  void FirstFrame() override;
  void Enabled() override { _effect.Enabled(); }
  void Disabled() override { _effect.Disabled(); }
  static void Describe(tamsel::Type<ItemSpiritVessel>& type);

 private:
  ChargeEffect _effect;
};

class ItemTarnhelm final : public Item {
 public:
  static constexpr int MaxCharges = ChargeEffect::MaxCharges;
  static constexpr float ItemQualityPct = 0.004f;
  std::string Key() const override { return "item_tarnhelm"; }
  std::string Description() const override;
  int RarityTier() const override { return 3; }
  int AvailableAtWaveNumber() const override { return 12; }
  void PrepareCustomDescription(Object& panel, const ItemInstance& copy) const override {
    ChargeEffect::PreparePanel(panel, copy, "effect_itemQuality%", ItemQualityPct);
  }
  void FirstFrame() override;
  void Enabled() override { _effect.Enabled(); }
  void Disabled() override { _effect.Disabled(); }
  static void Describe(tamsel::Type<ItemTarnhelm>& type);

 private:
  ChargeEffect _effect;
};

}  // namespace tamsel
