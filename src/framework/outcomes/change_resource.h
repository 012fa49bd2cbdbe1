#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/outcome.h"
#include "framework/outcomes/resource_change_args.h"
#include "platform/core/disposable.h"
#include "platform/core/name.h"

namespace tamsel {

/// The members told of a change, in order: the source and its ancestors, nearest first, then the
/// destination and its ancestors when it is another member; each member once, as first reached.
/// Built once for an over-time change and reused by every tick.
class ResourceWalk {
 public:
  ResourceWalk(const MemberPtr& source, const MemberPtr& dest);
  ResourceWalk(ResourceWalk&&) noexcept = default;
  ResourceWalk& operator=(ResourceWalk&&) noexcept = default;

  /// Tells every callback registered for `resource` on each member of the walk, looking the
  /// registry up afresh for each member. `change` is the context the notices derive from.
  void Notify(Name resource, const ContextPtr& change, const ResourceChangeArgs& args) const;

  size_t Size() const { return _count + _more.size(); }

 private:
  struct Stop {
    MemberPtr member;
    bool fromSource = false;
  };
  static constexpr size_t InlineStops = 12;  // chains are short; longer ones spill over

  void Enter(const MemberPtr& member, bool fromSource);
  const Stop& At(size_t i) const { return i < _count ? _inline[i] : _more[i - _count]; }

  Stop _inline[InlineStops];
  size_t _count = 0;
  std::vector<Stop> _more;
};

/// Changes a resource of the context's destination by a signed amount, through the source's
/// outgoing and the destination's incoming change modifiers, keeps it in [0, its calculated
/// maximum] and tells the subscribers on both members' ancestor chains. Every damage, heal, gain
/// and cost of the game goes through `Do`.
class OChangeResource final : public Outcome {
 public:
  Name resource;
  float amount = 0;
  DV<float> amount_D;

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OChangeResource>& type);

  /// The change after every modifier (before clamping), or nothing when the resource did not move.
  static std::optional<float> Do(const ContextPtr& context, Name resource, float amount,
                                 float outgoingMultiplier = 1, bool skipIvs = false);

  /// Registers `callback` for changes of `resource` whose walk reaches `hm`, until the handle is
  /// disposed. A handle from before a scene unload touches nothing registered after it.
  [[nodiscard]] static Disposable SubscribeCallback(
      Name resource, const MemberPtr& hm, std::function<void(const ContextPtr&)> callback);
  /// Forgets every registration; runs at each scene unload.
  static void ClearEventSubscriptionStatics();

  /// The meta key of a resource's calculated maximum, "maxCalculated_" and its name, made once.
  static Name MaxKey(Name resource);
};

}  // namespace tamsel
