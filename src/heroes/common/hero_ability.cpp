/*
 * Readies an ability's member and passes the hero's categories down to it.
 */
#include "heroes/common/hero_ability.h"

#include "framework/hierarchy/hm_behaviour.h"
#include "game/units/hero.h"

namespace tamsel::hero_ability {

MemberPtr Prepare(const Hero& hero, HMBehaviour& ability) {
  ability.SetUpMember();
  MemberPtr member = ability.hm_Unsafe;
  const CategorySetPtr& categories = hero.HM()->categories;
  if (!member || !categories) return member;
  if (!member->categories) {
    // Hero and ability now share one set object; the identity test below then skips merging that
    // set into itself.
    member->categories = categories;
  } else if (member->categories != categories) {
    for (Name name : categories->Names()) member->categories->Add(name);
  }
  return member;
}

}  // namespace tamsel::hero_ability
