/*
 * Fires a copy of a template at a target and handles what it touches. Creation prepares the copy
 * while it is inactive, puts the member into its host and only then activates it. Touching the
 * current destination runs the callback, which may change the destination; the shot then flies on,
 * hits again at once or ends. Ending the shot also destroys its object.
 */
#include "framework/hierarchy/hm_projectile.h"

#include <algorithm>

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/required.h"
#include "platform/core/error.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace tamsel {

std::shared_ptr<HMProjectile> HMProjectile::Create(const Template& templ, Vec3 projectileScale,
                                                   const ContextPtr& context,
                                                   Transform& srcTransform,
                                                   std::function<Collider*()> destColliderFunc,
                                                   Condition condition, Action action) {
  if (!context || !context->src) return nullptr;
  MemberPtr dest = context->dest;
  if (!dest || dest->Destroyed()) return nullptr;
  Object& root = templ.Root();
  if (!root.GetComponent<HMBehaviour>() || !root.GetComponent<Mover>()) {
    throw InvalidOperationError("The projectile template \"" + templ.Name() +
                                "\" needs a member host and a mover.");
  }
  // An active copy could run its host's set-up before the member below is in place, and the host
  // would then make a plain member of its own.
  if (root.ActiveSelf()) {
    throw InvalidOperationError("The projectile template \"" + templ.Name() +
                                "\" must be stored inactive.");
  }

  Object& instance = Instantiate(templ, &required::ProjectileParent().GetObject());
  Mover& mover = *instance.GetComponent<Mover>();
  mover.destinationFunc = destColliderFunc;
  mover.destination = destColliderFunc ? destColliderFunc() : nullptr;

  auto member = std::make_shared<HMProjectile>();
  // Given here, as the host's set-up leaves an existing parent alone; the copy itself sits under
  // the shared projectile object, not under the shooter.
  member->SetHierarchyParent(context->src);
  member->action = std::move(action);
  member->projectile = &instance;
  member->_mover = &mover;
  member->_condition = std::move(condition);
  member->Dest()->Set(dest);
  instance.GetComponent<HMBehaviour>()->hm_Unsafe = member;

  instance.transform.SetPosition(srcTransform.Position());
  instance.transform.SetRotation(srcTransform.Rotation());
  instance.transform.SetLocalScale(projectileScale * srcTransform.LossyScale());
  instance.SetActive(true);
  return member;
}

MemberPtr HMProjectile::MemberOf(Collider& collider) {
  Object& object = collider.GetObject();
  MemberPtr dest = Dest()->Value();
  if (dest && !dest->Destroyed() && &dest->GameObject() == &object) return dest;
  return Extensions::GetHM(&object);
}

void HMProjectile::ContactEnter(Collider& other) {
  if (Destroyed()) return;
  std::shared_ptr<HMProjectile> self = std::static_pointer_cast<HMProjectile>(Self());
  MemberPtr member = MemberOf(other);
  // Other members are noted too: the callback may later pick one that the shot is already
  // touching, which brings no new contact.
  if (member && !Touches(member)) _inside.push_back(member);
  if (!member || member != Dest()->Value()) return;
  if (!action) {
    Destroy();
    return;
  }
  // With A hit first, the callback gets bounce 0. If it sets the destination to B, bounce becomes
  // 1; a B already touched is hit in the next round, otherwise the shot waits for that contact. An
  // unchanged or empty destination ends the shot, also when the condition refused the hit.
  for (;;) {
    MemberPtr hit = Dest()->Value();
    if (!_condition || _condition(hit)) action(hit, _bounce, self, other);
    if (Destroyed()) return;
    MemberPtr next = Dest()->Value();
    if (!next || next == hit) break;
    // Sent on: fly at the new target, and hit it at once when already touching it.
    Collider* collider = next->GameObject().GetComponentInChildren<Collider>();
    if (Mover* mover = _mover.Get()) mover->destination = collider;
    ++_bounce;
    if (!Touches(next)) return;
  }
  Destroy();
}

void HMProjectile::ContactExit(Collider& other) {
  MemberPtr member = MemberOf(other);
  // Drops the member, and any that has gone meanwhile.
  _inside.erase(std::remove_if(_inside.begin(), _inside.end(),
                               [&member](const std::weak_ptr<HierarchyMember>& weak) {
                                 MemberPtr held = weak.lock();
                                 return !held || held == member;
                               }),
                _inside.end());
}

bool HMProjectile::Touches(const MemberPtr& member) const {
  for (const auto& weak : _inside) {
    // An expired entry locks to null, so callers must pass a real member.
    if (weak.lock() == member) return true;
  }
  return false;
}

void HMProjectile::Destroy() {
  if (Destroyed()) return;
  _inside.clear();
  HMReattachable::Destroy();
  // Last, because the host calls back into this method when its object goes, and the check at the
  // top then returns.
  if (Object* instance = projectile.Get()) instance->Destroy();
}

}  // namespace tamsel
