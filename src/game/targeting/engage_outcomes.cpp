/*
 * Holds two outcomes that make a hero react to a fight. One wraps two animator triggers as the
 * start and end steps of a temporary effect, and leaves the timing to that effect. The other reads
 * the latest context of an event and turns a transform part of the way toward its destination
 * member. Both return quietly when the context or target they need is absent.
 */
#include "game/targeting/engage_outcomes.h"

#include <functional>
#include <utility>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/math.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

const Name kAnimator("animator");
const Name kEngage("engage"), kDisengage("disengage");

/// A lifecycle step made in code.
class OCall final : public Outcome {
 public:
  explicit OCall(std::function<void()> call) : _call(std::move(call)) {}
  void DoOutcome(const ContextPtr&) override { _call(); }

 private:
  std::function<void()> _call;
};

}  // namespace

void OHeroEngage::DoOutcome(const ContextPtr& context) {
  if (!context || !context->src) return;
  const MemberPtr& src = context->src;
  MemberPtr hero = src->HierarchyParent();
  // Without a parent or a published animator this is an empty reference: the effect still runs,
  // but its triggers do nothing.
  Ref<Animator> animator =
      hero ? DVMeta<Ref<Animator>>::GetOrDefault(hero, kAnimator, false) : Ref<Animator>();
  auto outcomes = std::make_shared<HMTempOutcomes>();
  outcomes->play = std::make_shared<OCall>([animator] {
    if (animator) animator->SetTrigger(kEngage);
  });
  // A hero on its way out has no animation left to end.
  outcomes->pause = std::make_shared<OCall>([animator] {
    if (animator && animator->IsActiveAndEnabled()) animator->SetTrigger(kDisengage);
  });
  // A duration given in data is kept. Otherwise one is built on the first run and reused by later
  // ones.
  if (!_duration) {
    auto seconds = std::make_shared<DTime>();
    seconds->seconds = TamselGameController::EngageDurationSeconds;
    _duration = seconds;
  }
  HMTemp::Options options;
  options.duration = _duration;
  options.key = kEngage;
  HMTemp::Create(Context::Make(src, src), std::move(outcomes), std::move(options));
}

void OHeroEngage::Describe(Type<OHeroEngage>& type) {
  type.Name("_OHeroEngage").Base<Outcome>().Field("_duration", &OHeroEngage::_duration);
}

void OLookAtEventTarget::DoOutcome(const ContextPtr& context) {
  Transform* rotate = nullptr;
  if (transformToRotate_D) {
    rotate = transformToRotate_D->Get(context).Get();
  } else if (transformToRotate) {
    rotate = &transformToRotate->transform;
  }
  if (!rotate || !event) return;
  const ContextPtr& target = event->Context()->Value();
  // The live host is checked before `GameObject()` is read below, since a member can outlast its
  // object.
  if (!target || !target->dest || target->dest->Destroyed() || !target->dest->HasLiveHost()) return;
  Vec3 r = rotate->Position();
  Vec3 t = target->dest->GameObject().transform.Position();
  // With `includeYAxis` off, an offset of (3, 4, 0) becomes (3, 0, 0). A target straight overhead
  // then has no direction left, and the next line returns.
  Vec3 direction(t.x - r.x, includeYAxis ? t.y - r.y : 0, t.z - r.z);
  if (glm::length(direction) <= Epsilon) return;
  // Each run covers a share of the angle that remains: at 0.1, a gap of 90 degrees becomes 81,
  // then 72.9.
  rotate->SetRotation(glm::slerp(rotate->Rotation(), LookRotation(direction), slerpSpeed));
}

void OLookAtEventTarget::Describe(Type<OLookAtEventTarget>& type) {
  type.Name("_OLookAtEventTarget")
      .Base<Outcome>()
      .Field("transformToRotate", &OLookAtEventTarget::transformToRotate)
      .Field("transformToRotate_D", &OLookAtEventTarget::transformToRotate_D)
      .Field("event", &OLookAtEventTarget::event)
      .Field("slerpSpeed", &OLookAtEventTarget::slerpSpeed)
      .Field("includeYAxis", &OLookAtEventTarget::includeYAxis);
}

}  // namespace tamsel
