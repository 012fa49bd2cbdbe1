/*
 * Answers whether a member may act or be affected by reading bool meta on it, once as a plain
 * check and once as a live value. Both forms build the same flag names from the categories; the
 * live form hands them to one helper that fetches a shared watch from the member. Null categories
 * add no flags of their own. The rest joins category sets, looks for unit markers and empties a
 * member's meta.
 */
#include "framework/hierarchy/hm_commons.h"

#include <algorithm>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/member_meta.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/required.h"

namespace tamsel {
namespace {

const Name kCannotActivate("cannotActivate_"), kImmune("immune_"),
    kNoninteractive("noninteractive");

/// True while none of `flags` is set on `hm`, from the member's shared watches: the names are put
/// in one order so that every asker of the same set shares one.
ReactiveShare<bool> NoneSet(const MemberPtr& hm, FlagNames flags) {
  if (!hm || flags.empty()) return live::Snapshot<bool>(true);
  std::sort(flags.begin(), flags.end(), [](Name a, Name b) { return a.Id() < b.Id(); });
  // Removes only neighbours, hence the sort before it: ids 7, 3, 7 become 3, 7, 7 and then 3, 7.
  flags.erase(std::unique(flags.begin(), flags.end()), flags.end());
  return hm->ClearFlags().Get(flags);
}

}  // namespace

CategorySetPtr HMCommons::CombinedCategories(const ContextPtr& context) {
  if (!context) return nullptr;
  CategorySetPtr source = context->src ? context->src->categories : nullptr;
  if (!context->dest || !context->dest->categories) return source;
  // Copied, because adding to the source's own set would change the source itself.
  auto combined = source ? std::make_shared<CategorySet>(*source) : std::make_shared<CategorySet>();
  for (Name name : context->dest->categories->Names()) combined->Add(name);
  return combined;
}

bool HMCommons::IsHeroMonster(const MemberPtr& hm, HeroMonsterType type) {
  switch (type) {
    case HeroMonsterType::Both:
      return required::GetHeroMonsterHM(hm) != nullptr;
    case HeroMonsterType::Hero:
      return required::GetHeroHM(hm) != nullptr;
    // Monster and any value outside the enum end up here.
    default:
      return required::GetMonsterHM(hm) != nullptr;
  }
}

bool HMCommons::CanActivate(const MemberPtr& hm, const CategorySetPtr& categories) {
  if (!categories) return true;
  for (Name category : categories->Names()) {
    if (member_meta::Read<bool>(hm, member_meta::Composed(kCannotActivate, category))) return false;
  }
  return true;
}

ReactiveShare<bool> HMCommons::CanActivateReactive(const MemberPtr& hm,
                                                   const CategorySetPtr& categories) {
  // Stays empty without categories, which gives a fixed true.
  FlagNames flags;
  if (categories) {
    for (Name category : categories->Names())
      flags.push_back(member_meta::Composed(kCannotActivate, category));
  }
  return NoneSet(hm, std::move(flags));
}

bool HMCommons::CanInteract(const MemberPtr& hm, const CategorySetPtr& categoriesForImmunity) {
  // Read before the null check, so this flag blocks even when no categories are given.
  if (member_meta::Read<bool>(hm, kNoninteractive)) return false;
  if (!categoriesForImmunity) return true;
  for (Name category : categoriesForImmunity->Names()) {
    if (member_meta::Read<bool>(hm, member_meta::Composed(kImmune, category))) return false;
  }
  return true;
}

ReactiveShare<bool> HMCommons::CanInteractReactive(const MemberPtr& hm,
                                                   const CategorySetPtr& categoriesForImmunity) {
  FlagNames flags;
  if (categoriesForImmunity) {
    for (Name category : categoriesForImmunity->Names())
      flags.push_back(member_meta::Composed(kImmune, category));
  }
  // Makes the list non-empty, so a fixed true comes back only for a null member.
  flags.push_back(kNoninteractive);
  return NoneSet(hm, std::move(flags));
}

void HMCommons::ClearMeta(const MemberPtr& hm) {
  if (!hm) return;
  for (Name key : hm->Meta().Keys()) OSetMeta::Do(hm, key, Any());
}

}  // namespace tamsel
