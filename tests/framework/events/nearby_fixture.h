#pragma once

#include <string>
#include <vector>

#include "framework/hierarchy/hm_behaviour.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {

/// Units with a member and a ball collider that walk in and out of an event's trigger volume.
class NearbyTest : public EngineTest {
 protected:
  NearbyTest() { engine().AddSystem<Physics>(); }
  ~NearbyTest() override {
    for (const Ref<Object>& object : _made) {
      if (Object* alive = object.Get()) alive->Destroy();
    }
    Step();
  }

  /// An object at `x` with a trigger ball of radius 5 and, when asked, a member.
  Object& Volume(const std::string& name, float x = 0, bool member = true) {
    Object& object = Make(name, x);
    if (member) object.AddComponent<HMBehaviour>();
    auto& ball = object.AddComponent<SphereCollider>();
    ball.radius = 5;
    ball.isTrigger = true;
    return object;
  }
  /// A unit with a member and a small ball, far away until moved.
  MemberPtr Unit(const std::string& name, float x = 1000) {
    Object& object = Make(name, x);
    MemberPtr member = object.AddComponent<HMBehaviour>().hm_Unsafe;
    object.AddComponent<SphereCollider>().radius = 0.5f;
    return member;
  }
  void MoveTo(const MemberPtr& member, float x) {
    member->GameObject().transform.SetPosition(Vec3(x, 0, 0));
  }

 private:
  Object& Make(const std::string& name, float x) {
    Object& object = scene().CreateObject(name);
    object.transform.SetPosition(Vec3(x, 0, 0));
    _made.push_back(Ref<Object>(&object));
    return object;
  }
  std::vector<Ref<Object>> _made;
};

}  // namespace tamsel::testing
