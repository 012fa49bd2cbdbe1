/*
 * Finds the hero or monster a member belongs to by climbing the hierarchy one parent at a time and
 * testing a boolean meta on each member passed, the starting one included.
 */
#include "game/controller/tamsel_extensions.h"

#include "framework/values/meta_reader.h"

namespace tamsel {
namespace {

const Name kIsHero("isHero");
const Name kIsMonster("isMonster");

template <class Test>
MemberPtr FirstUp(const MemberPtr& member, Test test) {
  // A null start skips the loop, so it gives null, just as a climb past the root does.
  for (MemberPtr at = member; at; at = at->HierarchyParent()) {
    if (test(at)) return at;
  }
  return nullptr;
}

bool Flag(const MemberPtr& member, Name key) {
  return DVMeta<bool>::GetOrDefault(member, key, false);
}

}  // namespace

MemberPtr TamselExtensions::GetHeroHM(const MemberPtr& member) {
  return FirstUp(member, [](const MemberPtr& at) { return Flag(at, kIsHero); });
}

MemberPtr TamselExtensions::GetMonsterHM(const MemberPtr& member) {
  return FirstUp(member, [](const MemberPtr& at) { return Flag(at, kIsMonster); });
}

MemberPtr TamselExtensions::GetHeroMonsterHM(const MemberPtr& member) {
  // Both flags are tested before climbing on, so the nearer owner wins whichever kind it is.
  return FirstUp(member,
                 [](const MemberPtr& at) { return Flag(at, kIsHero) || Flag(at, kIsMonster); });
}

}  // namespace tamsel
