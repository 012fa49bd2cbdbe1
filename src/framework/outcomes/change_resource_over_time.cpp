/*
 * Runs a resource change on a repeating timer. WatchProperties feeds the live fields into the
 * current resource and interval, ChangeIV restarts through Do when that pair differs from the one
 * last started, and ReverseChange stops the run. Do gathers what a tick needs into one shared
 * Ticking, which the returned handle owns and the timer sees only weakly. The amount and the
 * multiplier are passed on as live sources, so they take no part in the restart test.
 */
#include "framework/outcomes/change_resource_over_time.h"

#include <algorithm>
#include <cmath>

#include "framework/extensions.h"
#include "framework/outcomes/change_resource.h"
#include "framework/required.h"
#include "platform/core/math.h"
#include "platform/scene/schedule.h"

namespace tamsel {
namespace {

/// What one ticking holds for its whole run.
struct Ticking {
  ContextPtr context;
  Name resource;
  CategorySetPtr categories;
  // Fixed when the run starts: a member given another parent later is still told through its old
  // chain until a restart.
  ResourceWalk walk;
  // The amount before modifiers, kept for the notices; perTick holds what is really applied.
  std::shared_ptr<const ReadOnlyReactive<float>> requested;
  Share<std::shared_ptr<const ReadOnlyReactive<float>>> perTick;
  Share<FloatValue> value;
  Share<AnyValue> maximum;

  // Dereferences the context, so Do must check it first. The sources and shares are filled in
  // afterwards, before the timer is set up.
  Ticking(const ContextPtr& context, Name resource)
      : context(context),
        resource(resource),
        categories(CombinedCategories(context->src.get(), context->dest.get())),
        walk(context->src, context->dest) {}

  void Tick() {
    float change = perTick.obj->Value();
    float old = value.obj->Value();
    float next = std::max(0.0f, change + old);
    // Read at each tick, so a maximum that changes during the run counts from the next one.
    float cap = maximum.obj->Value().Or(0.0f);
    if (cap > Epsilon) next = std::min(cap, next);
    // Skips this tick's notice but leaves the timer running. From 5 with -8 per tick, the first
    // tick stores 0 and later ones end here until something refills the resource.
    if (std::fabs(old - next) <= Epsilon) return;
    value.obj->SetAndForce(next);
    ResourceChangeArgs args;
    args.isOverTime = true;
    args.changeRequested = requested->Value();
    args.changeAmount = change;
    args.prevValue = old;
    args.resourceValue = next;
    args.categories = categories;
    walk.Notify(resource, context, args);
  }
};

}  // namespace

Disposable ChangeResourceOverTime::Do(
    const ContextPtr& context, Name resource,
    std::shared_ptr<const ReadOnlyReactive<float>> amountPerTick, float tickInterval,
    std::shared_ptr<const ReadOnlyReactive<float>> outgoingMultiplier, bool) {
  if (!context || !context->dest)
    throw ArgumentMissingError("An over-time change needs a destination.");
  if (!amountPerTick) throw ArgumentMissingError("An over-time change needs an amount per tick.");
  auto ticking = std::make_shared<Ticking>(context, resource);
  ticking->requested = amountPerTick;
  // Moves amountPerTick away, so requested has to take its copy first.
  ticking->perTick =
      required::DamageOverTime(std::move(amountPerTick), resource, context, outgoingMultiplier);
  ticking->value = context->dest->Resources().Get(resource);
  ticking->maximum = context->dest->Meta().Get(OChangeResource::MaxKey(resource));

  DisposableBag bag;
  std::weak_ptr<Ticking> weak = ticking;
  bag.Add(Scheduler::Get().Interval(tickInterval, [weak] {
    // The lock keeps the Ticking and the walk in progress alive if a callback disposes the handle
    // during the tick.
    if (auto held = weak.lock()) held->Tick();
  }));
  // Releases the shares, in the order they were taken, once the timer has stopped.
  bag.Add(Disposable([ticking] {
    ticking->perTick.Dispose();
    ticking->value.Dispose();
    ticking->maximum.Dispose();
  }));
  return std::move(bag).ToDisposable();
}

void ChangeResourceOverTime::WatchProperties() {
  _toDispose = DisposableBag();
  _toDispose.Add(Extensions::SubscribeAndDo(*Source(resource_Propunsafe, resource_DPropunsafe),
                                            [this](const Name& value) {
                                              _curResource = value;
                                              // Until _ready is set, a value is only stored; the
                                              // ChangeIV call at the end then starts one run with
                                              // both values known.
                                              if (_ready) ChangeIV();
                                            }));
  _amountPerTick = Source(amountPerTick_Propunsafe, amountPerTick_DPropunsafe);
  _toDispose.Add(Extensions::SubscribeAndDo(
      *Source(tickInterval_Propunsafe, tickInterval_DPropunsafe), [this](const float& value) {
        _curTickInterval = value;
        if (_ready) ChangeIV();
      }));
  _outgoingMultiplier = Source(outgoingMultiplier_Propunsafe, outgoingMultiplier_DPropunsafe);
  _ready = true;
  ChangeIV();
}

void ChangeResourceOverTime::ChangeIV() {
  std::pair<Name, float> wanted(_curResource, _curTickInterval);
  // An unchanged pair leaves the running timer alone, so the time already waited for the next tick
  // is not lost.
  if (_prev && *_prev == wanted) return;
  ReverseChange();
  if (!_curResource.Empty()) {
    _changeResourceDisp =
        Do(_ctx, _curResource, _amountPerTick, _curTickInterval, _outgoingMultiplier);
  }
  // Recorded for an empty resource too, though nothing ticks then. If Do throws, this is not
  // reached and _prev stays empty, so the next ChangeIV tries again.
  _prev = wanted;
}

void ChangeResourceOverTime::ReverseChange() {
  // _prev doubles as the mark that a start was recorded, which makes a second call do nothing.
  if (!_prev) return;
  _changeResourceDisp.Dispose();
  _prev.reset();
}

void ChangeResourceOverTime::Describe(Type<ChangeResourceOverTime>& type) {
  using C = ChangeResourceOverTime;
  type.Field("dest_Unsafe", &C::dest_Unsafe)
      .Field("dest_DUnsafe", &C::dest_DUnsafe)
      .Field("resource_Propunsafe", &C::resource_Propunsafe)
      .Field("resource_DPropunsafe", &C::resource_DPropunsafe)
      .Field("amountPerTick_Propunsafe", &C::amountPerTick_Propunsafe)
      .Field("amountPerTick_DPropunsafe", &C::amountPerTick_DPropunsafe)
      .Field("tickInterval_Propunsafe", &C::tickInterval_Propunsafe)
      .Field("tickInterval_DPropunsafe", &C::tickInterval_DPropunsafe)
      .Field("outgoingMultiplier_Propunsafe", &C::outgoingMultiplier_Propunsafe)
      .Field("outgoingMultiplier_DPropunsafe", &C::outgoingMultiplier_DPropunsafe)
      .Field("tickImmediately", &C::tickImmediately)
      .Field("tickImmediately_D", &C::tickImmediately_D);
}

}  // namespace tamsel
