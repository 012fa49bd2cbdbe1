#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_attached.h"
#include "framework/hierarchy/mover.h"
#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Template;
class Transform;

/// The member of a flying shot: a child of the firing member, attached to its target, so it dies
/// with either. When it touches its target it calls back the code that fired it, which may send it
/// on to another target by changing `Dest`.
class HMProjectile final : public HMReattachable {
 public:
  /// The hit: the destination hit, the number of re-targets so far, the projectile, the collider.
  using Action =
      std::function<void(const MemberPtr&, int, const std::shared_ptr<HMProjectile>&, Collider&)>;
  using Condition = std::function<bool(const MemberPtr&)>;

  Action action;
  Ref<Object> projectile;

  /// A shot of `templ` (stored inactive, with a host, a mover and a trigger collider) from
  /// `srcTransform` at `context.dest`, or none without a source or a live destination.
  static std::shared_ptr<HMProjectile> Create(const Template& templ, Vec3 projectileScale,
                                              const ContextPtr& context, Transform& srcTransform,
                                              std::function<Collider*()> destColliderFunc,
                                              Condition condition, Action action);
  static std::shared_ptr<HMProjectile> Create(const Template& templ, const ContextPtr& context,
                                              Transform& srcTransform,
                                              std::function<Collider*()> destColliderFunc,
                                              Condition condition, Action action) {
    return Create(templ, Vec3(1), context, srcTransform, std::move(destColliderFunc),
                  std::move(condition), std::move(action));
  }

  int Bounce() const { return _bounce; }

  bool ReceiveEventsFromHMBehaviour() const override { return true; }
  bool HasIVs() const override { return false; }
  bool HasResources() const override { return false; }
  void ContactEnter(Collider& other) override;
  void ContactExit(Collider& other) override;
  void Destroy() override;

 private:
  MemberPtr MemberOf(Collider& collider);

  bool Touches(const MemberPtr& member) const;

  Ref<Mover> _mover;
  Condition _condition;
  int _bounce = 0;
  /// What the shot is touching now, held weakly: two shots touching each other would otherwise
  /// keep each other, their shooters and their targets alive after they end.
  std::vector<std::weak_ptr<HierarchyMember>> _inside;
};

}  // namespace tamsel
