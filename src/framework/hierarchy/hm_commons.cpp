#include "framework/hierarchy/hm_commons.h"

#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/member_meta.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/required.h"

namespace tamsel {
namespace {

const Name kCannotActivate("cannotActivate_"), kImmune("immune_"),
    kNoninteractive("noninteractive");

/// True while none of `flags` is set; recomputed, and pushed only on a change, when any of them
/// moves.
ReactiveShare<bool> NoneSet(std::vector<ReactiveShare<bool>> flags, bool initial) {
  auto result = std::make_shared<ReactiveValue<bool>>(initial);
  ReactiveShare<bool> share(result);
  auto inputs = std::make_shared<std::vector<std::shared_ptr<const ReadOnlyReactive<bool>>>>();
  for (ReactiveShare<bool>& flag : flags) {
    inputs->push_back(flag.obj);
    share.ExtraDisposables().Add(std::move(flag).ToDisposable());
  }
  std::weak_ptr<ReactiveValue<bool>> weak = result;
  auto update = [weak, inputs] {
    auto target = weak.lock();
    if (!target) return;
    bool none = true;
    for (const auto& input : *inputs) none = none && !input->Value();
    target->Set(none);
  };
  update();
  for (const auto& input : *inputs) {
    share.ExtraDisposables().Add(input->Subscribe([update](const bool&) { update(); }));
  }
  update();
  return share;
}

}  // namespace

CategorySetPtr HMCommons::CombinedCategories(const ContextPtr& context) {
  if (!context) return nullptr;
  CategorySetPtr source = context->src ? context->src->categories : nullptr;
  if (!context->dest || !context->dest->categories) return source;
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
  std::vector<ReactiveShare<bool>> flags;
  if (categories) {
    for (Name category : categories->Names()) {
      flags.push_back(
          member_meta::Watch<bool>(hm, member_meta::Composed(kCannotActivate, category)));
    }
  }
  return NoneSet(std::move(flags), true);
}

bool HMCommons::CanInteract(const MemberPtr& hm, const CategorySetPtr& categoriesForImmunity) {
  if (member_meta::Read<bool>(hm, kNoninteractive)) return false;
  if (!categoriesForImmunity) return true;
  for (Name category : categoriesForImmunity->Names()) {
    if (member_meta::Read<bool>(hm, member_meta::Composed(kImmune, category))) return false;
  }
  return true;
}

ReactiveShare<bool> HMCommons::CanInteractReactive(const MemberPtr& hm,
                                                   const CategorySetPtr& categoriesForImmunity) {
  std::vector<ReactiveShare<bool>> flags;
  if (categoriesForImmunity) {
    for (Name category : categoriesForImmunity->Names()) {
      flags.push_back(member_meta::Watch<bool>(hm, member_meta::Composed(kImmune, category)));
    }
  }
  flags.push_back(member_meta::Watch<bool>(hm, kNoninteractive));
  return NoneSet(std::move(flags), false);
}

void HMCommons::ClearMeta(const MemberPtr& hm) {
  if (!hm) return;
  for (Name key : hm->Meta().Keys()) OSetMeta::Do(hm, key, Any());
}

}  // namespace tamsel
