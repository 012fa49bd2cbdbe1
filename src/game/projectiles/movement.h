#pragma once

#include "framework/hierarchy/mover.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/curve.h"
#include "platform/core/disposable.h"

namespace tamsel {

/// Flies a projectile's object at its destination collider; the hit itself is the projectile
/// member's contact. The speed is given in data, or live by a dynamic value that wins.
class Movement : public Mover {
 public:
  float speed_Unsafe = 0;
  DVR<float> speed_Propunsafe;
  /// The speed the motion uses, in units per second of game time.
  float effectiveSpeed = 0;

  float Speed() const { return _speed; }
  void UpdateEffectiveSpeed() { effectiveSpeed = _speed; }

  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<Movement>& type);

 protected:
  float _speed = 0;

 private:
  DisposableBag _disp;
};

/// Straight flight, or an arc when `yOffset` gives a height by flight progress (0 to 1). It
/// follows a moving destination, asks for another when it goes, and stops where it is, removing
/// itself, when there is none left.
class MDirect final : public Movement {
 public:
  Curve yOffset;  // empty: straight

  void FirstFrame() override;
  void Frame() override;

  static void Describe(Type<MDirect>& type);

 private:
  float _initialDist = 0;
  float _closestDist = 0;
  float _prevYOffset = 0;
};

}  // namespace tamsel
