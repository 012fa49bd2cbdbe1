/*
 * Starts each test with an engine that already has the Physics and Walking systems. A scene is
 * built in two steps: Place makes an object with its local pose, then Sphere or Box attaches a
 * collider to it. These helpers return references, so a test can go on adjusting the object or
 * compare a query's result with the collider's address.
 */
#pragma once

#include <string>

#include "platform/physics/physics.h"
#include "platform/physics/walking.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {

/// An engine with the physics and walking systems, and quick ways to place colliders.
class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    engine().AddSystem<Physics>();
    engine().AddSystem<Walking>();
  }

  // The pose is local: under a parent, the parent's own turn and scale also decide where the
  // object ends up in the world.
  Object& Place(const std::string& name, const Vec3& position, const Vec3& euler = Vec3(0),
                const Vec3& scale = Vec3(1), Object* parent = nullptr) {
    Object& object = scene().CreateObject(name, parent);
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalEulerAngles(euler);
    object.transform.SetLocalScale(scale);
    return object;
  }
  SphereCollider& Sphere(Object& object, float radius, bool trigger = false) {
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return sphere;
  }
  BoxCollider& Box(Object& object, const Vec3& size, bool trigger = false) {
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
};

}  // namespace tamsel::testing
