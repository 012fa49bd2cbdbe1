/*
 * Registers the arithmetic kinds, the set kinds and the non-default tests, in a pass that
 * RegisterValueTypes runs after the value bases and enums; a plain form and its reactive form are
 * separate kinds, so each needs an entry of its own.
 */
#include "framework/serialisable_collection.h"
#include "framework/values/arithmetic_values.h"
#include "framework/values/kind_registry.h"
#include "framework/values/set_values.h"

namespace tamsel::framework::kind_registry {

void RegisterArithmeticAndSets() {
  // Arithmetic.
  Kind<DVAdd>();
  Kind<DVAddInt>();
  Kind<DVAddVector3>();
  Kind<DVAddReactive>();
  Kind<DVMult>();
  Kind<DVMultReactive>();
  Kind<DVNegative>();
  Kind<DVNegativeReactive>();
  Kind<DVNegativeVector3>();
  Kind<DVNegativeVector3Reactive>();
  Kind<DVInverse>();
  Kind<DVInverseReactive>();
  Kind<DVIntToFloat>();
  Kind<DVIntToFloatReactive>();
  Kind<DVModulo>();
  Kind<DVRoundFloat>();
  // Sets and non-default tests.
  RegisterType<SerializableReactiveCollection<DVR<MaybeText>>>();
  // The collections cover the same two element types, MaybeText and Any, as the set kinds below.
  RegisterType<SerializableReactiveCollection<DVR<Any>>>();
  Kind<DVHashSet<MaybeText>>({"DVHashSetString"});
  Kind<DVHashSet<Any>>();
  Kind<DVHashSetReactive<MaybeText>>({"DVHashSetReactiveString"});
  Kind<DVHashSetReactive<Any>>();
  // The element word stands before Contains here but after Reactive in the reactive sets, so a
  // text cannot be derived from the template's name.
  Kind<DVHashSetContains<MaybeText>>({"DVHashSetStringContains"});
  Kind<DVHashSetContains<Any>>();
  Kind<DVNonDefault<MaybeText>>({"DVNonDefaultString"});
  Kind<DVNonDefault<Any>>({"DVNonDefaultObject"});
  Kind<DVNonDefault<Member>>({"DVNonDefaultHierarchyMember"});
  Kind<DVNonDefault<Vec4>>({"DVNonDefaultColour"});
  Kind<DVNonDefault<SpriteRef>>({"DVNonDefaultSprite"});
  Kind<DVNonDefaultReactive<MaybeText>>({"DVNonDefaultReactiveString"});
  Kind<DVNonDefaultReactive<Any>>({"DVNonDefaultReactiveObject"});
  Kind<DVNonDefaultReactive<Member>>({"DVNonDefaultReactiveHierarchyMember"});
  Kind<DVNonDefaultReactive<Vec4>>({"DVNonDefaultReactiveColour"});
  Kind<DVNonDefaultReactive<SpriteRef>>({"DVNonDefaultReactiveSprite"});
  // The text leaves out Reactive although the type is the reactive form; TextFunc has no plain
  // form in this list.
  Kind<DVNonDefaultReactive<TextFunc>>({"DVNonDefaultFuncString"});
}

}  // namespace tamsel::framework::kind_registry
