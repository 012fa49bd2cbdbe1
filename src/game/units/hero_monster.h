#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/hm_commons.h"
#include "platform/animation/animator.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Collider;

/// The part of every hero and monster that sits on its model object, below the base object that
/// hosts the unit's member. It binds itself to that member, publishes the model's anchors,
/// animator and hit colliders as meta values there, adds its own size to "size%" and keeps the
/// model scaled by that value.
class HeroMonster : public Component {
 public:
  /// The kind of unit a check targets.
  using Type = HeroMonsterType;
  /// The resource on a unit's member that it dies without.
  static inline const Name Life{"life"};

  Ref<Animator> animator;
  MemberPtr hm;
  /// This unit's own share of "size%".
  float size = 0;
  Ref<Object> model;
  Ref<MeshRenderer> modelSkinnedMesh;
  Ref<Object> anchorAboveHead, anchorCentre, anchorBase;
  std::vector<Ref<Object>> anchorHands;

  Animator* GetAnimator() const { return animator.Get(); }
  const MemberPtr& HM() const { return hm; }
  Object* Model() const { return model.Get(); }
  Object* AnchorAboveHead() const { return anchorAboveHead.Get(); }

  void Created() override { CreationSetUp(); }
  void Destroyed() override;
  /// Binds to the member and publishes the model; heroes and monsters run this first.
  virtual void CreationSetUp();
  void UpdateModelScale();

  /// One of the member's own hit colliders, drawn at random; none when it has none.
  static Collider* GetRandomCollider(const MemberPtr& hm);
  /// Asks `GetRandomCollider` anew at every call, so a shot can find another when its mark goes.
  static std::function<Collider*()> GetRandomColliderFunc(const MemberPtr& hm);

  static void Describe(tamsel::Type<HeroMonster>& type);

  /// The watches that end when this unit's object is destroyed; helpers add theirs here.
  DisposableBag& Watches() { return _watches; }

 private:
  std::shared_ptr<ReactiveValue<float>> _sizeIV;
  FloatValue _modelSizeIV;
  DisposableBag _watches;
  bool _setUp = false;
};

}  // namespace tamsel
