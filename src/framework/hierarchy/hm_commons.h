#pragma once

#include <cstdint>
#include <memory>

#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/context.h"
#include "framework/values/dynamic_value.h"

namespace tamsel {

class HierarchyMember;

/// The unit kinds a check can target; the game's unit component names it `HeroMonster::Type`.
enum class HeroMonsterType : int32_t { Both = 0, Hero = 1, Monster = 2 };

/// The conventions by which members switch each other's abilities and effects off, all bool meta
/// on the member itself: "cannotActivate_<category>", "immune_<category>" and "noninteractive".
struct HMCommons {
  /// The source's categories, joined with the destination's when it has some. Without them, the
  /// source's own set object (or none).
  static CategorySetPtr CombinedCategories(const ContextPtr& context);
  /// Whether `hm` or an ancestor is marked as a hero, a monster, or either.
  static bool IsHeroMonster(const std::shared_ptr<HierarchyMember>& hm, HeroMonsterType type);

  /// False while "cannotActivate_" of any of the categories is set.
  static bool CanActivate(const std::shared_ptr<HierarchyMember>& hm,
                          const CategorySetPtr& categories);
  [[nodiscard]] static ReactiveShare<bool> CanActivateReactive(
      const std::shared_ptr<HierarchyMember>& hm, const CategorySetPtr& categories);
  /// False while "noninteractive" or "immune_" of any of the categories is set.
  static bool CanInteract(const std::shared_ptr<HierarchyMember>& hm,
                          const CategorySetPtr& categoriesForImmunity);
  [[nodiscard]] static ReactiveShare<bool> CanInteractReactive(
      const std::shared_ptr<HierarchyMember>& hm, const CategorySetPtr& categoriesForImmunity);

  /// Writes absent into every meta key the member holds.
  static void ClearMeta(const std::shared_ptr<HierarchyMember>& hm);
};

}  // namespace tamsel
