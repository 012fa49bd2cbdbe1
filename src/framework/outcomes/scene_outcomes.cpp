/*
 * Applies outcomes to the running scene: objects, transforms, animators, time, sound and scene
 * loading. The object and transform setters first pick a target through the Target overloads, then
 * compute the new value on the run's context and write it; without a live target they do nothing.
 * The other outcomes use only their own fields and never fall back to the destination.
 * OAwaitLocalisation differs in that it may run its inner outcome later, from a subscription.
 */
#include "framework/outcomes/scene_outcomes.h"

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "services/localisation/localisation_controller.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

// An object already being destroyed counts as none, so callers need just one null test.
Object* Live(Object* object) { return object && !object->Destroying() ? object : nullptr; }

/// `dynamic`'s object when set (none stays none), else `literal`, else the destination's.
Object* Target(const DV<Ref<Object>>& dynamic, const Ref<Object>& literal,
               const ContextPtr& context) {
  if (dynamic) return Live(dynamic->Get(context).Get());
  // A literal that is being destroyed gives none; it does not fall through to the destination.
  // Only an empty reference does that.
  if (Object* object = literal.Get()) return Live(object);
  return Live(DestinationObject(context));
}
Object* Target(const DV<TransformRef>& dynamic, const Ref<Object>& literal,
               const ContextPtr& context) {
  // Same order as the overload above, but the computed value is a TransformRef, whose object has
  // to be taken out first.
  if (dynamic) return Live(dynamic->Get(context).object.Get());
  if (Object* object = literal.Get()) return Live(object);
  return Live(DestinationObject(context));
}

}  // namespace

// Gives the object even when it is being destroyed; Target filters that with Live, and a direct
// caller has to test it itself.
Object* DestinationObject(const ContextPtr& context) {
  if (!context || !context->dest) return nullptr;
  return &context->dest->GameObject();
}

void OLoadScene::DoOutcome(const ContextPtr& context) {
  // A computed name without text is passed on as empty text; `sceneName` is not used in its place.
  Scene::Active().Load(sceneName_D ? sceneName_D->Get(context).value_or("") : sceneName);
}

void OLoadScene::Describe(Type<OLoadScene>& type) {
  type.Base<Outcome>()
      .Field("sceneName", &OLoadScene::sceneName)
      .Field("sceneName_D", &OLoadScene::sceneName_D);
}

void OSetActive::DoOutcome(const ContextPtr& context) {
  // The value is computed only once a target is found, so `active_D` is not evaluated on a run
  // that has none.
  if (Object* object = Target(gameObject_D, gameObject, context)) {
    object->SetActive(ValueOr(active_D, active, context));
  }
}

void OSetActive::Describe(Type<OSetActive>& type) {
  type.Base<Outcome>()
      .Field("gameObject", &OSetActive::gameObject)
      .Field("gameObject_D", &OSetActive::gameObject_D)
      .Field("active", &OSetActive::active)
      .Field("active_D", &OSetActive::active_D);
}

void OSetEnabled::DoOutcome(const ContextPtr& context) {
  Component* component = behaviour.Get();
  // An unset `enabled` leaves the component as it is; it does not mean false.
  if (!component || component->Destroying() || !enabled) return;
  component->SetEnabled(enabled->Get(context));
}

void OSetEnabled::Describe(Type<OSetEnabled>& type) {
  type.Base<Outcome>()
      .Field("behaviour", &OSetEnabled::behaviour)
      .Field("enabled", &OSetEnabled::enabled);
}

void OSetTimeScale::DoOutcome(const ContextPtr& context) {
  Time::SetScale(ValueOr(timeScale_D, timeScale, context));
}

void OSetTimeScale::Describe(Type<OSetTimeScale>& type) {
  type.Base<Outcome>()
      .Field("timeScale", &OSetTimeScale::timeScale)
      .Field("timeScale_D", &OSetTimeScale::timeScale_D);
}

void OSetTransformPosition::DoOutcome(const ContextPtr& context) {
  Object* object = Target(transform_D, transform, context);
  // An unset position means no move, even when `add` is on.
  if (!object || !newPosition) return;
  Transform& t = object->transform;
  Vec3 position = newPosition->Get(context);
  // The position is read in the same space it is written back to. With `add` and `local`, an
  // offset of (1, 0, 0) on a local position of (2, 3, 0) writes (3, 3, 0); mixing the spaces would
  // shift any object whose parent is not at the origin.
  if (add) position += local ? t.LocalPosition() : t.Position();
  if (local) {
    t.SetLocalPosition(position);
  } else {
    t.SetPosition(position);
  }
}

