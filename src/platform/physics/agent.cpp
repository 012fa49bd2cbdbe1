/*
 * Holds an agent's order to walk: a destination, whether there is a path, and the velocity.
 * Nothing here moves the object; enabling registers the agent with Walking and disabling removes
 * it.
 */
#include "platform/physics/agent.h"
#include "platform/data/type.h"

#include "platform/core/error.h"
#include "platform/physics/walking.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {
uint64_t g_agentsCreated = 0;
}

Agent::Agent() : _creationOrder(++g_agentsCreated) {}

void Agent::SetDestination(const Vec3& destination) {
  // Checked before anything is stored, so a refused call leaves the old destination and path as
  // they were.
  if (!IsActiveAndEnabled()) {
    throw InvalidOperationError(Path() + ": an agent that is not active and enabled cannot walk.");
  }
  _destination = destination;
  _hasPath = true;
}

void Agent::ResetPath() {
  _hasPath = false;
  _velocity = Vec3(0);
}

float Agent::RemainingDistance() const {
  return _hasPath ? glm::length(_destination - GetTransform().Position()) : 0.0f;
}

void Agent::Enabled() {
  if (Walking::Exists()) Walking::Current().Register(*this);
}

void Agent::Disabled() {
  // A disabled agent loses its path, so it needs a new destination after being enabled.
  ResetPath();
  if (Walking::Exists()) Walking::Current().Unregister(*this);
}

void Agent::Describe(Type<Agent>& type) {
  type.Field("speed", &Agent::speed)
      .Field("angularSpeed", &Agent::angularSpeed)
      .Field("radius", &Agent::radius)
      .Field("stoppingDistance", &Agent::stoppingDistance)
      .Field("isStopped", &Agent::isStopped)
      .Field("updateRotation", &Agent::updateRotation);
}

}  // namespace tamsel
