/*
 * Connects a hero to its targeting events and keeps its animator and model in step with them. A
 * caller builds tests with the condition makers and passes them to a targeter or engager set-up,
 * which installs them, ties the event's scale to a stat, subscribes to the event's context and
 * enables the event last. Subscriptions and shared values go into the hero's watches, which bound
 * their lifetime. Callbacks hold weak pointers or refs and check them on each call, because a
 * member or object can go first.
 */
#include "game/targeting/hero_helper.h"

#include <vector>

#include "framework/events/event.h"
#include "framework/events/nearby_targets.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_commons.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/reactive_commons.h"
#include "framework/values/meta_reader.h"
#include "game/combat/calc.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

const Name kEngaged("engaged");
const Name kAttackSpeed("attackSpeed");

template <class E>
void SetOn(E* event, HeroHelper::Precondition& precondition, HeroHelper::Condition& condition) {
  // An empty test is skipped so that it does not overwrite the one the event already has.
  if (precondition) event->precondition = std::move(precondition);
  if (condition) event->condition = std::move(condition);
}

/// The steps both targeting wirings share: the tests and the reach.
void PrepareEvent(Hero& hero, HeroHelper::Precondition precondition,
                  HeroHelper::Condition condition, Event& event, float radius, Name scaleIv) {
  HeroHelper::SetEventConditions(&event, std::move(precondition), std::move(condition));
  // An empty handle, which comes back when no stat is named, is not added to the watches.
  if (Disposable scale =
          HeroHelper::MaintainScaleByIV(hero.HM(), event.GetObject().transform, radius, scaleIv))
    hero.Watches().Add(std::move(scale));
}

}  // namespace

HeroHelper::Precondition HeroHelper::PreconditionStandard(HeroMonster::Type targetType) {
  return [targetType](const MemberPtr& member) {
    return HMCommons::IsHeroMonster(member, targetType);
  };
}

// Unlike the reactive form, this gives a plain yes or no for the moment it is called and does not
// follow later changes.
HeroHelper::Precondition HeroHelper::ConditionStandard(HeroMonster::Type targetType,
                                                       CategorySetPtr categoriesForImmunity) {
  return [targetType, categoriesForImmunity](const MemberPtr& member) {
    return HMCommons::IsHeroMonster(member, targetType) &&
           HMCommons::CanInteract(member, categoriesForImmunity);
  };
}

HeroHelper::Condition HeroHelper::ConditionStandardReactive(CategorySetPtr categoriesForImmunity) {
  return ConditionStandardReactive(std::move(categoriesForImmunity), nullptr, nullptr);
}

HeroHelper::Condition HeroHelper::ConditionStandardReactive(
    CategorySetPtr categoriesForImmunity, MemberPtr hmForActivationCheck,
    CategorySetPtr categoriesForActivationCheck) {
  // The closure is stored in the event, so a strong pointer here would keep the member alive for
  // as long as the event holds the test.
  std::weak_ptr<HierarchyMember> activation = hmForActivationCheck;
  // Recorded separately because an expired weak pointer looks the same as one that was never
  // given. The flag keeps the activation test in place after the member has gone.
  bool checkActivation = hmForActivationCheck != nullptr;
  return [categoriesForImmunity, activation, checkActivation,
          categoriesForActivationCheck](const MemberPtr& member) {
    std::vector<ReactiveShare<bool>> conditions;
    if (checkActivation) {
      conditions.push_back(
          HMCommons::CanActivateReactive(activation.lock(), categoriesForActivationCheck));
    }
    conditions.push_back(HMCommons::CanInteractReactive(member, categoriesForImmunity));
    return ReactiveCommons::And(std::move(conditions));
  };
}

void HeroHelper::SetEventConditions(Event* event, Precondition precondition, Condition condition) {
  // The two event types are tried in turn by their runtime type. A null event fails both casts and
  // is left alone.
  if (auto* nearest = dynamic_cast<EHMNearestPersistent*>(event)) {
    SetOn(nearest, precondition, condition);
  } else if (auto* random = dynamic_cast<EHMRandomNearby*>(event)) {
    SetOn(random, precondition, condition);
  }
}

Disposable HeroHelper::MaintainScaleByIV(const MemberPtr& hm, Transform& tfm, float baseRadius,
                                         Name iv) {
  if (iv.Empty()) return Disposable();
  Share<FloatValue> value = hm->Ivs().GetReactive(iv, hm->categories);
  Ref<Object> object(&tfm.GetObject());
  DisposableBag bag;
  // The stat multiplies the base radius evenly on all three axes: a radius of 5 and a factor of
  // 1.2 give a scale of 6.
  bag.Add(Extensions::SubscribeAndDo(*value.obj, [object, baseRadius](const float& factor) {
    if (object) object->transform.SetLocalScale(Vec3(baseRadius * factor));
  }));
  // Holding the share keeps the value in use for as long as the subscription. It is moved after
  // subscribing because the line above still reads `value.obj`.
  bag.Add(std::move(value).ToDisposable());
  return std::move(bag).ToDisposable();
}

