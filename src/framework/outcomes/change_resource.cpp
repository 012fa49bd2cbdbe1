/*
 * Applies a one-off signed change to a member's resource and tells whoever subscribed along the
 * ancestor chains of the source and the destination. Do runs the amount through the modifiers,
 * clamps and stores the result, then has a ResourceWalk look each stop up in a registry keyed by
 * resource name and then by member serial. SubscribeCallback fills that registry and returns the
 * handle that takes the entry out again; a scene unload empties it. The new value is stored before
 * the first notice goes out.
 */
#include "framework/outcomes/change_resource.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "framework/scene_statics.h"
#include "platform/core/callbacks.h"
#include "platform/core/error.h"
#include "platform/core/math.h"

namespace tamsel {
namespace {

/// What a registered callback is handed; each callback makes its own context from it.
struct Notice {
  // Both references are borrowed from the Notify call, so a callback must copy what it needs
  // later.
  const ContextPtr& change;
  const ResourceChangeArgs& args;
  bool fromSource;
  bool fromDest;
};

struct MemberCallbacks {
  Callbacks<const Notice&> callbacks;  // safe to add to and remove from while it runs
};
// Looked up by member serial, never walked: the order of notices comes from the walk.
using Table = std::unordered_map<uint64_t, std::unique_ptr<MemberCallbacks>>;
using Registry = std::unordered_map<Name, std::shared_ptr<Table>>;

Registry& Subscribers() {
  static Registry registry;
  return registry;
}

// Finds without inserting, so a change nobody watches leaves the registry as it was. The table
// keeps ownership of the result.
MemberCallbacks* Lookup(Name resource, const HierarchyMember& member) {
  Registry& registry = Subscribers();
  auto table = registry.find(resource);
  if (table == registry.end()) return nullptr;
  auto entry = table->second->find(member.Serial());
  if (entry == table->second->end()) return nullptr;
  return entry->second.get();
}

const Name kOutPlus("o_change+"), kOutPercent("o_change%"), kOutFactor("o_change*");
const Name kInPercent("i_change%"), kInFactor("i_change*");

/// {""}: what a stat read uses when a change has no categories.
const CategorySetPtr& GeneralOnly() {
  static const CategorySetPtr set = std::make_shared<CategorySet>(CategorySet{Name()});
  return set;
}

}  // namespace

// ---- the walk

ResourceWalk::ResourceWalk(const MemberPtr& source, const MemberPtr& dest) {
  for (MemberPtr at = source; at; at = at->HierarchyParent()) Enter(at, true);
  // With one member as both ends, the second climb would meet only known members, so it is
  // skipped.
  if (dest != source) {
    for (MemberPtr at = dest; at; at = at->HierarchyParent()) Enter(at, false);
  }
}

void ResourceWalk::Enter(const MemberPtr& member, bool fromSource) {
  for (size_t i = 0; i < Size(); ++i) {
    // The first climb wins: with source A and destination B under a shared parent R, the stops are
    // A, R, B, and R stays marked as reached from the source.
    if (At(i).member == member) return;
  }
  if (_count < InlineStops) {
    _inline[_count++] = Stop{member, fromSource};
  } else {
    _more.push_back(Stop{member, fromSource});
  }
}

void ResourceWalk::Notify(Name resource, const ContextPtr& change,
                          const ResourceChangeArgs& args) const {
  // When a member changes itself, every stop counts as both the source's side and the
  // destination's.
  bool same = change->src == change->dest;
  for (size_t i = 0; i < Size(); ++i) {
    const Stop& stop = At(i);
    // A callback run for an earlier stop may subscribe or dispose, so a result found before the
    // loop could be stale.
    MemberCallbacks* found = Lookup(resource, *stop.member);
    if (!found) continue;
    bool fromSource = stop.fromSource;
    bool fromDest = same || !stop.fromSource;
    found->callbacks.Invoke(Notice{change, args, fromSource, fromDest});
  }
}

// ---- the change

Name OChangeResource::MaxKey(Name resource) {
  static std::unordered_map<Name, Name> keys;
  auto found = keys.find(resource);
  if (found != keys.end()) return found->second;
  Name key("maxCalculated_" + resource.Str());
  keys.emplace(resource, key);
  return key;
}

std::optional<float> OChangeResource::Do(const ContextPtr& context, Name resource, float amount,
                                         float outgoingMultiplier, bool skipIvs) {
  if (!context || !context->dest) return std::nullopt;
  MemberPtr dest = context->dest;
  HierarchyMember* source = context->src.get();
  CategorySetPtr categories = CombinedCategories(source, dest.get());
  // The fallback serves the stat reads alone; the notices carry the original set, which may be
  // null.
  const CategorySetPtr& statSet = categories ? categories : GeneralOnly();

  float change = amount;
  if (source && !skipIvs) {
    static const Name keys[] = {kOutPlus, kOutPercent, kOutFactor};
    float out[3];
    source->Ivs().GetEach(keys, out, 3, statSet, resource);
    // The flat bonus joins before the factors: amount -10 with out = {-2, 1.5, 2} gives (-2 - 10)
    // * 1.5 * 2 = -36.
    change = (out[0] + amount) * out[1] * out[2];
  }
  // Applies even when skipIvs is set, as it is the caller's own factor and not a stat.
  change *= outgoingMultiplier;
  if (!skipIvs) {
    static const Name keys[] = {kInPercent, kInFactor};
    float in[2];
    dest->Ivs().GetEach(keys, in, 2, statSet, resource);
    change = change * in[0] * in[1];
  }

  Share<FloatValue> entry = dest->Resources().Get(resource);
  float old = entry.obj->Value();
  float next = std::max(0.0f, change + old);
  const AnyValue* maxEntry = dest->Meta().Peek(MaxKey(resource));
  float maximum = maxEntry ? (*maxEntry)->Value().Or(0.0f) : 0.0f;
  // A maximum that is absent, not a float or within Epsilon of zero means no cap. With a maximum
  // of 100, 90 + 30 is stored as 100.
  if (maximum > Epsilon) next = std::min(maximum, next);
  // A heal on a full resource or damage on an empty one ends here, without a notice.
  if (std::fabs(old - next) <= Epsilon) return std::nullopt;
  FloatValue value = entry.obj;  // watchers may release every other share
  value->SetAndForce(next);
  entry.Dispose();

  ResourceChangeArgs args;
  args.changeRequested = amount;
  // This is the change before clamping: from 10 with a change of -36, it reports -36 while
  // resourceValue is 0. The real movement is resourceValue minus prevValue.
  args.changeAmount = change;
  args.prevValue = old;
  args.resourceValue = next;
  args.skipIvs = skipIvs;
  args.categories = categories;
  ResourceWalk(context->src, dest).Notify(resource, context, args);
  return change;
}

void OChangeResource::DoOutcome(const ContextPtr& context) {
  if (!context || !context->dest) return;
  Do(context, resource, ValueOr(amount_D, amount, context));
}

void OChangeResource::Describe(Type<OChangeResource>& type) {
  type.Base<Outcome>()
      .Field("resource", &OChangeResource::resource)
      .Field("amount", &OChangeResource::amount)
      .Field("amount_D", &OChangeResource::amount_D);
}

// ---- the registry

Disposable OChangeResource::SubscribeCallback(Name resource, const MemberPtr& hm,
                                              std::function<void(const ContextPtr&)> callback) {
  if (!callback) throw ArgumentMissingError("Value cannot be null. (Parameter 'callback')");
  if (!hm) throw ArgumentMissingError("Value cannot be null. (Parameter 'hm')");
  Registry& registry = Subscribers();
  // Arranged before anything is stored, so that no registration is left without its clearing.
  ResetAtSceneUnload(&registry, [] { ClearEventSubscriptionStatics(); });

  std::shared_ptr<Table>& table = registry[resource];
  if (!table) table = std::make_shared<Table>();
  std::unique_ptr<MemberCallbacks>& entry = (*table)[hm->Serial()];
  if (!entry) entry = std::make_unique<MemberCallbacks>();
  // Shared so that the cleanup lambda below can hold the subscription too.
  auto subscription = std::make_shared<Disposable>(
      entry->callbacks.Add([callback = std::move(callback)](const Notice& notice) {
        const ContextPtr& change = notice.change;
        // Built per callback, with the received change as its parent and the flags of the stop
        // being told in its data.
        callback(Context::Make(change->src, change->dest, change,
                               notice.args.ToData(notice.fromSource, notice.fromDest)));
      }));

  // The removal acts on the table of its own time only: after an unload has dropped that table,
  // it finds nothing.
  std::weak_ptr<Table> weakTable = table;
  uint64_t key = hm->Serial();
  return Disposable([weakTable, key, resource, subscription] {
    subscription->Dispose();
    std::shared_ptr<Table> table = weakTable.lock();
    if (!table) return;
    auto entry = table->find(key);
    // Other callbacks on the same member keep the entry: of two subscriptions, disposing the first
    // stops here and disposing the second erases the entry.
    if (entry == table->end() || !entry->second->callbacks.Empty()) return;
    table->erase(entry);
    if (!table->empty()) return;
    Registry& registry = Subscribers();
    auto current = registry.find(resource);
    // The name may lead to a newer table by now, so the slot goes only if it still holds this one.
    if (current != registry.end() && current->second == table) registry.erase(current);
  });
}

void OChangeResource::ClearEventSubscriptionStatics() {
  // Moved out first: a table's callbacks may outlive this call in a walk under way.
  Registry dropped;
  // The registry is already empty when the old tables are released at the end of this scope.
  dropped.swap(Subscribers());
}

}  // namespace tamsel
