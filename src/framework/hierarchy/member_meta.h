#pragma once

#include <memory>
#include <unordered_map>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"

namespace tamsel {

// The rule helpers' reads of a member's own meta: a value of another type, or none, reads as the
// fallback, and nothing converts between types.
namespace member_meta {

template <class T>
T Read(const MemberPtr& member, Name key, T fallback = T{}) {
  if (!member) return fallback;
  const AnyValue* entry = member->Meta().Peek(key);
  return entry ? (*entry)->Value().template Or<T>(fallback) : fallback;
}

/// A live read: holds a share of the entry (made when absent) for as long as the result lives.
template <class T>
ReactiveShare<T> Watch(const MemberPtr& member, Name key, T fallback = T{}) {
  if (!member) return live::Snapshot<T>(fallback);
  Share<AnyValue> entry = member->Meta().Get(key);
  auto typed = std::make_shared<ReactiveValue<T>>(entry.obj->Value().template Or<T>(fallback));
  ReactiveShare<T> share(typed);
  std::weak_ptr<ReactiveValue<T>> weak = typed;
  share.ExtraDisposables().Add(entry.obj->SubscribeChanges([weak, fallback](const Any& value) {
    if (auto target = weak.lock()) target->Set(value.template Or<T>(fallback));
  }));
  share.ExtraDisposables().Add(std::move(entry).ToDisposable());
  return share;
}

/// `prefix` joined with `name` ("immune_" and "fire"), built once per pair.
inline Name Composed(Name prefix, Name name) {
  static std::unordered_map<uint64_t, Name> made;
  uint64_t id = static_cast<uint64_t>(prefix.Id()) << 32 | name.Id();
  auto found = made.find(id);
  if (found != made.end()) return found->second;
  return made.emplace(id, Name(prefix.Str() + name.Str())).first->second;
}

}  // namespace member_meta
}  // namespace tamsel
