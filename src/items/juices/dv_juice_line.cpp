/*
 * Computes what one effect line of a juice currently gives a drinker, as the product of three live
 * inputs: stack count, level-based amount and the Patron's scale. A plain read builds the same
 * reactive share as a live one and takes its value once. That share carries the result, the
 * subscriptions that refresh it and the shares of its sources, so they last as long as it does.
 */
#include "items/juices/dv_juice_line.h"

#include <cmath>
#include <string>

#include "framework/extensions.h"
#include "framework/hierarchy/dv_commons.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/member_meta.h"
#include "game/patron/patron.h"
#include "platform/core/error.h"
#include "platform/data/type.h"

namespace tamsel {
namespace {

const Name kEffectiveness("juiceEffectiveness%");
// The line that gives the effectiveness itself: scaling it by its own total would feed it back.
constexpr const char* kEffectivenessLine = "effect_juiceEffectiveness%_global";
// Population places come whole: a scaled meal gives the places it fully pays for.
constexpr const char* kPopulationLine = "effect_maxPop";

}  // namespace

const StackingJuice& DVJuiceLine::Juice() const {
  // The reference may be unset, so the check comes before the dereference.
  const StackingJuice* found = juice.Get();
  if (!found) throw ArgumentMissingError("DVJuiceLine names no juice.");
  return *found;
}

JuiceLine DVJuiceLine::Line() const {
  std::vector<JuiceLine> lines = Juice().Lines();
  if (line < 0 || static_cast<size_t>(line) >= lines.size())
    throw ArgumentError(Juice().Key() + " has no effect line " + std::to_string(line));
  return lines[static_cast<size_t>(line)];
}

float DVJuiceLine::_Get(const ContextPtr& context) {
  // The named local keeps the share and its sources alive until the value has been read.
  ReactiveShare<float> share = _GetReactive(context);
  return share.obj->Value();
}

ReactiveShare<float> DVJuiceLine::_GetReactive(const ContextPtr& context) {
  const MemberPtr& drinker = context ? context->dest : nullptr;
  JuiceLine amounts = Line();
  ReactiveShare<int> count = member_meta::Watch<int>(drinker, Name(Juice().Key()));
  ReactiveShare<float> amount =
      DVCommons::LevelBasedValue(drinker, amounts.base, amounts.perLevel.value_or(0));
  // The constant 1 stays in place for the effectiveness line and when there is no Patron.
  ReactiveShare<float> scale = live::Snapshot<float>(1);
  if (std::string(amounts.formatKey) != kEffectivenessLine && Patron::HM()) {
    Share<FloatValue> effectiveness = Patron::HM()->Ivs().GetReactive(kEffectiveness);
    scale = ReactiveShare<float>(effectiveness.obj);
    // The scale takes over the Patron's share, so that the watched value lives as long as the
    // scale does.
    scale.ExtraDisposables().Add(std::move(effectiveness).ToDisposable());
  }

  struct Inputs {
    std::shared_ptr<const ReadOnlyReactive<int>> count;
    std::shared_ptr<const ReadOnlyReactive<float>> amount, scale;
    bool whole;
    // Three drinks of 0.05 at scale 1.2 give 0.18, while a whole line of 1 x 1 x 1.2 gives 1.
    float Value() const {
      float value = static_cast<float>(count->Value()) * amount->Value() * scale->Value();
      // The small allowance keeps 4 x 5 x 1.2 at 24 when the product lands a hair below it.
      return whole ? std::floor(value + 1e-4f) : value;
    }
  };
  bool whole = std::string(amounts.formatKey) == kPopulationLine;
  auto inputs = std::make_shared<Inputs>(Inputs{count.obj, amount.obj, scale.obj, whole});
  auto result = std::make_shared<ReactiveValue<float>>(inputs->Value());
  ReactiveShare<float> share(result);
  // The callbacks hold the result weakly, so a subscription does not keep it alive; once it is
  // gone, the update does nothing.
  std::weak_ptr<ReactiveValue<float>> weak = result;
  auto update = [weak, inputs] {
    if (auto target = weak.lock()) Extensions::SetIfDifferent(target.get(), inputs->Value());
  };
  share.ExtraDisposables().Add(count.obj->SubscribeChanges([update](const int&) { update(); }));
  share.ExtraDisposables().Add(amount.obj->SubscribeChanges([update](const float&) { update(); }));
  share.ExtraDisposables().Add(scale.obj->SubscribeChanges([update](const float&) { update(); }));
  // The sources move last, since the subscriptions above still read their obj pointers.
  share.ExtraDisposables().Add(std::move(count).ToDisposable());
  share.ExtraDisposables().Add(std::move(amount).ToDisposable());
  share.ExtraDisposables().Add(std::move(scale).ToDisposable());
  return share;
}

void DVJuiceLine::Describe(Type<DVJuiceLine>& type) {
  type.Base<DynamicValueReactive<float>>();
  type.Field("juice", &DVJuiceLine::juice).Field("line", &DVJuiceLine::line);
}

}  // namespace tamsel
