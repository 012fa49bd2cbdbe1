/*
 * Registers the comparison, logic and branch kinds, one entry for each pairing of a value type
 * with a plain or reactive form.
 */
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/comparison_values.h"
#include "framework/values/kind_registry.h"
#include "framework/values/logic_values.h"

namespace tamsel::framework::kind_registry {

void RegisterComparisons() {
  // Comparisons, logic and branches.
  Kind<DVCompare<bool>>({"DVCompareBool"});
  Kind<DVCompare<int>>({"DVCompareInt"});
  Kind<DVCompare<float>>({"DVCompareFloat"});
  Kind<DVCompare<MaybeText>>({"DVCompareString"});
  Kind<DVCompare<Vec3>>({"DVCompareVector3"});
  Kind<DVCompare<Member>>({"DVCompareHierarchyMember"});
  // The same six operand types as in the plain list, so a type added to one belongs in the other
  // to keep them level. Reactive comes last in these texts, while the non-default tests put it
  // before the type word.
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
  // SpriteRef has just a plain branch in this list and float just a reactive one; bool and Vec3
  // have both.
  Kind<DVBranch<SpriteRef>>();
  Kind<DVBranchReactive<bool>>({"DVBranchBoolReactive"});
  Kind<DVBranchReactive<float>>();
  Kind<DVBranchReactive<Vec3>>({"DVBranchVector3Reactive"});
}

}  // namespace tamsel::framework::kind_registry
