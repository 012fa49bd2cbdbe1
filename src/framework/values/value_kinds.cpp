/*
 * Holds a transform through its owning object and looks it up on each access, so a destroyed
 * object yields null from Get and an exception from `->`.
 */
#include "framework/values/value_kinds.h"

#include "platform/scene/object.h"

namespace tamsel {

TransformRef::TransformRef(Transform* transform) {
  if (transform) object = &transform->GetObject();
}

Transform* TransformRef::Get() const {
  Object* target = object.Get();
  return target ? &target->transform : nullptr;
}

Transform* TransformRef::operator->() const {
  Transform* transform = Get();
  if (!transform) throw DeadReferenceError("TransformRef: the transform's object is gone.");
  return transform;
}

}  // namespace tamsel
