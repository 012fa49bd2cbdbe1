#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/events/event.h"
#include "framework/events/slot_list.h"

namespace tamsel {

/// An event that keeps a table of the members whose colliders are inside its object's trigger
/// volume. Trigger colliders are ignored; a member with several colliders counts once and leaves
/// with the first that leaves. A member's destruction removes it from every such table at once,
/// through the destruction broadcast. Contacts are handled whether the event is enabled or not.
class NearbyEvent : public Event {
 public:
  /// Code-set admission test, once per entering member.
  using Precondition = std::function<bool(const MemberPtr&)>;
  /// Code-set live condition of a member inside; the share belongs to the event.
  using Condition = std::function<ReactiveShare<bool>(const MemberPtr&)>;

  void ContactEnter(Collider& other) override;
  void ContactExit(Collider& other) override;
  void Destroyed() override;

  bool Holds(const MemberPtr& member) const { return Find(member) != nullptr; }
  size_t InsideCount() const { return _inside.Size(); }

 protected:
  /// One member inside: what the event took for it (released with the bag) and its live inputs.
  struct Inside {
    MemberPtr member;
    ContextPtr context;  // Context(self, member)
    DisposableBag bag;
    std::shared_ptr<const ReadOnlyReactive<bool>> condition;  // none: always true
    std::shared_ptr<const ReadOnlyReactive<float>> order;
    bool ConditionHolds() const { return !condition || condition->Value(); }
  };

  /// A member whose collider entered and who is not inside yet.
  virtual void Entered(const MemberPtr& member) = 0;
  /// A member inside whose collider left.
  virtual void Left(const MemberPtr& member) = 0;
  /// A member inside that is being destroyed.
  virtual void MemberDestroyed(const MemberPtr& member) = 0;
  /// The entry is about to be freed: whatever else points at it lets go now, however it leaves
  /// (its member left or went, or the event itself goes).
  virtual void Forgetting(Inside& entry) {}

  Inside* Find(const MemberPtr& member) const;
  /// Records a member and registers the event with it for the destruction broadcast.
  Inside& Record(MemberPtr member, ContextPtr context);
  /// Releases what was taken for the member, forgets it and deregisters.
  void Deregister(const MemberPtr& member);
  /// Keeps `share` in the entry's bag and returns the value it holds.
  template <class T>
  static std::shared_ptr<const ReadOnlyReactive<T>> Keep(Inside& entry, ReactiveShare<T> share) {
    std::shared_ptr<const ReadOnlyReactive<T>> value = share.obj;
    entry.bag.Add(std::move(share).ToDisposable());
    return value;
  }

  SlotList<std::unique_ptr<Inside>> _inside;

 private:
  static void OnMemberDestroyed(const MemberPtr& member);
  void Unregister(const HierarchyMember& member);
};

}  // namespace tamsel
