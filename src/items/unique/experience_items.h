#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/hierarchy/context.h"
#include "framework/values/dynamic_value.h"
#include "items/model/item.h"
#include "platform/core/disposable.h"
#include "platform/data/template.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Event;
class SphereCollider;
class Trigger;

/// What the two items that move experience between heroes share: a member of its own under the
/// carrier's, a finder whose sphere is the item's range times the "distance%" the item's member
/// sees, a trigger on the finder paced by the owned copy's cooldown, and the carrier's switch that
/// turns the finder on and off. The finder never takes the carrier itself.
class ExperienceMover {
 public:
  /// Takes the template's finder, sphere and trigger and wires the trigger to the finder.
  void Created(Item& item, Event& finder);
  /// Gives the item's member its categories, keeps the sphere at `range` times the range stat,
  /// and hands the trigger the copy's cooldown of `seconds`.
  void FirstFrame(Item& item, float range, float seconds,
                  std::function<void(const ContextPtr&)> handler);
  void Enabled();
  void Disabled();
  void Destroyed() { _watches.Dispose(); }

  /// Keeps the finder on exactly while `on` holds.
  void SwitchFinderBy(ReactiveShare<bool> on);
  const MemberPtr& Own() const { return _own; }
  MemberPtr Carrier() const;
  float Radius() const;

 private:
  bool _started = false;
  Ref<Event> _finder;
  Ref<SphereCollider> _collider;
  Ref<Trigger> _trigger;
  MemberPtr _own;
  std::function<void(const ContextPtr&)> _handler;
  Disposable _onTrigger;
  DisposableBag _watches;
};

/// Passes experience from its carrier to the most experienced hero nearby that is below its level
/// cap, while the carrier has any.
class ItemMemoryLink final : public Item {
 public:
  static constexpr float CDSeconds = 15, XPTransferred = 10, Range = 21;
  /// A flash on the carrier at each transfer, and the mote that flies to the receiver.
  TemplateRef _particlePrefab;
  TemplateRef _projectilePrefab;

  std::string Key() const override { return "item_memoryLink"; }
  std::string Description() const override;
  int RarityTier() const override { return 1; }
  void Created() override;
  void FirstFrame() override;
  void Enabled() override { _mover.Enabled(); }
  void Disabled() override { _mover.Disabled(); }
  void Destroyed() override { _mover.Destroyed(); }
  void DoTransfer(const ContextPtr& context);
  static void Describe(tamsel::Type<ItemMemoryLink>& type);

 private:
  ExperienceMover _mover;
};

/// Draws experience from the heroes nearby into its carrier, evenly where they all have enough,
/// while the carrier is below its level cap.
class ItemThoughtExtractor final : public Item {
 public:
  static constexpr float CDSeconds = 15, XPStolen = 20, Range = 6;
  /// Spawned above the carrier's head at each draw; emits a mote for each point drawn.
  TemplateRef _particlePrefab;

  std::string Key() const override { return "item_thoughtExtractor"; }
  std::string Description() const override;
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 30; }
  void Created() override;
  void FirstFrame() override;
  void Enabled() override { _mover.Enabled(); }
  void Disabled() override { _mover.Disabled(); }
  void Destroyed() override { _mover.Destroyed(); }
  void DoSteal(const ContextPtr& context);
  static void Describe(tamsel::Type<ItemThoughtExtractor>& type);

 private:
  ExperienceMover _mover;
};

}  // namespace tamsel
