#include "framework/register_types.h"

#include <initializer_list>

#include "framework/hierarchy/duration.h"
#include "framework/serialisable_collection.h"
#include "framework/values/arithmetic_values.h"
#include "framework/values/comparison_values.h"
#include "framework/values/constant_values.h"
#include "framework/values/logic_values.h"
#include "framework/values/member_pickers.h"
#include "framework/values/meta_reader.h"
#include "framework/values/pick_values.h"
#include "framework/values/scene_values.h"
#include "framework/values/set_values.h"
#include "framework/values/state_readers.h"
#include "platform/animation/animator.h"
#include "platform/data/type.h"
#include "platform/ui/button.h"

namespace tamsel::framework {
namespace {

/// Registers one kind with the closed-type names that data may also call it by.
template <class K>
void Kind(std::initializer_list<const char*> aliases = {}) {
  PendingKindAliases().assign(aliases.begin(), aliases.end());
  RegisterType<K>();
  PendingKindAliases().clear();
}

template <class... T>
void Bases() {
  (RegisterType<DynamicValue<T>>(), ...);
}
template <class... T>
void ReactiveBases() {
  (RegisterType<DynamicValueReactive<T>>(), ...);
}

using Member = MemberPtr;
using Object_ = Ref<Object>;
using EventRef = Ref<Event>;

}  // namespace

void RegisterValueTypes() {
  // Every field of type DV<T> or DVR<T> accepts every kind of that T.
  Bases<bool, int, float, MaybeText, Any, DurationPtr, EventRef, Member, MaybeMembers,
        CategorySetPtr, ContextAction, TextFunc, SpriteFunc, Vec4, Object_, Quat, RaycastHit,
        SpriteRef, TransformRef, Ref<Button>, Ref<Animator>, Vec2, Vec3>();
  ReactiveBases<bool, int, float, MaybeText, Any, EventRef, Member, ContextAction, TextFunc, Vec4,
                RaycastHit, Object_, TransformRef, Ref<Button>, Vec2, Vec3, CategorySetPtr>();
  RegisterType<DynamicValueHMs>();
  RegisterEnum<GenericComparisonOperator>("GenericComparisonOperator",
                                          {{"LTE", GenericComparisonOperator::LTE},
                                           {"LT", GenericComparisonOperator::LT},
                                           {"EQ", GenericComparisonOperator::EQ},
                                           {"NEQ", GenericComparisonOperator::NEQ},
                                           {"GT", GenericComparisonOperator::GT},
                                           {"GTE", GenericComparisonOperator::GTE}});
  RegisterEnum<DVRoundFloat::RoundType>("DVRoundFloat.Type",
                                        {{"Truncate", DVRoundFloat::RoundType::Truncate},
                                         {"Ceil", DVRoundFloat::RoundType::Ceil},
                                         {"Floor", DVRoundFloat::RoundType::Floor}});

  // Constants, callbacks, cache and conversions.
  Kind<DVConstant<bool>>({"DVConstantBool"});
  Kind<DVConstant<int>>();
  Kind<DVConstant<float>>({"DVConstantFloat"});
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
  RegisterType<SerializableReactiveCollection<DVR<Any>>>();
  Kind<DVHashSet<MaybeText>>({"DVHashSetString"});
  Kind<DVHashSet<Any>>();
  Kind<DVHashSetReactive<MaybeText>>({"DVHashSetReactiveString"});
  Kind<DVHashSetReactive<Any>>();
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
  Kind<DVNonDefaultReactive<TextFunc>>({"DVNonDefaultFuncString"});

  // Comparisons, logic and branches.
  Kind<DVCompare<bool>>({"DVCompareBool"});
  Kind<DVCompare<int>>({"DVCompareInt"});
  Kind<DVCompare<float>>({"DVCompareFloat"});
  Kind<DVCompare<MaybeText>>({"DVCompareString"});
  Kind<DVCompare<Vec3>>({"DVCompareVector3"});
  Kind<DVCompare<Member>>({"DVCompareHierarchyMember"});
  Kind<DVCompareReactive<bool>>({"DVCompareBoolReactive"});
  Kind<DVCompareReactive<int>>({"DVCompareIntReactive"});
  Kind<DVCompareReactive<float>>({"DVCompareFloatReactive"});
  Kind<DVCompareReactive<MaybeText>>({"DVCompareStringReactive"});
  Kind<DVCompareReactive<Vec3>>({"DVCompareVector3Reactive"});
  Kind<DVCompareReactive<Member>>({"DVCompareHierarchyMemberReactive"});
  Kind<DVAnd>();
  Kind<DVAndReactive>();
  Kind<DVNot>();
  Kind<DVNotReactive>();
  Kind<DVBranch<bool>>({"DVBranchBool"});
  Kind<DVBranch<Vec3>>({"DVBranchVector3"});
  Kind<DVBranch<SpriteRef>>();
  Kind<DVBranchReactive<bool>>({"DVBranchBoolReactive"});
  Kind<DVBranchReactive<float>>();
  Kind<DVBranchReactive<Vec3>>({"DVBranchVector3Reactive"});

  // Readers of meta, resources, stats and context data.
  Kind<DVMeta<bool>>({"DVMetaBool"});
  Kind<DVMeta<int>>({"DVMetaInt"});
  Kind<DVMeta<float>>({"DVMetaFloat"});
  Kind<DVMeta<MaybeText>>({"DVMetaString"});
  Kind<DVMeta<Vec2>>({"DVMetaVector2"});
  Kind<DVMeta<Vec3>>({"DVMetaVector3"});
  Kind<DVMeta<RaycastHit>>({"DVMetaRaycastHit"});
  Kind<DVMeta<Object_>>({"DVMetaGameObject"});
  Kind<DVMeta<TransformRef>>({"DVMetaTransform"});
  Kind<DVMeta<Ref<Button>>>({"DVMetaButton"});
  Kind<DVMeta<Member>>();
  Kind<DVMeta<Any>>();
  Kind<DVMeta<ContextAction>>();
  Kind<DVResource>();
  Kind<DVIV>();
  Kind<DVData<bool>>({"DVDataBool"});
  Kind<DVData<int>>({"DVDataInt"});
  Kind<DVData<float>>({"DVDataFloat"});
  Kind<DVData<MaybeText>>({"DVDataString"});
  Kind<DVData<Member>>({"DVDataHierarchyMember"});
  Kind<DVData<Object_>>();
  Kind<DVData<Any>>();

  // Members, and values on other members.
  Kind<DVHMPicker>();
  Kind<DVHMAttachedDest>();
  Kind<DVHMFromEvent>();
  Kind<DVHMFromGameObject>();
  Kind<DVHMCategories>();
  Kind<DVHMsPicker>();
  Kind<DVHMsNearest>();
  Kind<DVPick<bool>>({"DVPickBool"});
  Kind<DVPick<float>>({"DVPickFloat"});
  Kind<DVPick<Vec3>>({"DVPickVector3"});
  Kind<DVPick<Object_>>({"DVPickGameObject"});
  Kind<DVPick<Member>>({"DVPickHierarchyMember"});
  Kind<DVPick<ContextAction>>();
  Kind<DVPick<CategorySetPtr>>();
  Kind<DVPickReactive<bool>>({"DVPickReactiveBool"});
  Kind<DVPickReactive<float>>({"DVPickReactiveFloat"});
  Kind<DVPickReactive<Vec3>>({"DVPickReactiveVector3"});
  Kind<DVPickReactive<Object_>>({"DVPickReactiveGameObject"});
  Kind<DVPickReactive<Member>>({"DVPickReactiveHierarchyMember"});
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

}  // namespace tamsel::framework
