/*
 * Registers the types a value field can be declared as and the kinds that can fill it.
 * RegisterValueTypes starts with the DynamicValue and DynamicValueReactive bases, goes on to two
 * enums and the general kinds, and ends with four group functions for the rest. A kind is tied to
 * a field's type by the base it names in its Describe. Bases and ReactiveBases turn a list of
 * value types into one registration for each.
 */
#include "framework/register_types.h"

#include "framework/values/arithmetic_values.h"
#include "framework/values/constant_values.h"
#include "framework/values/generic_comparison.h"
#include "framework/values/kind_registry.h"
#include "framework/values/member_pickers.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"

namespace tamsel::framework {
namespace {

using namespace kind_registry;

// The fold over the comma operator calls RegisterType once for each T, from left to right.
template <class... T>
void Bases() {
  (RegisterType<DynamicValue<T>>(), ...);
}
template <class... T>
void ReactiveBases() {
  (RegisterType<DynamicValueReactive<T>>(), ...);
}

}  // namespace

void RegisterValueTypes() {
  // Every field of type DV<T> or DVR<T> accepts every kind of that T.
  Bases<bool, int, float, MaybeText, Any, DurationPtr, EventRef, Member, MaybeMembers,
        CategorySetPtr, ContextAction, TextFunc, SpriteFunc, Vec4, Object_, Quat, RaycastHit,
        SpriteRef, TransformRef, Ref<Button>, Ref<Animator>, Vec2, Vec3>();
  // Six types of the list above have no reactive base: DurationPtr, MaybeMembers, SpriteFunc,
  // Quat, SpriteRef and Ref<Animator>. A reactive kind yielding one of them would need its type
  // added here as well.
  ReactiveBases<bool, int, float, MaybeText, Any, EventRef, Member, ContextAction, TextFunc, Vec4,
                RaycastHit, Object_, TransformRef, Ref<Button>, Vec2, Vec3, CategorySetPtr>();
  // DynamicValueHMs has a pure virtual method, so it is registered as a type like the other bases
  // and not as a kind. It stands between DynamicValue<MaybeMembers> and the set kinds.
  RegisterType<DynamicValueHMs>();
  // Each text is paired with its enumerator by name, so reordering the C++ enum does not change
  // what a text means.
  RegisterEnum<GenericComparisonOperator>("GenericComparisonOperator",
                                          {{"LTE", GenericComparisonOperator::LTE},
                                           {"LT", GenericComparisonOperator::LT},
                                           {"EQ", GenericComparisonOperator::EQ},
                                           {"NEQ", GenericComparisonOperator::NEQ},
                                           {"GT", GenericComparisonOperator::GT},
                                           {"GTE", GenericComparisonOperator::GTE}});
  // The registered name ends in Type where the C++ enum is called RoundType. DVRoundFloat itself
  // comes later, through RegisterArithmeticAndSets.
  RegisterEnum<DVRoundFloat::RoundType>("DVRoundFloat.Type",
                                        {{"Truncate", DVRoundFloat::RoundType::Truncate},
                                         {"Ceil", DVRoundFloat::RoundType::Ceil},
                                         {"Floor", DVRoundFloat::RoundType::Floor}});

  // Constants, callbacks, cache and conversions.
  Kind<DVConstant<bool>>({"DVConstantBool"});
  Kind<DVConstant<int>>();
  Kind<DVConstant<float>>({"DVConstantFloat"});
  // Object in these texts stands for Any, and GameObject for Object_; mixing them up would name
  // the wrong kind.
  Kind<DVConstant<Any>>({"DVConstantObject"});
  Kind<DVConstant<SpriteRef>>();
  Kind<DVConstant<Object_>>({"DVConstantGameObject"});
  Kind<DVConstant<Ref<Animator>>>();
  Kind<DVConstantReactive<bool>>({"DVConstantReactiveBool"});
  Kind<DVConstantReactive<float>>({"DVConstantReactiveFloat"});
  Kind<DVConstantReactive<Any>>();
  Kind<DVFunc<bool>>({"DVFuncBool"});
  Kind<DVFunc<float>>({"DVFuncFloat"});
  Kind<DVFunc<MaybeText>>();
  // HashSetString is the text used for CategorySetPtr.
  Kind<DVFunc<CategorySetPtr>>({"DVFuncHashSetString"});
  Kind<DVFunc<Any>>();
  Kind<DVFuncReactive<bool>>({"DVFuncReactiveBool"});
  Kind<DVFuncReactive<float>>({"DVFuncReactiveFloat"});
  Kind<DVFuncReactive<CategorySetPtr>>({"DVFuncReactiveHashSetString"});
  Kind<DVFuncReactive<Any>>();
  Kind<DVDFunc<MaybeText>>();
  Kind<DVDFunc<SpriteRef>>();
  Kind<DVDFunc<Any>>();
  Kind<DVCache<float>>();
  Kind<DVCache<ContextAction>>();
  Kind<DVCache<Any>>();
  Kind<DVNonReactive<bool>>();
  Kind<DVNonReactive<float>>();
  Kind<DVNonReactive<Any>>();
  Kind<DVCastToObject<float>>({"DVCastFloatToObject"});
  Kind<DVCastToObject<Any>>();
  Kind<DVCastToObjectReactive<float>>({"DVCastFloatToObjectReactive"});
  Kind<DVCastToObjectReactive<Any>>();
  Kind<DVStringFrom<int>>({"DVStringFromInt"});
  Kind<DVStringFrom<float>>({"DVStringFromFloat"});
  Kind<DVStringFrom<Any>>();
  Kind<DVConcat>();

  // The groups come after the bases above, which kinds such as DVPick and DVMeta name in their
  // Describe.
  RegisterArithmeticAndSets();
  RegisterComparisons();
  RegisterReaders();
  RegisterMembersAndScene();
}

}  // namespace tamsel::framework
