/*
 * Picks random spots around a waypoint, either directly or through a dynamic value that decides at
 * each read which waypoint to ask.
 */
#include "game/waves/waypoint.h"

#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

/// A uniform point of the unit ball, by rejection.
Vec3 InsideUnitSphere() {
  for (;;) {
    Vec3 point(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    // The ball fills about 52% of the cube, so two tries are enough on average.
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace

Vec3 Waypoint::RandomPoint() const {
  const Vec3 u = InsideUnitSphere();
  // With `size` 2, a ball point (0.5, 0.8, -0.1) becomes the offset (1, 0, -0.2).
  return GetTransform().Position() + Vec3(u.x * size, 0, u.z * size);
}

Vec3 _DVWaypointRandomPoint::_Get(const ContextPtr& context) {
  Waypoint* target = waypoint.Get();
  if (waypoint_D) {
    Ref<Object> object = waypoint_D->Get(context);
    // An empty object does not fall back to `waypoint`; it ends in the error below.
    target = object ? object->GetComponent<Waypoint>() : nullptr;
  }
  if (!target) throw ArgumentMissingError("_DVWaypointRandomPoint: no waypoint");
  return target->RandomPoint();
}

void _DVWaypointRandomPoint::Describe(Type<_DVWaypointRandomPoint>& type) {
  type.Base<DynamicValue<Vec3>>()
      .Field("waypoint", &_DVWaypointRandomPoint::waypoint)
      .Field("waypoint_D", &_DVWaypointRandomPoint::waypoint_D);
}

}  // namespace tamsel
