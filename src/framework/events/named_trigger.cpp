/*
 * Maps each name to a list of callbacks in one static registry and calls them when the name is
 * raised. Raising walks a copy of the list, so callbacks may subscribe, unsubscribe or raise again
 * meanwhile. The event component subscribes on enabling with its own address as owner, and removes
 * itself by that owner on disabling. Its callback pulses the event with the raiser as source.
 */
#include "framework/events/named_trigger.h"

#include <memory>
#include <vector>

#include "framework/events/slot_list.h"
#include "framework/scene_statics.h"
#include "platform/core/error.h"
#include "platform/core/ordered_map.h"

namespace tamsel {
namespace {

// Shared and constant, so that a raise in progress keeps a callback alive after it is removed.
struct Entry {
  uint64_t id;
  // Compared as an address only, never dereferenced.
  const void* owner;
  ENamedTrigger::Callback fn;
};
using EntryPtr = std::shared_ptr<const Entry>;
using CallbackSet = SlotList<EntryPtr>;

struct TriggerRegistry {
  std::unique_ptr<OrderedMap<Name, CallbackSet>> names;  // none while nothing is subscribed
  // Starts at 1 because `Subscribe` uses 0 for "no entry found"; a reset does not restart it.
  uint64_t nextId = 1;
  uint64_t epoch = 1;  // counts resets, so that older handles know they are stale
  // One snapshot buffer for each depth of nested raises, kept to save allocations.
  std::vector<std::vector<EntryPtr>> snapshots;
  size_t depth = 0;

  void Reset() {
    names.reset();
    ++epoch;
  }
  // Steps the removal down: the entry, else the name, else the whole registry.
  void Remove(Name name, CallbackSet& set, size_t slot) {
    // With two callbacks under A and one under B, removing A's two and then B's shortens A, erases
    // A, then drops the registry. The caller must not use `set` afterwards.
    if (set.Size() > 1) {
      set.Remove(slot);
    } else if (names->Size() > 1) {
      names->Erase(name);
    } else {
      names.reset();
    }
  }
};

TriggerRegistry& TheRegistry() {
  static TriggerRegistry registry;
  return registry;
}

}  // namespace

void ENamedTrigger::Do(Name name, const MemberPtr& caller) {
  TriggerRegistry& registry = TheRegistry();
  if (!registry.names) return;
  CallbackSet* set = registry.names->Find(name);
  if (!set) return;
  if (registry.snapshots.size() <= registry.depth) registry.snapshots.emplace_back();
  // Moved out, because a nested raise may grow `snapshots` and relocate its buffers; a raise made
  // by a callback at depth 0 uses buffer 1.
  std::vector<EntryPtr> snapshot = std::move(registry.snapshots[registry.depth]);
  set->ForEach([&](const EntryPtr& entry) { snapshot.push_back(entry); });
  ++registry.depth;
  // Runs on an exception too, so the depth and the buffer are restored when a callback throws.
  struct Unwind {
    TriggerRegistry& registry;
    std::vector<EntryPtr>& snapshot;
    ~Unwind() {
      --registry.depth;
      snapshot.clear();
      registry.snapshots[registry.depth] = std::move(snapshot);
    }
  } unwind{registry, snapshot};
  for (const EntryPtr& entry : snapshot) entry->fn(caller);
}

Disposable ENamedTrigger::Subscribe(Name name, Callback callback, const void* owner) {
  TriggerRegistry& registry = TheRegistry();
  ResetAtSceneUnload(&registry, [] { TheRegistry().Reset(); });
  if (!registry.names) registry.names = std::make_unique<OrderedMap<Name, CallbackSet>>();
  CallbackSet& set = (*registry.names)[name];
  uint64_t id = 0;
  if (owner) {
    if (auto slot = set.Find([owner](const EntryPtr& e) { return e->owner == owner; })) {
      // A repeated owner keeps its first callback; the new one is dropped, and the returned handle
      // removes the stored one.
      id = set.At(*slot)->id;
    }
  }
  if (id == 0) {
    id = registry.nextId++;
    set.Add(std::make_shared<const Entry>(Entry{id, owner, std::move(callback)}));
  }
  // Ids are not reused: if entry 5 is removed and its owner subscribes again as 6, the handle for
  // 5 finds nothing.
  return Disposable([name, id, epoch = registry.epoch] {
    TriggerRegistry& registry = TheRegistry();
    if (registry.epoch != epoch || !registry.names) return;
    CallbackSet* set = registry.names->Find(name);
    if (!set) return;
    auto slot = set->Find([id](const EntryPtr& e) { return e->id == id; });
    if (slot) registry.Remove(name, *set, *slot);
  });
}

void ENamedTrigger::Unsubscribe(Name name, const void* owner) {
  TriggerRegistry& registry = TheRegistry();
  CallbackSet* set = registry.names ? registry.names->Find(name) : nullptr;
  std::optional<size_t> slot;
  if (set) slot = set->Find([owner](const EntryPtr& e) { return e->owner == owner; });
  if (!slot) throw InvalidOperationError("Callback not found for unsubscription.");
  registry.Remove(name, *set, *slot);
}

bool ENamedTrigger::Empty() { return !TheRegistry().names; }

bool ENamedTrigger::Has(Name name, const void* owner) {
  TriggerRegistry& registry = TheRegistry();
  CallbackSet* set = registry.names ? registry.names->Find(name) : nullptr;
  return set && set->Find([owner](const EntryPtr& e) { return e->owner == owner; });
}

void ENamedTrigger::Do(const MemberPtr& caller) { Pulse(Context::Make(caller, self), condition); }

// Without a context, the event's own member is the caller.
void ENamedTrigger::Raise(const ContextPtr& context) { Do(trigger, context ? context->src : self); }

void ENamedTrigger::EventEnabled() {
  // The first frame runs this step again; the second subscription then finds this owner and adds
  // nothing.
  Event::EventEnabled();
  // The component's own callback: the handle is not kept, since disabling unsubscribes by owner.
  Ref<ENamedTrigger> me(this);
  Subscribe(
      trigger,
      [me](const MemberPtr& caller) {
        if (ENamedTrigger* event = me.Get()) event->Do(caller);
      },
      this)
      .Detach();
}

void ENamedTrigger::EventDisabled() {
  Event::EventDisabled();
  if (Has(trigger, this)) Unsubscribe(trigger, this);  // a scene unload may have emptied it
}

void ENamedTrigger::Describe(Type<ENamedTrigger>& type) {
  type.Base<Event>()
      .Field("trigger", &ENamedTrigger::trigger)
      .Field("condition", &ENamedTrigger::condition);
  type.Method("Raise", &ENamedTrigger::Raise);
}

}  // namespace tamsel
