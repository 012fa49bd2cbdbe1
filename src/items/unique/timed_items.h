#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/duration.h"
#include "items/model/item.h"
#include "platform/core/disposable.h"
#include "platform/scene/ref.h"

namespace tamsel {

class EHMSelf;
class Trigger;

/// What the items that act on a timer while carried share. The template carries a member of its
/// own under the carrier's, a self event that holds while the item may act, and a trigger paced by
/// a cooldown. The cooldown belongs to the owned copy, so it keeps running while the copy is
/// stored or moved, and a copy whose cooldown ran out meanwhile acts as soon as it is carried
/// again.
class SelfTimer {
 public:
  /// The item's work at each firing, with the trigger's context.
  using Handler = std::function<void(const ContextPtr&)>;
  /// Makes the cooldown of a copy that has none yet.
  using MakeCooldown = std::function<DurationPtr()>;

  /// The copy's cooldown, made on first use.
  static DurationPtr GetCooldown(ItemInstance& copy, const MakeCooldown& make);
  /// A cooldown of `seconds` of game time that the item member's cooldown rate shortens.
  static MakeCooldown Seconds(float seconds);

  void Created(Item& item);
  void FirstFrame(Item& item, Handler handler, const MakeCooldown& make);
  void Enabled();
  void Disabled();

  /// Source the item's member, destination the carrier's.
  const ContextPtr& Ctx() const { return _ctx; }

 private:
  bool _started = false;
  Ref<EHMSelf> _event;
  Ref<Trigger> _trigger;
  ContextPtr _ctx;
  Handler _handler;
  Disposable _onTrigger;
};

/// An item that acts on its `SelfTimer`: `Self` gives `Act`, its work at each firing, and
/// `Cooldown()`, the cooldown of a copy that has none yet.
template <class Self>
class TimedItem : public Item {
 public:
  void Created() override { _timer.Created(*this); }
  void FirstFrame() override {
    Ref<Self> self(static_cast<Self*>(this));
    _timer.FirstFrame(
        *this,
        [self](const ContextPtr& context) {
          if (Self* item = self.Get()) item->Act(context);
        },
        Self::Cooldown());
  }
  void Enabled() override { _timer.Enabled(); }
  void Disabled() override { _timer.Disabled(); }

 protected:
  SelfTimer _timer;
};

/// Earns the Patron gold over time.
class ItemMiningPick final : public TimedItem<ItemMiningPick> {
 public:
  static constexpr float CooldownSeconds = 10, GoldMined = 3;
  std::string Key() const override { return "item_miningPick"; }
  std::string Description() const override;
  int UnavailableAfterWaveNumber() const override { return 48; }
  int RarityTier() const override { return 1; }
  static SelfTimer::MakeCooldown Cooldown() { return SelfTimer::Seconds(CooldownSeconds); }
  void Act(const ContextPtr& context);
  static void Describe(tamsel::Type<ItemMiningPick>& type);
};

/// Gives its carrier experience over time, through the carrier's experience modifiers.
class ItemSagesHandbook final : public TimedItem<ItemSagesHandbook> {
 public:
  static constexpr float CDSeconds = 10, XPGained = 1;
  std::string Key() const override { return "item_sagesHandbook"; }
  std::string Description() const override;
  int UnavailableAfterWaveNumber() const override { return 72; }
  int RarityTier() const override { return 1; }
  static SelfTimer::MakeCooldown Cooldown() { return SelfTimer::Seconds(CDSeconds); }
  void Act(const ContextPtr& context);
  static void Describe(tamsel::Type<ItemSagesHandbook>& type);
};

/// Puts a new item into storage every few wave starts, at once when first carried.
class ItemRabbitsFoot final : public TimedItem<ItemRabbitsFoot> {
 public:
  static constexpr int CooldownWaves = 5;
  std::string Key() const override { return "item_rabbitsFoot"; }
  std::string Description() const override;
  int UnavailableAfterWaveNumber() const override { return 72; }
  int RarityTier() const override { return 3; }
  static SelfTimer::MakeCooldown Cooldown();
  void Act(const ContextPtr& context);
  static void Describe(tamsel::Type<ItemRabbitsFoot>& type);
};

}  // namespace tamsel
