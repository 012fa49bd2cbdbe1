#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/hm_attached.h"
#include "framework/outcomes/outcome.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/callbacks.h"
#include "platform/data/type.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Template;

/// The seven moments of a temporary effect. `play` and `pause` put the effect on and take it off;
/// the others mark its start, refreshes and end.
class HMTempOutcomes final : public Shared {
 public:
  OutcomePtr beforeStart, play, afterStart, refreshed, beforeStop, pause, afterStop;

  static void Describe(Type<HMTempOutcomes>& type);
};
using HMTempOutcomesPtr = std::shared_ptr<HMTempOutcomes>;

/// One effect that a source puts on a destination for a while: a child of the source, attached to
/// the destination. Effects of one (destination, key) stack: a new one either refreshes the one on
/// top or, when asked to override, goes on top of it; only the top one plays, and the one below
/// takes over when it ends.
class HMTemp final : public HMAttached {
 public:
  using ConditionFunc = std::function<ReactiveShare<bool>(const MemberPtr&)>;
  /// Told of each new instance: the effect, the instance's member (or none) and the instance.
  using Instantiated =
      std::function<void(const std::shared_ptr<HMTemp>&, const MemberPtr&, Object&)>;

  struct Options {
    DurationPtr duration = nullptr;
    Name key = {};  // none takes no part in stacking
    std::vector<LabelPath> labels = {};
    bool overrideCurrent = false;
    CategorySetPtr categories = nullptr;  // none: the source's own set
    ConditionFunc conditionFunc = nullptr;
    /// When set, computes the labels in place of `labels`, once a new effect applies them.
    std::function<std::vector<LabelPath>()> labelsFunc = nullptr;
  };

  /// The effect of `context.src` on `context.dest`: a new one, the refreshed one already on top,
  /// or none (no source, no live destination, or a condition false at once).
  static std::shared_ptr<HMTemp> Create(const ContextPtr& context, HMTempOutcomesPtr outcomes,
                                        Options options);
  /// An effect shown by an instance of `gameObject` (stored inactive) under the destination's
  /// object, made when it plays and removed when it pauses; an effect on top takes the instance
  /// over.
  static std::shared_ptr<HMTemp> CreateGameObject(const ContextPtr& context,
                                                  const Template& gameObject, Options options,
                                                  bool dontPassCategories = false,
                                                  Instantiated instantiated = nullptr);

  Callbacks<> onBeforeStart, onPlay, onAfterStart, onRefreshed, onBeforeStop, onPause, onAfterStop;

  Name Key;
  std::shared_ptr<HMTemp> OverriddenBy;
  std::shared_ptr<HMTemp> Overrides;

  const DurationPtr& GetDuration() const { return _duration; }
  /// On a started effect, a different duration takes over the watch.
  void SetDuration(DurationPtr duration);
  bool Playing() const { return _playing; }
  bool Started() const { return _hasStarted; }
  Object* ManagedGameObject() const { return _managedGameObject.Get(); }

  bool ReceiveEventsFromHMBehaviour() const override { return true; }
  bool HasIVs() const override { return false; }
  bool HasResources() const override { return false; }
  void HostEnabled() override;
  void HostDisabled() override;
  void Destroy() override;

  /// Forgets every stack; run at scene unload.
  static void ClearActiveTemps();

 private:
  void Start();
  void SetPlaying(bool playing);
  void Do(const OutcomePtr& outcome);
  const ContextPtr& Ctx();
  void WatchDuration();
  std::shared_ptr<HMTemp> SelfTemp() { return std::static_pointer_cast<HMTemp>(Self()); }

  HMTempOutcomesPtr _lifecycle;
  ContextPtr _ctx;
  bool _hasStarted = false, _hasStopped = false, _playing = false;
  DurationPtr _duration;
  Disposable _durationDisp;
  ReactiveShare<bool> _condition;
  Ref<Object> _managedGameObject;
};

}  // namespace tamsel
