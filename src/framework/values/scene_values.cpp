/*
 * Evaluates values taken from the running game: scene objects, transforms, events, the active
 * scene's name, frame time, random draws and translated text. Each class pairs a Describe, which
 * gives its name, base and fields, with a _Get that works the value out anew and stores nothing in
 * the object. Where a class has both a dynamic and a fixed input, the dynamic one wins, then the
 * fixed one, and the context's destination is the last resort.
 */
#include "framework/values/scene_values.h"

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

// Needs a context that has a destination.
Object& DestinationObject(const ContextPtr& context) { return context->dest->GameObject(); }

// A set `dynamic` decides alone: when it gives none, the result is null, and neither `literal` nor
// the destination is tried. The context needs a destination just when both inputs are unset.
Object* ChosenObject(const DV<Ref<Object>>& dynamic, const Ref<Object>& literal,
                     const ContextPtr& context) {
  if (dynamic) return dynamic->Get(context).Get();
  if (literal) return literal.Get();
  return &DestinationObject(context);
}

}  // namespace

void DVGameObjectFromHM::Describe(Type<DVGameObjectFromHM>& type) {
  NameKind(type, "DVGameObjectFromHM")
      .Base<DynamicValue<Ref<Object>>>()
      .Field("hm", &DVGameObjectFromHM::hm);
}
Ref<Object> DVGameObjectFromHM::_Get(const ContextPtr& context) {
  // A set `hm` replaces the destination altogether. Either way a member has to come out, since its
  // object is taken directly.
  MemberPtr member = hm ? hm->Get(context) : context->dest;
  return &member->GameObject();
}

void DVGameObjectParent::Describe(Type<DVGameObjectParent>& type) {
  NameKind(type, "DVGameObjectParent")
      .Base<DynamicValue<Ref<Object>>>()
      .Field("gameObject", &DVGameObjectParent::gameObject)
      .Field("gameObject_D", &DVGameObjectParent::gameObject_D);
}
Ref<Object> DVGameObjectParent::_Get(const ContextPtr& context) {
  Object* object = ChosenObject(gameObject_D, gameObject, context);
  return object ? object->Parent() : nullptr;
}

void DVGameObjectWithTag::Describe(Type<DVGameObjectWithTag>& type) {
  NameKind(type, "DVGameObjectWithTag")
      .Base<DynamicValue<Ref<Object>>>()
      .Field("tag", &DVGameObjectWithTag::tag);
}
Ref<Object> DVGameObjectWithTag::_Get(const ContextPtr&) {
  // Without a scene the answer is none, so Active is not called before Exists has said yes.
  return Scene::Exists() ? Scene::Active().FindWithTag(tag) : nullptr;
}

void DVTransformFromGameObject::Describe(Type<DVTransformFromGameObject>& type) {
  NameKind(type, "DVTransformFromGameObject")
      .Base<DynamicValue<TransformRef>>()
      .Field("gameObject", &DVTransformFromGameObject::gameObject)
      .Field("gameObject_D", &DVTransformFromGameObject::gameObject_D);
}
TransformRef DVTransformFromGameObject::_Get(const ContextPtr& context) {
  Object* object = ChosenObject(gameObject_D, gameObject, context);
  // The transform is a part of the object, so the pointer is good for as long as the object lives.
  return object ? &object->transform : nullptr;
}

void DVTransformPosition::Describe(Type<DVTransformPosition>& type) {
  NameKind(type, "DVTransformPosition")
      .Base<DynamicValue<Vec3>>()
      .Field("transform", &DVTransformPosition::transform)
      .Field("transform_D", &DVTransformPosition::transform_D);
}
Vec3 DVTransformPosition::_Get(const ContextPtr& context) {
  // A set `transform_D` must give a transform, because its position is read at once and
  // `transform` does not stand in for it.
  if (transform_D) return transform_D->Get(context)->Position();
  if (transform) return transform->Position();
  return DestinationObject(context).transform.Position();
}

// The base named here is the reactive one, matching the class, so fields that want a live event
// accept this kind.
void DVEventFromGameObject::Describe(Type<DVEventFromGameObject>& type) {
  NameKind(type, "DVEventFromGameObject")
      .Base<DynamicValueReactive<Ref<Event>>>()
      .Field("gameObject", &DVEventFromGameObject::gameObject);
}
Ref<Event> DVEventFromGameObject::_Get(const ContextPtr& context) {
  // Unlike ChosenObject, this has no fallback to the destination: an unset `gameObject` gives
  // none, as does one that yields no object.
  Object* object = gameObject ? gameObject->Get(context).Get() : nullptr;
  return object ? object->GetComponent<Event>() : nullptr;
}
ReactiveShare<Ref<Event>> DVEventFromGameObject::_GetReactive(const ContextPtr& context) {
  // _Get runs once, when the watch begins; nothing subscribes to `gameObject` or to the object's
  // components.
  return live::Snapshot(_Get(context));
}

void DVActiveSceneName::Describe(Type<DVActiveSceneName>& type) {
  NameKind(type, "DVActiveSceneName").Base<DynamicValue<MaybeText>>();
}
MaybeText DVActiveSceneName::_Get(const ContextPtr&) {
  // With no scene the text is absent, which a caller can tell from a scene whose name is empty.
  return Scene::Exists() ? MaybeText(Scene::Active().Name()) : std::nullopt;
}

void DVDeltaTime::Describe(Type<DVDeltaTime>& type) {
  NameKind(type, "DVDeltaTime").Base<DynamicValue<float>>();
}
float DVDeltaTime::_Get(const ContextPtr&) { return Time::Delta(); }

void DVRandom::Describe(Type<DVRandom>& type) {
  NameKind(type, "DVRandom").Base<DynamicValue<float>>();
}
float DVRandom::_Get(const ContextPtr&) { return Random::Value(); }

void DVLocalise::Describe(Type<DVLocalise>& type) {
  NameKind(type, "DVLocalise")
      .Base<DynamicValue<MaybeText>>()
      .Field("key", &DVLocalise::key)
      .Field("keys", &DVLocalise::keys);
}
MaybeText DVLocalise::_Get(const ContextPtr&) {
  // A `keys` that is set wins even when its list is empty, and `key` is then not read.
  if (keys) return LC::Do(*keys);
  return LocalisationController::Translation(key);
}

void DVLocalisedSpace::Describe(Type<DVLocalisedSpace>& type) {
  NameKind(type, "DVLocalisedSpace").Base<DynamicValue<MaybeText>>();
}
MaybeText DVLocalisedSpace::_Get(const ContextPtr&) {
  // A string is built in both cases, so the result is empty text and not an absent value where
  // words are not spaced.
  return std::string(LocalisationController::UsesSpaces() ? " " : "");
}

}  // namespace tamsel
