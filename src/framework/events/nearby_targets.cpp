/*
 * Chooses one target among the members inside a volume and holds its context. The policies differ
 * in when they choose again: the ordered one also at changes of a condition or key, the nearest
 * one when its target is lost, the random one when refreshed or when its target is lost. No target
 * is chosen until a callback scheduled on the first frame sets `_isReady`; members entering
 * earlier are only recorded and watched. Per-member watches live in the entry's bag and end with
 * it.
 */
#include "framework/events/nearby_targets.h"

#include <cmath>

#include "framework/extensions.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"

namespace tamsel {

void NearbyTargeter::EventFirstFrame() {
  Event::EventFirstFrame();
  _firstPick = Scheduler::Get().NextFrame([this] {
    _isReady = true;
    Choose();
  });
}

void NearbyTargeter::Destroyed() {
  // The pending callback captures `this`, so it is cancelled before the rest goes.
  _firstPick.Dispose();
  NearbyEvent::Destroyed();
}

void NearbyTargeter::Drop(const MemberPtr& member) {
  MemberPtr gone = member;  // the caller's reference may live in the entry
  Deregister(gone);
  // The held context still names the member after its entry is gone, so the comparison works, and
  // the entry is no longer there to be chosen.
  if (gone == HeldTarget()) Choose();
}

void NearbyTargeter::Target(Inside* entry) {
  if (!entry) {
    Hold(nullptr);
    return;
  }
  if (entry->member == HeldTarget()) return;
  Hold(entry->context);
}

// Orders by the key, a NaN before every number; returns whether `key` beats `best`.
static bool Beats(float key, const float* best) {
  // Keys 3, NaN, 2 in turn: 3 is taken, NaN replaces it, and 2 loses to NaN. Equal keys leave the
  // earlier one in place.
  if (!best) return true;
  if (std::isnan(*best)) return false;
  return std::isnan(key) || key < *best;
}

void EHMNearbyOrdered::PickNewTarget() {
  if (!_isReady) return;
  Inside* best = nullptr;
  float bestKey = 0;
  _inside.ForEach([&](const std::unique_ptr<Inside>& entry) {
    if (!entry->ConditionHolds()) return;
    // Negated so that the smallest key still wins: orders 2 and 5 become -2 and -5, and 5 is
    // chosen.
    float key = entry->order->Value() * (gtFirst ? -1.0f : 1.0f);
    if (Beats(key, best ? &bestKey : nullptr)) {
      best = entry.get();
      bestKey = key;
    }
  });
  Target(best);
}

void EHMNearbyOrdered::Entered(const MemberPtr& member) {
  ContextPtr context = Context::Make(self, member);
  if (!Passes(precondition_Unsafe, context)) return;
  // Thrown before the member is recorded, so no half-filled entry stays behind.
  if (!order_Propunsafe) throw ArgumentMissingError(Path() + ": order_Propunsafe is required.");
  Inside& entry = Record(member, context);
  if (condition_Propunsafe)
    entry.condition = Keep(entry, condition_Propunsafe->GetReactive(context));
  entry.order = Keep(entry, order_Propunsafe->GetReactive(context));
  // This pointer stays valid while the table changes, and the watches using it are disposed before
  // the entry is freed.
  Inside* at = &entry;
  if (!entry.condition) {
    entry.bag.Add(
        Extensions::SubscribeAndDo(*entry.order, [this](const float&) { PickNewTarget(); }));
    return;
  }
  // The order is only watched while the condition holds; the watch sits in the entry's bag.
  auto orderWatch = std::make_shared<Disposable>();
  entry.bag.Add(Disposable([orderWatch] { orderWatch->Dispose(); }));
  entry.bag.Add(
      Extensions::SubscribeAndDo(*entry.condition, [this, at, orderWatch](const bool& holds) {
        // The old watch goes first on either value, so at most one is open.
        orderWatch->Dispose();
        if (holds)
          *orderWatch = at->order->SubscribeChanges([this](const float&) { PickNewTarget(); });
        // Chosen again on either value: a member that fails may be the target, and one that passes
        // may beat it.
        PickNewTarget();
      }));
}

void EHMNearestPersistent::PickNewTarget() {
  if (!_isReady) return;
  Vec3 here = GetTransform().Position();
  Inside* best = nullptr;
  float bestDistance = 0;
  _inside.ForEach([&](const std::unique_ptr<Inside>& entry) {
    if (!entry->ConditionHolds()) return;
    // Measured only at this moment; later movement does not by itself lead to a new choice.
    float distance = glm::length(entry->member->GameObject().transform.Position() - here);
    if (Beats(distance, best ? &bestDistance : nullptr)) {
      best = entry.get();
      bestDistance = distance;
    }
  });
  Target(best);
}

void EHMNearestPersistent::Entered(const MemberPtr& member) {
  if (precondition && !precondition(member)) return;
  ContextPtr context = Context::Make(self, member);
  if (!Passes(precondition_Unsafe, context)) return;
  Inside& entry = Record(member, context);
  // A condition set by code takes precedence over the one from data.
  if (condition) {
    entry.condition = Keep(entry, condition(member));
  } else if (condition_Propunsafe) {
    entry.condition = Keep(entry, condition_Propunsafe->GetReactive(context));
  }
  Inside* at = &entry;
  auto takeWhenFree = [this, at] {
    // A newcomer takes only an empty place: with a target held at distance 4, a member entering at
    // 2 waits until that target is lost.
    if (_isReady && !Context()->Value()) HoldAndForce(at->context);
  };
  if (!entry.condition) {
    takeWhenFree();
    return;
  }
  entry.bag.Add(
      Extensions::SubscribeAndDo(*entry.condition, [this, at, takeWhenFree](const bool& holds) {
        if (holds) {
          takeWhenFree();
        } else if (at->member == HeldTarget()) {
          PickNewTarget();
        }
      }));
}

void EHMRandomNearby::RefreshContext() {
  if (!_isReady) return;
  if (_valid.Empty()) {
    HoldAndForce(nullptr);
    return;
  }
  int index = Random::Range(0, static_cast<int>(_valid.Size()));
  Inside* candidate = _valid.Nth(static_cast<size_t>(index));
  // Drawing the held member again tells no watcher.
  if (candidate->member == HeldTarget()) return;
  HoldAndForce(candidate->context);
}

void EHMRandomNearby::Classify(Inside& entry, bool valid) {
  SlotList<Inside*>& into = valid ? _valid : _invalid;
  SlotList<Inside*>& other = valid ? _invalid : _valid;
  auto is = [&entry](Inside* e) { return e == &entry; };
  // Leaves the entry in one of the two lists, once, however often the same value arrives.
  if (auto slot = other.Find(is)) other.Remove(*slot);
  if (!into.Find(is)) into.Add(&entry);
}

void EHMRandomNearby::Entered(const MemberPtr& member) {
  if (precondition && !precondition(member)) return;
  Inside& entry = Record(member, Context::Make(self, member));
  Inside* at = &entry;
  if (!condition) {
    Classify(entry, true);
    if (_isReady && !Context()->Value()) HoldAndForce(entry.context);
    return;
  }
  entry.condition = Keep(entry, condition(member));
  entry.bag.Add(Extensions::SubscribeAndDo(*entry.condition, [this, at](const bool& holds) {
    // Sorted before the redraw, so that a member that just failed cannot be drawn.
    Classify(*at, holds);
    if (holds) {
      if (_isReady && !Context()->Value()) HoldAndForce(at->context);
    } else if (at->member == HeldTarget()) {
      RefreshContext();
    }
  }));
}

void EHMRandomNearby::Forgetting(Inside& entry) {
  auto is = [&entry](Inside* e) { return e == &entry; };
  // The lists hold raw pointers, so the entry must leave them before it is freed.
  if (auto slot = _valid.Find(is)) _valid.Remove(*slot);
  if (auto slot = _invalid.Find(is)) _invalid.Remove(*slot);
}

void EHMNearbyOrdered::Describe(Type<EHMNearbyOrdered>& type) {
  type.Base<Event>()
      .Field("precondition_Unsafe", &EHMNearbyOrdered::precondition_Unsafe)
      .Field("condition_Propunsafe", &EHMNearbyOrdered::condition_Propunsafe)
      .Field("order_Propunsafe", &EHMNearbyOrdered::order_Propunsafe)
      .Field("gtFirst", &EHMNearbyOrdered::gtFirst);
}

void EHMNearestPersistent::Describe(Type<EHMNearestPersistent>& type) {
  type.Base<Event>()
      .Field("precondition_Unsafe", &EHMNearestPersistent::precondition_Unsafe)
      .Field("condition_Propunsafe", &EHMNearestPersistent::condition_Propunsafe);
}

void EHMRandomNearby::Describe(Type<EHMRandomNearby>& type) { type.Base<Event>(); }

}  // namespace tamsel
