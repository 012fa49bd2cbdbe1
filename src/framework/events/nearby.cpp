/*
 * Tracks the members inside a trigger volume twice: each event owns a table of entries, and a
 * static map leads from a member's serial to the events that hold it. Recording writes both and
 * deregistering clears both, so they must change together. Contacts are filtered and passed to the
 * derived event, which decides whether to record. The destruction broadcast uses the map to reach
 * the events concerned.
 */
#include "framework/events/nearby.h"

#include <vector>

#include "framework/extensions.h"
#include "framework/scene_statics.h"
#include "platform/core/ordered_map.h"
#include "platform/physics/collider.h"
#include "platform/reactive/message_broker.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

// Member (by serial) -> the events that hold it inside, for the destruction broadcast. Walked
// only in the order of registration.
using Pointers = OrderedMap<uint64_t, std::vector<Ref<NearbyEvent>>>;

Pointers& HmPointers() {
  static Pointers pointers;
  return pointers;
}

}  // namespace

NearbyEvent::Inside* NearbyEvent::Find(const MemberPtr& member) const {
  auto& table = const_cast<SlotList<std::unique_ptr<Inside>>&>(_inside);
  auto slot = table.Find([&](const std::unique_ptr<Inside>& e) { return e->member == member; });
  // The pointer stays good while other entries come and go, since each entry is its own heap
  // object.
  return slot ? table.At(*slot).get() : nullptr;
}

NearbyEvent::Inside& NearbyEvent::Record(MemberPtr member, ContextPtr context) {
  // The first record subscribes once for the whole process; the handle is detached, not kept.
  static const bool subscribed = [] {
    MessageBroker::Receive<HMDestroyedArgs>([](const HMDestroyedArgs& args) {
      OnMemberDestroyed(args.hm);
    }).Detach();
    return true;
  }();
  (void)subscribed;
  Pointers& pointers = HmPointers();
  ResetAtSceneUnload(&pointers, [] { HmPointers().Clear(); });
  // The member must not be null or already recorded; a second record would register the event
  // twice.
  pointers[member->Serial()].push_back(Ref<NearbyEvent>(this));
  auto entry = std::make_unique<Inside>();
  entry->member = std::move(member);
  entry->context = std::move(context);
  Inside& recorded = *entry;
  _inside.Add(std::move(entry));
  return recorded;
}

void NearbyEvent::Deregister(const MemberPtr& member) {
  auto slot = _inside.Find([&](const std::unique_ptr<Inside>& e) { return e->member == member; });
  if (!slot) return;
  // Taken out of the table first but kept alive to the end: `Forgetting` still gets a valid entry,
  // and whatever runs as the bag is released no longer finds it listed.
  std::unique_ptr<Inside> entry = std::move(_inside.At(*slot));
  _inside.Remove(*slot);
  Forgetting(*entry);
  Unregister(*member);
  entry->bag.Dispose();
}

void NearbyEvent::Unregister(const HierarchyMember& member) {
  Pointers& pointers = HmPointers();
  std::vector<Ref<NearbyEvent>>* events = pointers.Find(member.Serial());
  if (!events) return;
  for (auto it = events->begin(); it != events->end(); ++it) {
    if (it->Get() == this) {
      events->erase(it);
      break;
    }
  }
  if (events->empty()) pointers.Erase(member.Serial());
}

void NearbyEvent::OnMemberDestroyed(const MemberPtr& member) {
  Pointers& pointers = HmPointers();
  std::vector<Ref<NearbyEvent>>* found = pointers.Find(member->Serial());
  if (!found) return;
  std::vector<Ref<NearbyEvent>> events = *found;  // the handlers may change the registry
  for (const Ref<NearbyEvent>& each : events) {
    // An earlier handler may have destroyed this event or made it drop the member, so both are
    // checked again.
    if (NearbyEvent* event = each.Get(); event && event->Holds(member)) {
      event->MemberDestroyed(member);
    }
  }
  pointers.Erase(member->Serial());
}

void NearbyEvent::ContactEnter(Collider& other) {
  if (other.isTrigger) return;
  MemberPtr member = Extensions::GetHM(&other.GetObject());
  if (!member || Holds(member)) return;
  Entered(member);
}

void NearbyEvent::ContactExit(Collider& other) {
  if (other.isTrigger) return;
  MemberPtr member = Extensions::GetHM(&other.GetObject());
  if (!member || !Holds(member)) return;
  Left(member);
}

void NearbyEvent::Destroyed() {
  // Copied, since each removal changes the table being walked.
  std::vector<MemberPtr> members;
  _inside.ForEach([&](const std::unique_ptr<Inside>& e) { members.push_back(e->member); });
  for (const MemberPtr& member : members) Deregister(member);
}

}  // namespace tamsel
