#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace tamsel {

template <class T>
class Type;

/// Walks its object straight to a destination at `speed` units a second of game time, turning its
/// facing towards the way it goes by at most `angularSpeed` degrees a second. Agents that come
/// nearer than their two radii drift apart sideways, so that a crowd does not fold into one spot.
/// The walking system moves them, after the frame's timers.
class Agent final : public Component {
 public:
  static void Describe(Type<Agent>& type);
  float speed = 3.5f;
  float angularSpeed = 360.0f;  // degrees a second
  float radius = 0.5f;
  float stoppingDistance = 0;  // arrives this far short of the destination
  bool isStopped = false;      // keeps the path but stands still
  bool updateRotation = true;

  Agent();

  /// Starts walking to `destination`. Only an agent that is active and enabled can be sent.
  void SetDestination(const Vec3& destination);
  const Vec3& Destination() const { return _destination; }
  /// Forgets the destination; the agent stands where it is.
  void ResetPath();
  bool HasPath() const { return _hasPath; }
  /// The straight distance left to the destination, 0 without a path.
  float RemainingDistance() const;
  /// How it moves now, in units a second; zero while it stands.
  const Vec3& Velocity() const { return _velocity; }

  uint64_t CreationOrder() const { return _creationOrder; }

  void Enabled() final;
  void Disabled() final;

 private:
  friend class Walking;
  uint64_t _creationOrder;
  bool _registered = false;
  bool _hasPath = false;
  Vec3 _destination{0, 0, 0};
  Vec3 _velocity{0, 0, 0};
};

}  // namespace tamsel
