/*
 * Times whole engine frames while 500 small spheres slide through 100 trigger spheres. The setup
 * runs one untimed frame to get the initial contacts over with, then the loop alternates between
 * moving the spheres and stepping the engine. ContactCounter components add up the enter and exit
 * calls in two globals, which are reported per iteration.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

int g_enters = 0;
int g_exits = 0;

class ContactCounter final : public Component {
 public:
  void ContactEnter(Collider& other) override { ++g_enters; }
  void ContactExit(Collider& other) override { ++g_exits; }
};

// A field of large trigger volumes over a crowd of small colliders drifting through them: one
// whole engine frame, contacts delivered to a counter on every object.
void ContactStep(benchmark::State& state) {
  HeadlessHost host;
  Engine engine;
  engine.AddSystem<Physics>();
  Scene& scene = engine.GetScene();
  for (int x = 0; x < 10; ++x) {
    for (int z = 0; z < 10; ++z) {
      Object& object = scene.CreateObject("trigger");
      object.transform.SetPosition(Vec3(x * 10.0f, 0, z * 10.0f));
      auto& sphere = object.AddComponent<SphereCollider>();
      // Centres are 10 apart and the radius is 15, so neighbouring volumes overlap and one mover
      // can be inside several at once.
      sphere.radius = 15;
      sphere.isTrigger = true;
      object.AddComponent<ContactCounter>();
    }
  }
  std::vector<Transform*> movers;
  for (int x = 0; x < 25; ++x) {
    for (int z = 0; z < 20; ++z) {
      Object& object = scene.CreateObject("mover");
      object.transform.SetPosition(Vec3(x * 4.0f, 0, z * 5.0f));
      object.AddComponent<SphereCollider>().radius = 0.5f;
      object.AddComponent<ContactCounter>();
      movers.push_back(&object.transform);
    }
  }
  engine.Frame(1.0f / 60);  // everything enters
  // The library may call this function several times with different iteration counts, and the
  // globals would carry over.
  g_enters = g_exits = 0;
  for (auto _ : state) {
    for (Transform* transform : movers) {
      Vec3 position = transform->LocalPosition();
      position.x += 0.05f;
      // Subtracting the width keeps a row's spacing of 4 intact: a mover that reaches 100.02 goes
      // on from 0.02.
      if (position.x >= 100) position.x -= 100;
      transform->SetLocalPosition(position);
    }
    engine.Frame(1.0f / 60);
  }
  state.counters["contacts"] = static_cast<double>(engine.FindSystem<Physics>()->ContactCount());
  state.counters["enters/frame"] = benchmark::Counter(g_enters, benchmark::Counter::kAvgIterations);
  state.counters["exits/frame"] = benchmark::Counter(g_exits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ContactStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamsel
