#include "framework/events/aura.h"

#include <algorithm>

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/required.h"
#include "framework/scene_statics.h"

namespace tamsel {
namespace {

// Who reaches whom under which key, in the order they came: the latest claim of a member and key
// holds the effect, and when it goes the latest of the others takes over. Emptied at every scene
// unload.
struct Claim {
  const HierarchyMember* member;
  Name key;
  Ref<EHMAura> aura;
};

std::vector<Claim>& Claims() {
  static std::vector<Claim> claims;
  ResetAtSceneUnload(&claims, [] { Claims().clear(); });
  return claims;
}

bool Same(const Claim& claim, const HierarchyMember* member, Name key) {
  return claim.member == member && claim.key == key;
}

/// The aura's effect as data places it: a temporary member that shows an instance of the aura's
/// template on the member reached, lasting until the aura takes it back.
MemberPtr GrantTemporaryMember(const AuraGrant& grant) {
  HMTemp::Options options;
  options.key = grant.key;
  if (grant.labels) options.labels = *grant.labels;
  options.overrideCurrent = grant.overrideCurrent;
  options.categories = grant.categories;
  auto placed = grant.placed;
  return HMTemp::CreateGameObject(
      grant.context, grant.gameObject.Get(), std::move(options), grant.dontPassCategories,
      [placed](const std::shared_ptr<HMTemp>& temp, const MemberPtr& member, Object&) {
        placed(temp, member);
      });
}

}  // namespace

EHMAura::Granter EHMAura::granter = GrantTemporaryMember;

void EHMAura::EventFirstFrame() {
  Event::EventFirstFrame();
  if (MemberPtr carrier = required::GetHeroMonsterHM(self)) {
    if (!Holds(carrier)) ProcessNew(carrier);
  }
}

void EHMAura::ProcessNew(const MemberPtr& member) {
  ContextPtr context = Context::Make(self, member);
  if (!Passes(precondition_Unsafe, context)) return;
  Inside& entry = Record(member, context);
  if (!condition_Propunsafe) {
    Reach(entry);
    return;
  }
  entry.condition = Keep(entry, condition_Propunsafe->GetReactive(context));
  Inside* at = &entry;
  entry.bag.Add(Extensions::SubscribeAndDo(*entry.condition, [this, at](const bool& holds) {
    if (holds) {
      Reach(*at);
    } else {
      Release(at->member, true);
    }
  }));
}

void EHMAura::Reach(Inside& entry) {
  if (key_Unsafe.Empty()) {
    Activate(entry);
    return;
  }
  std::vector<Claim>& claims = Claims();
  const HierarchyMember* member = entry.member.get();
  EHMAura* holder = nullptr;
  for (const Claim& claim : claims) {
    if (!Same(claim, member, key_Unsafe)) continue;
    if (claim.aura.Get() == this) return;  // already reaching it
    if (EHMAura* other = claim.aura.Get()) holder = other;
  }
  // The aura that reaches a member last gives it the effect: the one holding it steps back, and
  // takes over again should this one let go first.
  if (holder) holder->Deactivate(entry.member);
  claims.push_back(Claim{member, key_Unsafe, Ref<EHMAura>(this)});
  Activate(entry);
}

void EHMAura::Release(const MemberPtr& member, bool handOver) {
  if (key_Unsafe.Empty()) {
    Deactivate(member);
    return;
  }
  std::vector<Claim>& claims = Claims();
  bool wasHolder = false;
  auto mine = claims.end();
  for (auto it = claims.begin(); it != claims.end(); ++it) {
    if (!Same(*it, member.get(), key_Unsafe)) continue;
    if (it->aura.Get() == this) {
      mine = it;
      wasHolder = true;
    } else if (mine != claims.end() && it->aura.Get()) {
      wasHolder = false;  // a later claim holds it
    }
  }
  if (mine == claims.end()) return;
  claims.erase(mine);
  if (!wasHolder) return;
  Deactivate(member);
  if (!handOver || member->Destroyed()) return;
  for (auto it = claims.rbegin(); it != claims.rend(); ++it) {
    if (!Same(*it, member.get(), key_Unsafe)) continue;
    EHMAura* next = it->aura.Get();
    if (!next) continue;
    if (Inside* entry = next->Find(member)) next->Activate(*entry);
    return;
  }
}

void EHMAura::Activate(Inside& entry) {
  if (!granter) return;
  AuraGrant grant;
  grant.context = entry.context;
  grant.gameObject = gameObject_Unsafe;
  grant.key = key_Unsafe;
  grant.labels = &labels_Unsafe;
  grant.categories = ValueOr(categories_DUnsafe, categories_Unsafe, entry.context);
  grant.overrideCurrent = overrideCurrent_Unsafe;
  grant.dontPassCategories = dontPassCategories_Unsafe;
  Ref<EHMAura> me(this);
  ContextPtr from = entry.context;
  grant.placed = [me, from](const MemberPtr& temp, const MemberPtr& instance) {
    if (EHMAura* aura = me.Get()) aura->Pulse(Context::Make(temp, instance, from));
  };
  MemberPtr member = entry.member;
  MemberPtr temp = granter(grant);
  auto found = std::find_if(_activations.begin(), _activations.end(),
                            [&](const Activation_& a) { return a.member == member; });
  if (found != _activations.end()) {
    found->temp = temp;
  } else {
    _activations.push_back(Activation_{member, temp});
  }
}

void EHMAura::Deactivate(const MemberPtr& member) {
  auto found = std::find_if(_activations.begin(), _activations.end(),
                            [&](const Activation_& a) { return a.member == member; });
  if (found == _activations.end()) return;
  MemberPtr temp = std::move(found->temp);
  _activations.erase(found);
  if (temp) temp->Destroy();  // nothing to one already gone
}

MemberPtr EHMAura::Activation(const MemberPtr& member) const {
  for (const Activation_& activation : _activations) {
    if (activation.member == member) {
      return activation.temp && !activation.temp->Destroyed() ? activation.temp : nullptr;
    }
  }
  return nullptr;
}

void EHMAura::Leave(const MemberPtr& member, bool handOver) {
  MemberPtr gone = member;
  if (Inside* entry = Find(gone); entry && entry->ConditionHolds()) Release(gone, handOver);
  Deregister(gone);
}

void EHMAura::Destroyed() {
  // The effects this aura holds pass to the next aura of their key, so that a member still
  // reached keeps its effect; not while quitting, when every aura and member goes.
  std::vector<MemberPtr> members;
  _inside.ForEach([&](const std::unique_ptr<Inside>& e) { members.push_back(e->member); });
  for (const MemberPtr& member : members) Leave(member, !HMBehaviour::ApplicationQuiting);
}

void EHMAura::Describe(Type<EHMAura>& type) {
  type.Base<Event>()
      .Field("gameObject_Unsafe", &EHMAura::gameObject_Unsafe)
      .Field("key_Unsafe", &EHMAura::key_Unsafe)
      .Field("labels_Unsafe", &EHMAura::labels_Unsafe)
      .Field("categories_Unsafe", &EHMAura::categories_Unsafe)
      .Field("categories_DUnsafe", &EHMAura::categories_DUnsafe)
      .Field("overrideCurrent_Unsafe", &EHMAura::overrideCurrent_Unsafe)
      .Field("dontPassCategories_Unsafe", &EHMAura::dontPassCategories_Unsafe)
      .Field("precondition_Unsafe", &EHMAura::precondition_Unsafe)
      .Field("condition_Propunsafe", &EHMAura::condition_Propunsafe);
}

}  // namespace tamsel
