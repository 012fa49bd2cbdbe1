/*
 * Registers the kinds that pick members, evaluate a value on another member or read the scene; the
 * template argument of a pick is the type of the value it yields, not of the member it is
 * evaluated on.
 */
#include "framework/values/kind_registry.h"
#include "framework/values/member_pickers.h"
#include "framework/values/pick_values.h"
#include "framework/values/scene_values.h"

namespace tamsel::framework::kind_registry {

void RegisterMembersAndScene() {
  // Members, and values on other members.
  Kind<DVHMPicker>();
  Kind<DVHMAttachedDest>();
  Kind<DVHMFromEvent>();
  Kind<DVHMFromGameObject>();
  Kind<DVHMCategories>();
  // The two set kinds derive from DynamicValueHMs, which RegisterValueTypes registers before it
  // calls this function.
  Kind<DVHMsPicker>();
  Kind<DVHMsNearest>();
  Kind<DVPick<bool>>({"DVPickBool"});
  Kind<DVPick<float>>({"DVPickFloat"});
  Kind<DVPick<Vec3>>({"DVPickVector3"});
  Kind<DVPick<Object_>>({"DVPickGameObject"});
  Kind<DVPick<Member>>({"DVPickHierarchyMember"});
  // ContextAction and CategorySetPtr have a plain pick but no reactive one here.
  Kind<DVPick<ContextAction>>();
  Kind<DVPick<CategorySetPtr>>();
  Kind<DVPickReactive<bool>>({"DVPickReactiveBool"});
  Kind<DVPickReactive<float>>({"DVPickReactiveFloat"});
  Kind<DVPickReactive<Vec3>>({"DVPickReactiveVector3"});
  Kind<DVPickReactive<Object_>>({"DVPickReactiveGameObject"});
  Kind<DVPickReactive<Member>>({"DVPickReactiveHierarchyMember"});
  // The full form takes its member from a DVR, which can be watched, where the picks above take a
  // DV or a host.
  Kind<DVPickFullReactive<Member>>();
  Kind<DVPickFullReactive<Object_>>();
  // The scene.
  Kind<DVGameObjectFromHM>();
  Kind<DVGameObjectParent>();
  Kind<DVGameObjectWithTag>();
  Kind<DVTransformFromGameObject>();
  Kind<DVTransformPosition>();
  Kind<DVEventFromGameObject>();
  Kind<DVActiveSceneName>();
  Kind<DVDeltaTime>();
  Kind<DVRandom>();
  Kind<DVLocalise>();
  Kind<DVLocalisedSpace>();
}

}  // namespace tamsel::framework::kind_registry
