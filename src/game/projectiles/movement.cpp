/*
 * Moves a projectile's object toward a collider, one step per frame. The first frame settles the
 * destination and speed and turns the object to face its target. Each later frame finds the target
 * again, steps toward its nearest point and faces the way it moved. An arc is the same straight
 * flight with a height laid on top, so the height of the last frame is remembered and taken off
 * before the next step.
 */
#include "game/projectiles/movement.h"

#include <algorithm>

#include "framework/extensions.h"
#include "framework/hierarchy/context.h"
#include "platform/core/math.h"
#include "platform/data/type.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {

/// Looks along `direction` unless it is too short to have one.
void Face(Transform& transform, const Vec3& direction) {
  if (glm::length(direction) > Epsilon) transform.SetRotation(LookRotation(direction));
}

}  // namespace

void Movement::FirstFrame() {
  if (!destination && destinationFunc) destination = Ref<Collider>(destinationFunc());
  MemberPtr member = Extensions::GetHM(&GetObject());
  ContextPtr context = member ? Context::Make(member, member) : nullptr;
  if (speed_Propunsafe) {
    ReactiveShare<float> share = speed_Propunsafe->GetReactive(context);
    // The callback holds a bare `this`, so Destroyed must dispose `_disp` before this component is
    // gone.
    _disp.Add(share.obj->Subscribe([this](const float& value) {
      _speed = value;
      effectiveSpeed = value;
    }));
    _speed = share.obj->Value();
    // The share goes into the bag last because the move empties it, and the lines above still read
    // `share.obj`.
    _disp.Add(std::move(share).ToDisposable());
  } else {
    _speed = effectiveSpeed = speed_Unsafe;
  }
}

void Movement::Destroyed() { _disp.Dispose(); }

void Movement::Describe(Type<Movement>& type) {
  type.Field("speed_Unsafe", &Movement::speed_Unsafe)
      .Field("speed_Propunsafe", &Movement::speed_Propunsafe)
      .Method("UpdateEffectiveSpeed", &Movement::UpdateEffectiveSpeed);
}

void MDirect::FirstFrame() {
  Movement::FirstFrame();
  Collider* target = destination.Get();
  if (!target) return;
  Transform& transform = GetObject().transform;
  if (!yOffset.Empty())
    _initialDist = glm::length(target->GetObject().transform.Position() - transform.Position());
  Face(transform, target->ClosestPoint(transform.Position()) - transform.Position());
}

void MDirect::Frame() {
  if (!destination) destination = Ref<Collider>(destinationFunc ? destinationFunc() : nullptr);
  Collider* target = destination.Get();
  if (!target) {
    Destroy();
    return;
  }
  Transform& transform = GetObject().transform;
  Vec3 p = transform.Position();
  float step = effectiveSpeed * Time::Delta();

  if (yOffset.Empty()) {
    Vec3 aim = target->ClosestPoint(p);
    transform.SetPosition(MoveTowards(p, aim, step));
    Face(transform, aim - p);
    return;
  }
  // Taking off the last height gives the point on the straight path. Without this, heights would
  // add up: 2 and then 3 would lift the shot by 5 instead of 3.
  Vec3 ground = p - Vec3(0, _prevYOffset, 0);
  Vec3 aim = target->ClosestPoint(ground);
  float d = glm::length(target->GetObject().transform.Position() - ground);
  // A shot that starts on its mark has no way to go: it counts as arrived.
  float travelled = _initialDist > Epsilon ? 1 - d / _initialDist : 1;
  // Progress never falls when the target moves away. From a start distance of 10, a distance of 4
  // gives 0.6; if it grows to 7, the raw 0.3 is dropped and 0.6 stays.
  float progress = std::min(std::max(travelled, _closestDist), 1.0f);
  _closestDist = progress;
  float height = yOffset.Evaluate(progress);
  _prevYOffset = height;
  Vec3 next = MoveTowards(ground, aim, step) + Vec3(0, height, 0);
  if (next != p) {
    transform.SetPosition(next);
    Face(transform, next - p);
  }
}

void MDirect::Describe(Type<MDirect>& type) {
  type.Base<Movement>().Field("yOffset", &MDirect::yOffset);
}

}  // namespace tamsel
