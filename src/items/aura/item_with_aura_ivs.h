#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/context.h"
#include "game/units/hero_monster.h"
#include "items/model/item.h"
#include "platform/core/disposable.h"
#include "platform/scene/ref.h"

namespace tamsel {

class EHMAura;
class SphereCollider;
class Trigger;

/// An item whose stat modifiers go to the units of its target kind around its carrier, the
/// carrier included when it is of that kind. Its template carries a member host of its own, an
/// aura event, a sphere collider and a trigger; the item sets them up. The sphere's radius is
/// `Radius` times the range ("distance%") the item's member sees, kept current; per-level amounts
/// follow the carrier's level, whoever receives them.
class ItemWithAuraIVs : public Item {
 public:
  /// The aura's radius before range bonuses; descriptions show this one.
  virtual float Radius() const = 0;
  virtual HeroMonster::Type Targets() const = 0;
  /// The key of the aura's effects; auras of one key reaching one unit give it one effect.
  virtual std::string AuraKey() const { return {}; }
  virtual std::vector<LabelPath> Labels() const { return {}; }
  /// The categories of the item's own member; none by default.
  virtual CategorySetPtr Categories() const { return nullptr; }

  /// The modifiers, built once; for descriptions.
  const IVs& GetIVs() const;
  /// The radius line for the target kind, then the modifiers' lines.
  std::string Description() const override;

  /// Called for every effect the aura places: puts a fresh set of the modifiers on the unit it
  /// reached while the effect plays, and takes them off when it pauses or ends.
  void PrepareAuraTemp(const ContextPtr& context);

  void Created() override;
  void FirstFrame() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

  static void Describe(tamsel::Type<ItemWithAuraIVs>& type);

 protected:
  /// A new list of the modifiers each unit receives; every unit reached gets a list of its own.
  virtual IVs _IVs() const = 0;

  /// One modifier as the item tables write it; aura modifiers carry no penalty.
  static std::shared_ptr<DisposableIV> Iv(const char* key, float amountBase,
                                          std::optional<float> amountPL, const char* descriptionKey,
                                          const char* category = nullptr,
                                          const char* resource = nullptr);

 private:
  using Handles = std::vector<Disposable>;

  void SetAuraEnabled(bool enabled);
  void Forget(const std::shared_ptr<Handles>& handles);

  mutable IVs _ivs;
  bool _started = false;
  Ref<EHMAura> _aura;
  Ref<SphereCollider> _collider;
  Ref<Trigger> _trigger;
  MemberPtr _hm;
  /// One list of applied modifiers for each unit that receives them now.
  std::vector<std::shared_ptr<Handles>> _disps;
  Disposable _onTrigger;
  DisposableBag _rangeWatch;
};

}  // namespace tamsel
