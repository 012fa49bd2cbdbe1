#pragma once

#include "framework/values/dynamic_value.h"
#include "platform/core/math.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// A stop on the monsters' road: a horizontal disc of radius `size` around the object.
class Waypoint final : public Component {
 public:
  float size = 1;

  /// A random point of the disc, denser towards the middle, at the waypoint's height.
  Vec3 RandomPoint() const;

  static void Describe(Type<Waypoint>& type) { type.Field("size", &Waypoint::size); }
};

/// A random point of a waypoint, for the data that sends monsters on to the next one.
class _DVWaypointRandomPoint final : public DynamicValue<Vec3> {
 public:
  Ref<Waypoint> waypoint;
  DV<Ref<Object>> waypoint_D;  // the waypoint's object; wins when set

  static void Describe(Type<_DVWaypointRandomPoint>& type);

 protected:
  Vec3 _Get(const ContextPtr& context) override;
};

}  // namespace tamsel
