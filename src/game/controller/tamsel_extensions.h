#pragma once

#include "framework/hierarchy/hierarchy_member.h"

namespace tamsel {

/// The walks from any member up to the hero or monster that owns it: the first member at or above
/// the given one whose own "isHero" (or "isMonster", or either) meta is true.
struct TamselExtensions {
  static MemberPtr GetHeroHM(const MemberPtr& member);
  static MemberPtr GetMonsterHM(const MemberPtr& member);
  static MemberPtr GetHeroMonsterHM(const MemberPtr& member);
};

}  // namespace tamsel
