#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/events/event.h"
#include "framework/values/dynamic_value.h"

namespace tamsel {

/// The scene object of `hm`'s member, else of the destination.
class DVGameObjectFromHM final : public DynamicValue<Ref<Object>> {
 public:
  DV<MemberPtr> hm;
  static void Describe(Type<DVGameObjectFromHM>& type);

 protected:
  Ref<Object> _Get(const ContextPtr& context) override;
};

/// The parent object of `gameObject_D`'s object, of `gameObject`, or of the destination's; none at
/// the root.
class DVGameObjectParent final : public DynamicValue<Ref<Object>> {
 public:
  Ref<Object> gameObject;
  DV<Ref<Object>> gameObject_D;
  static void Describe(Type<DVGameObjectParent>& type);

 protected:
  Ref<Object> _Get(const ContextPtr& context) override;
};

/// One object of the active scene carrying `tag`, or none.
class DVGameObjectWithTag final : public DynamicValue<Ref<Object>> {
 public:
  Name tag;
  static void Describe(Type<DVGameObjectWithTag>& type);

 protected:
  Ref<Object> _Get(const ContextPtr& context) override;
};

class DVTransformFromGameObject final : public DynamicValue<TransformRef> {
 public:
  Ref<Object> gameObject;
  DV<Ref<Object>> gameObject_D;
  static void Describe(Type<DVTransformFromGameObject>& type);

 protected:
  TransformRef _Get(const ContextPtr& context) override;
};

/// A world position: of `transform_D`'s transform, of `transform`, or of the destination's object.
class DVTransformPosition final : public DynamicValue<Vec3> {
 public:
  TransformRef transform;
  DV<TransformRef> transform_D;
  static void Describe(Type<DVTransformPosition>& type);

 protected:
  Vec3 _Get(const ContextPtr& context) override;
};

/// The first event component of an object; live, the one found at the call, for good.
class DVEventFromGameObject final : public DynamicValueReactive<Ref<Event>> {
 public:
  DV<Ref<Object>> gameObject;
  static void Describe(Type<DVEventFromGameObject>& type);

 protected:
  Ref<Event> _Get(const ContextPtr& context) override;
  ReactiveShare<Ref<Event>> _GetReactive(const ContextPtr& context) override;
};

class DVActiveSceneName final : public DynamicValue<MaybeText> {
 public:
  static void Describe(Type<DVActiveSceneName>& type);

 protected:
  MaybeText _Get(const ContextPtr& context) override;
};

/// The game seconds of this frame: 0 while time stands still.
class DVDeltaTime final : public DynamicValue<float> {
 public:
  static void Describe(Type<DVDeltaTime>& type);

 protected:
  float _Get(const ContextPtr& context) override;
};

/// A new uniform draw in [0, 1] at every evaluation.
class DVRandom final : public DynamicValue<float> {
 public:
  static void Describe(Type<DVRandom>& type);

 protected:
  float _Get(const ContextPtr& context) override;
};

/// Translated text: of every key of `keys` joined as the language joins words, when `keys` is set,
/// else of `key`. Read at each evaluation; a key the loaded language lacks throws.
class DVLocalise final : public DynamicValue<MaybeText> {
 public:
  std::string key;
  std::optional<std::vector<std::string>> keys;
  static void Describe(Type<DVLocalise>& type);

 protected:
  MaybeText _Get(const ContextPtr& context) override;
};

/// One space in a language that separates its words with spaces, else empty text.
class DVLocalisedSpace final : public DynamicValue<MaybeText> {
 public:
  static void Describe(Type<DVLocalisedSpace>& type);

 protected:
  MaybeText _Get(const ContextPtr& context) override;
};

}  // namespace tamsel
