/*
 * Ends members together with something they depend on. An attached member, once its host is
 * enabled, follows its destination and keeps itself listed under that destination's serial in one
 * process-wide table; the broker's message that a member is being destroyed then destroys those
 * listed under it. The second kind of member ends when its last child is removed, or a frame after
 * set-up if it has none. Both drop their own subscriptions before the base class destruction runs.
 */
#include "framework/hierarchy/hm_attached.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "framework/scene_statics.h"
#include "platform/core/error.h"
#include "platform/reactive/message_broker.h"
#include "platform/scene/schedule.h"

namespace tamsel {
namespace {

using AttachedList = std::vector<std::weak_ptr<HMAttached>>;  // in the order they registered

/// For each destination (by serial), the attached members registered with it. Looked up, never
/// walked.
struct Links {
  std::unordered_map<uint64_t, AttachedList> byDest;
  Disposable broadcast;
};

void DestroyAttachedTo(Links& links, const HierarchyMember& dest);

Links& TheLinks() {
  static Links links;
  // Made once and kept across scene unloads, which empty only the table.
  if (!links.broadcast) {
    links.broadcast = MessageBroker::Receive<HMDestroyedArgs>(
        [](const HMDestroyedArgs& args) { DestroyAttachedTo(TheLinks(), *args.hm); });
  }
  ResetAtSceneUnload(&links, [] { TheLinks().byDest.clear(); });
  return links;
}

// Each pass takes the destination's whole list before destroying anyone, so a member whose own
// ending is already under way (and so stays put) cannot keep the loop going; members attached
// meanwhile make a new list, for the next pass.
void DestroyAttachedTo(Links& links, const HierarchyMember& dest) {
  for (;;) {
    auto found = links.byDest.find(dest.Serial());
    if (found == links.byDest.end()) return;
    AttachedList pass = std::move(found->second);
    links.byDest.erase(found);
    for (const auto& weak : pass) {
      if (auto attached = weak.lock()) attached->Destroy();
    }
  }
}

void Remove(Links& links, uint64_t dest, const HMAttached* member) {
  auto found = links.byDest.find(dest);
  if (found == links.byDest.end()) return;
  AttachedList& list = found->second;
  // Entries whose member is already gone are dropped on the same pass.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [member](const std::weak_ptr<HMAttached>& weak) {
                              auto locked = weak.lock();
                              return !locked || locked.get() == member;
                            }),
             list.end());
  if (list.empty()) links.byDest.erase(found);
}

void Add(Links& links, uint64_t dest, const std::shared_ptr<HMAttached>& member) {
  AttachedList& list = links.byDest[dest];
  // Enabling again starts with no remembered destination, so the member may already be listed
  // here.
  for (const auto& weak : list) {
    if (weak.lock() == member) return;
  }
  list.push_back(member);
}

}  // namespace

// Makes sure the broadcast is being received before this member can have a destination.
HMAttached::HMAttached() { TheLinks(); }

const MemberValue& HMAttached::Dest() {
  if (!_dest) _dest = std::make_shared<ReactiveValue<MemberPtr>>();
  return _dest;
}

void HMAttached::HostEnabled() {
  struct Seen {
    MemberPtr previous;
    bool any = false;
  };
  auto seen = std::make_shared<Seen>();
  std::weak_ptr<HMAttached> weak = std::static_pointer_cast<HMAttached>(shared_from_this());
  _disp = Dest()->Subscribe([weak, seen](const MemberPtr& dest) {
    auto self = weak.lock();
    if (!self) return;
    // The first value after enabling passes, even null; a refused later one throws before the
    // links change, so the old registration stands.
    if (seen->any && !self->CanChangeDest()) {
      throw NotSupportedError(
          "The destination cannot be changed after it's been set the first time.");
    }
    seen->any = true;
    Links& links = TheLinks();
    if (seen->previous) Remove(links, seen->previous->Serial(), self.get());
    if (dest) Add(links, dest->Serial(), self);
    seen->previous = dest;
  });
}

void HMAttached::Unlink() {
  // The watch goes first, so no later change of destination can list the member again.
  _disp.Dispose();
  if (_dest && _dest->Value()) Remove(TheLinks(), _dest->Value()->Serial(), this);
}

void HMAttached::Destroy() {
  if (Destroyed()) return;
  Unlink();
  HierarchyMember::Destroy();
}

void HMInvocation::HostSetUp() {
  std::weak_ptr<HMInvocation> weak = std::static_pointer_cast<HMInvocation>(shared_from_this());
  // Waiting a frame leaves time for children to be added after the set-up.
  _disp.Add(Scheduler::Get().NextFrame([weak] {
    auto self = weak.lock();
    if (!self || self->Destroyed()) return;
    if (!self->children || self->children->Empty()) {
      self->Destroy();
      return;
    }
    self->_disp.Add(
        self->children->ObserveRemove().Subscribe([weak](const CollectionRemove<MemberPtr>&) {
          auto self = weak.lock();
          if (self && self->children->Empty()) self->Destroy();
        }));
  }));
}

void HMInvocation::Destroy() {
  if (Destroyed()) return;
  // Ends the watch on removals before the base class takes the children off one by one.
  _disp.Dispose();
  HierarchyMember::Destroy();
}

}  // namespace tamsel