void OSetTransformPosition::Describe(Type<OSetTransformPosition>& type) {
  type.Base<Outcome>()
      .Field("transform", &OSetTransformPosition::transform)
      .Field("transform_D", &OSetTransformPosition::transform_D)
      .Field("newPosition", &OSetTransformPosition::newPosition)
      .Field("add", &OSetTransformPosition::add)
      .Field("local", &OSetTransformPosition::local);
}

void OSetTransformRotation::DoOutcome(const ContextPtr& context) {
  Object* object = Target(transform_D, transform, context);
  if (!object || !newRotation) return;
  // Replaces the rotation; unlike the position outcome there is no adding mode.
  object->transform.SetRotation(newRotation->Get(context));
}

void OSetTransformRotation::Describe(Type<OSetTransformRotation>& type) {
  type.Base<Outcome>()
      .Field("transform", &OSetTransformRotation::transform)
      .Field("transform_D", &OSetTransformRotation::transform_D)
      .Field("newRotation", &OSetTransformRotation::newRotation);
}

void OSetTransformScaleAll::DoOutcome(const ContextPtr& context) {
  Object* object = Target(transform_D, transform, context);
  if (!object) return;
  float s = ValueOr(scale_D, scale, context);
  // One number goes to all three axes and replaces the old scale: 2 gives (2, 2, 2) whatever the
  // object had before.
  object->transform.SetLocalScale(Vec3(s, s, s));
}

void OSetTransformScaleAll::Describe(Type<OSetTransformScaleAll>& type) {
  type.Base<Outcome>()
      .Field("transform", &OSetTransformScaleAll::transform)
      .Field("transform_D", &OSetTransformScaleAll::transform_D)
      .Field("scale", &OSetTransformScaleAll::scale)
      .Field("scale_D", &OSetTransformScaleAll::scale_D);
}

// Needs no target or context, so it also works in a run without a destination.
void OPlaySound::DoOutcome(const ContextPtr&) { SoundController::Play(sound); }

void OPlaySound::Describe(Type<OPlaySound>& type) {
  type.Base<Outcome>().Field("sound", &OPlaySound::sound);
}

void OSetAnimatorFloat::DoOutcome(const ContextPtr& context) {
  Animator* target = animator_D ? animator_D->Get(context).Get() : animator.Get();
  // An animator that is inactive or disabled is skipped, and the value is not kept for when it is
  // enabled again.
  if (!target || target->Destroying() || !target->IsActiveAndEnabled()) return;
  target->SetFloat(parameter, ValueOr(newValue_D, newValue, context));
}

void OSetAnimatorFloat::Describe(Type<OSetAnimatorFloat>& type) {
  type.Base<Outcome>()
      .Field("animator", &OSetAnimatorFloat::animator)
      .Field("animator_D", &OSetAnimatorFloat::animator_D)
      .Field("parameter", &OSetAnimatorFloat::parameter)
      .Field("newValue", &OSetAnimatorFloat::newValue)
      .Field("newValue_D", &OSetAnimatorFloat::newValue_D);
}

void OAwaitLocalisation::DoOutcome(const ContextPtr& context) {
  if (!outcome) return;
  const ReadOnlyReactive<bool>& ready = LocalisationController::Ready();
  // When already ready, the outcome runs within this call; otherwise DoOutcome returns first and
  // the outcome runs during a later push, with the same context.
  if (ready.Value()) {
    outcome->DoOutcome(context);
    return;
  }
  // The wait holds its own handle and lets go of it once it has run; the first push, of the
  // current false, is ignored.
  auto wait = std::make_shared<Disposable>();
  *wait = ready.Subscribe([wait, inner = outcome, context](const bool& isReady) {
    // The handle is empty during the push made inside Subscribe, as it is assigned only
    // afterwards, and again once the wait has fired.
    if (!isReady || !*wait) return;
    // Moving the handle out first empties the shared slot, so a push caused by the outcome itself
    // stops at the test above and the outcome runs once. The local holds the subscription, and
    // with it the captured outcome and context, until the call below returns.
    Disposable done = std::move(*wait);
    inner->DoOutcome(context);
  });
}

void OAwaitLocalisation::Describe(Type<OAwaitLocalisation>& type) {
  type.Base<Outcome>().Field("outcome", &OAwaitLocalisation::outcome);
}

}  // namespace tamsel
