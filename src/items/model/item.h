#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/hierarchy/disposable_iv.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/disposable.h"
#include "platform/data/template.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace tamsel {

template <class T>
class Type;
class HeroBase;
class ItemInstance;

/// Every item of the game: the component on an item template. The pools and the interface read
/// the template; while a hero carries an owned copy, the template is spawned under the hero's base
/// and that spawned copy does the item's work.
class Item : public Component {
 public:
  using IVs = std::vector<std::shared_ptr<DisposableIV>>;

  Sprite icon;
  /// An extra description panel for an owned copy; none for most items.
  TemplateRef _customDescription;
  /// On a spawned copy, the owned copy it embodies; none on a template.
  std::weak_ptr<ItemInstance> instance;

  /// "item_" and the class name without its leading "Item", first letter lower-cased: the name's
  /// text key, and for a juice the meta key of its stack count.
  virtual std::string Key() const = 0;
  /// The translated name.
  virtual std::string Name() const;
  virtual std::string Description() const { return {}; }
  /// The wave whose start takes the item out of its pool; -1 for never.
  virtual int UnavailableAfterWaveNumber() const { return -1; }
  /// The wave whose start puts the item into its pool.
  virtual int AvailableAtWaveNumber() const { return 1; }
  /// 0 to 4; indexes the sell amounts, the pools and the frames.
  virtual int RarityTier() const { return 0; }
  /// The item's weight in its pool; a weight of 0 is never drawn while others have weight.
  virtual float Weight() const { return 1; }
  virtual float SellAmount() const;
  virtual const Template* CustomDescription(const ItemInstance& copy) const;
  virtual void PrepareCustomDescription(Object& panel, const ItemInstance& copy) const {}

  /// The hero base carrying the owned copy, or none when stored (or on a template).
  HeroBase* Carrier() const;
  /// The carrier's member, or none.
  MemberPtr HM() const;

  static void Describe(tamsel::Type<Item>& type);
};

/// An item whose whole effect is a fixed list of stat modifiers on its carrier, applied while its
/// spawned copy is enabled. The per-level part of a modifier follows the carrier's level.
class ItemWithIVs : public Item {
 public:
  /// The modifiers, built once; for descriptions.
  const IVs& GetIVs() const;
  /// The modifiers' lines, one a line.
  std::string Description() const override;

  void FirstFrame() override;
  void Enabled() override;
  void Disabled() override;

  static void Describe(tamsel::Type<ItemWithIVs>& type);

 protected:
  /// A new list of the item's modifiers, in order. Each application uses a list of its own, since
  /// a modifier keeps the state of its one application.
  virtual IVs _IVs() const = 0;

  /// One modifier as the item tables write it: damage is a negative life change.
  static std::shared_ptr<DisposableIV> Iv(const char* key, float amountBase,
                                          std::optional<float> amountPL, const char* descriptionKey,
                                          const char* category = nullptr,
                                          const char* resource = nullptr, bool penalty = false);

 private:
  void Apply();

  mutable IVs _ivs;
  bool _started = false;
  MemberPtr _hm;
  std::vector<Disposable> _ivDisposables;
};

}  // namespace tamsel
