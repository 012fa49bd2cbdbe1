#pragma once

#include "framework/hierarchy/hierarchy_member.h"

namespace tamsel {

class Hero;
class HMBehaviour;

namespace hero_ability {

/// Sets up the member of one of `hero`'s abilities (a child of the hero, set up after it unless
/// asked now) and gives it the hero's categories: its cooldown, reach and area hits read the
/// ability's own categories, so the hero's physical or spell modifiers must reach it there.
MemberPtr Prepare(const Hero& hero, HMBehaviour& ability);

}  // namespace hero_ability
}  // namespace tamsel
