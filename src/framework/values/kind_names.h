#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/values/value_kinds.h"
#include "platform/data/type.h"

namespace tamsel {

class Animator;
class HierarchyMember;
class Object;
class AnySet;

/// How data spells a type argument of a generic kind: `DVMeta(float)`, `DVPick(HierarchyMember)`.
template <class T>
struct ArgName;

#define TAMSEL_ARG_NAME(type, text)            \
  template <>                                  \
  struct ArgName<type> {                       \
    static constexpr const char* value = text; \
  };
TAMSEL_ARG_NAME(bool, "bool")
TAMSEL_ARG_NAME(int, "int")
TAMSEL_ARG_NAME(float, "float")
TAMSEL_ARG_NAME(MaybeText, "string")
TAMSEL_ARG_NAME(Any, "object")
TAMSEL_ARG_NAME(std::shared_ptr<Duration>, "Duration")
TAMSEL_ARG_NAME(Ref<Event>, "Event")
TAMSEL_ARG_NAME(std::shared_ptr<HierarchyMember>, "HierarchyMember")
TAMSEL_ARG_NAME(MaybeMembers, "HashSet(HierarchyMember)")
TAMSEL_ARG_NAME(CategorySetPtr, "HashSet(string)")
TAMSEL_ARG_NAME(std::shared_ptr<AnySet>, "HashSet(object)")
TAMSEL_ARG_NAME(ContextAction, "Action(Context)")
TAMSEL_ARG_NAME(std::function<Any()>, "Func(object)")
TAMSEL_ARG_NAME(TextFunc, "Func(string)")
TAMSEL_ARG_NAME(SpriteFunc, "Func(Sprite)")
TAMSEL_ARG_NAME(Vec2, "Vector2")
TAMSEL_ARG_NAME(Vec3, "Vector3")
TAMSEL_ARG_NAME(Vec4, "Color")
TAMSEL_ARG_NAME(Quat, "Quaternion")
TAMSEL_ARG_NAME(RaycastHit, "RaycastHit")
TAMSEL_ARG_NAME(SpriteRef, "Sprite")
TAMSEL_ARG_NAME(Ref<Object>, "GameObject")
TAMSEL_ARG_NAME(TransformRef, "Transform")
TAMSEL_ARG_NAME(Ref<Button>, "Button")
TAMSEL_ARG_NAME(Ref<Animator>, "Animator")
#undef TAMSEL_ARG_NAME

/// The closed-type names that the registration under way adds to the kind it describes.
inline std::vector<std::string>& PendingKindAliases() {
  static std::vector<std::string> aliases;
  return aliases;
}

/// Names a generic kind for data by its argument, `generic(arg)`, with the closed-type names that
/// its registration gives.
template <class K, class Arg>
Type<K>& NameGeneric(Type<K>& type, std::string_view generic) {
  type.Name(std::string(generic) + "(" + ArgName<Arg>::value + ")");
  for (const std::string& alias : PendingKindAliases()) type.Alias(alias);
  return type;
}

/// Names a kind whose only name is its own, with the closed-type names of its registration.
template <class K>
Type<K>& NameKind(Type<K>& type, std::string_view name) {
  type.Name(std::string(name));
  for (const std::string& alias : PendingKindAliases()) type.Alias(alias);
  return type;
}

}  // namespace tamsel
