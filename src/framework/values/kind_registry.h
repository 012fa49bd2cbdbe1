#pragma once
// What the files that register the dynamic value kinds share. The kinds are spread over several
// files because instantiating all of them in one file made it by far the slowest to compile.

#include <initializer_list>

#include "framework/hierarchy/duration.h"
#include "framework/values/dynamic_value.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"

namespace tamsel::framework::kind_registry {

/// Registers one kind with the closed-type names that data may also call it by.
template <class K>
void Kind(std::initializer_list<const char*> aliases = {}) {
  PendingKindAliases().assign(aliases.begin(), aliases.end());
  RegisterType<K>();
  PendingKindAliases().clear();
}

using Member = MemberPtr;
using Object_ = Ref<Object>;
using EventRef = Ref<Event>;

void RegisterArithmeticAndSets();
void RegisterComparisons();
void RegisterReaders();
void RegisterMembersAndScene();

}  // namespace tamsel::framework::kind_registry