HeroHelper::TargetValue HeroHelper::PrepareStandardTargeter(Hero& hero, Precondition precondition,
                                                            Condition condition, Event& event,
                                                            float baseRadius, Name metaToSet,
                                                            Name scaleIv, HeroMonster::Type) {
  PrepareEvent(hero, std::move(precondition), std::move(condition), event, baseRadius, scaleIv);
  std::weak_ptr<HierarchyMember> weak = hero.HM();
  hero.Watches().Add(
      Extensions::SubscribeAndDo(*event.Context(), [weak, metaToSet](const ContextPtr& context) {
        MemberPtr member = weak.lock();
        if (!member || member->Destroyed()) return;
        // A context without a destination, or no context at all, writes an empty member, so the
        // meta does not keep pointing at the last target.
        OSetMeta::Do(member, metaToSet, Any(context ? context->dest : MemberPtr()));
      }));
  // Enabled after the tests, reach and subscription are in place, so that the event does not start
  // choosing targets without them.
  event.SetEnabled(true);
  ReactiveShare<MemberPtr> target = DVMeta<MemberPtr>::GetOrDefaultReactive(hero.HM(), metaToSet);
  // The pointer is copied out before the share is moved into the watches, which hold the share
  // until the hero's end.
  TargetValue value = target.obj;
  hero.Watches().Add(std::move(target).ToDisposable());
  return value;
}

void HeroHelper::PrepareStandardEngager(Hero& hero, Precondition precondition, Condition condition,
                                        Event& event, float baseRadius, Name scaleIv,
                                        HeroMonster::Type) {
  // The extra distance is added before the stat scales the sum. With a base of 5, an extra of 2
  // and a factor of 1.5, the scale is 10.5 and not 9.5.
  PrepareEvent(hero, std::move(precondition), std::move(condition), event,
               baseRadius + TamselGameController::EngageExtraDistance, scaleIv);
  Ref<Animator> animator = hero.animator;
  hero.Watches().Add(
      Extensions::SubscribeAndDo(*event.Context(), [animator](const ContextPtr& context) {
        if (animator) animator->SetBool(kEngaged, context && context->dest);
      }));
  event.SetEnabled(true);
}

void HeroHelper::MaintainAnimatorAttackSpeed(Hero& hero) {
  MaintainAnimatorAttackSpeed(hero, hero.HM()->categories);
}

void HeroHelper::MaintainAnimatorAttackSpeed(Hero& hero, CategorySetPtr categories) {
  const MemberPtr& hm = hero.HM();
  Share<FloatValue> pct = hm->Ivs().GetReactive(Calc::CooldownRatePct, categories);
  Share<FloatValue> mul = hm->Ivs().GetReactive(Calc::CooldownRateMul, categories);
  Ref<Animator> animator = hero.animator;
  // Each callback is stored by one of these values and reads both. Strong pointers would make the
  // values own themselves through their own subscriptions and never be freed.
  std::weak_ptr<ReactiveValue<float>> weakPct = pct.obj, weakMul = mul.obj;
  auto update = [animator, weakPct, weakMul] {
    auto p = weakPct.lock();
    auto m = weakMul.lock();
    if (animator && p && m) animator->SetFloat(kAttackSpeed, p->Value() * m->Value());
  };
  // Sets the starting speed, since the subscriptions below report just later changes. Factors of
  // 1.5 and 2 give 3.
  update();
  hero.Watches().Add(pct.obj->SubscribeChanges([update](const float&) { update(); }));
  hero.Watches().Add(mul.obj->SubscribeChanges([update](const float&) { update(); }));
  hero.Watches().Add(std::move(pct).ToDisposable());
  hero.Watches().Add(std::move(mul).ToDisposable());
}

void HeroHelper::LookAtTarget(Hero& hero, const MemberPtr& target) {
  Object* model = hero.Model();
  if (!target || target->Destroyed() || !model || !target->HasLiveHost()) return;
  Vec3 m = model->transform.Position();
  Vec3 t = target->GameObject().transform.Position();
  // The height difference is dropped so that the model stays upright. A target directly above or
  // below leaves no direction, and the model keeps its rotation.
  Vec3 direction(t.x - m.x, 0, t.z - m.z);
  if (glm::length(direction) <= Epsilon) return;
  Quat current = model->transform.Rotation();
  model->transform.SetRotation(
      glm::slerp(current, LookRotation(direction), TamselGameController::HeroLookSpeed()));
}

}  // namespace tamsel
