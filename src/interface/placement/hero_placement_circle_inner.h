#pragma once

#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// The obstacle detector on the grid point of a placement circle: counts the solid colliders
/// inside its trigger. The placement ground is where heroes stand, never an obstacle.
class HeroPlacementCircleInner final : public Component {
 public:
  bool Colliding() const { return _collidingWith != 0; }
  int CollidingWith() const { return _collidingWith; }

  void ContactEnter(Collider& other) override;
  void ContactExit(Collider& other) override;

  static void Describe(Type<HeroPlacementCircleInner>& type) {}

  /// Whether a collider counts for placement at all: solid, and not the ground.
  static bool Counts(const Collider& other);

 private:
  int _collidingWith = 0;
};

}  // namespace tamsel
