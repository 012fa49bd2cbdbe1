/*
 * Measures how long it takes to instantiate a ten-object template and destroy the copy again.
 * TenObjects writes the template as a tree of Doc values in memory and builds it once, outside the
 * timed loop; Run then repeats the copy, destroy and flush cycle against a single Scene. The two
 * registered benchmarks differ in whether the objects carry a Marker.
 */
#include <benchmark/benchmark.h>

#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {

struct Marker : Component {
  float speed = 1;
  Ref<Object> target;
  static void Describe(Type<Marker>& type) {
    type.Field("speed", &Marker::speed).Field("target", &Marker::target);
  }
};

/// A root and nine children; with `components`, each object carries a Marker that points at the
/// root.
std::unique_ptr<Template> TenObjects(Scene& scene, bool components) {
  RegisterType<Marker>();
  DocFiles files;
  Doc root = Doc::Mapping(0, 1);
  Doc children = Doc::Mapping(0, 1);
  Doc marker = Doc::Mapping(0, 1);
  marker.tag = "Marker";
  marker.Set("speed", Doc::Scalar("2", 0, 1));
  marker.Set("target", Doc::Scalar("", 0, 1));
  Doc list;
  list.kind = Doc::Kind::Sequence;
  list.items.push_back(marker);
  Doc child = Doc::Mapping(0, 1);
  Doc position;
  position.kind = Doc::Kind::Sequence;
  for (const char* n : {"0", "1", "0"}) position.items.push_back(Doc::Scalar(n, 0, 1));
  child.Set("position", position);
  if (components) {
    root.Set("components", list);
    child.Set("components", list);
  }
  // One child document serves nine entries, under the distinct keys Child0 to Child8, which with
  // the root makes ten objects.
  for (int i = 0; i < 9; ++i) children.Set("Child" + std::to_string(i), child);
  root.Set("children", children);
  ReadContext context(TypeRegistry::Instance(), files, nullptr);
  return Template::Build("ten", root, context, scene);
}

void Run(benchmark::State& state, bool components) {
  Scene scene;
  std::unique_ptr<Template> ten = TenObjects(scene, components);
  for (auto _ : state) {
    Object& copy = Instantiate(*ten);
    copy.Destroy();
    // The flush runs inside the timed loop, so finishing the destruction counts towards each
    // iteration's time.
    scene.FlushDestruction();
  }
}

void InstantiateTenObjects(benchmark::State& state) { Run(state, false); }
void InstantiateTenObjectsWithComponents(benchmark::State& state) { Run(state, true); }
BENCHMARK(InstantiateTenObjects);
BENCHMARK(InstantiateTenObjectsWithComponents);

}  // namespace
}  // namespace tamsel
