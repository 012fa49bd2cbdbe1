#include <benchmark/benchmark.h>

#include <memory>

#include "framework/hierarchy/hm_behaviour.h"
#include "framework/hierarchy/hm_temp.h"
#include "platform/host/headless/headless_host.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {

// A buff's whole life but its ticking: a temporary member of a hero on a monster, made with a
// key, a label and a duration, and destroyed.
void TemporaryMember(benchmark::State& state) {
  HeadlessHost host;
  Engine engine;
  Scene& scene = engine.GetScene();
  MemberPtr hero = scene.CreateObject("hero").AddComponent<HMBehaviour>().hm_Unsafe;
  MemberPtr monster = scene.CreateObject("monster").AddComponent<HMBehaviour>().hm_Unsafe;
  ContextPtr context = Context::Make(hero, monster);
  auto outcomes = std::make_shared<HMTempOutcomes>();
  auto duration = std::make_shared<DTime>();
  duration->seconds = 3;
  const Name key("slowed");
  const LabelPath label = {"hero", "slow"};
  for (auto _ : state) {
    HMTemp::Options options;
    options.duration = duration;
    options.key = key;
    options.labels = {label};
    std::shared_ptr<HMTemp> temp = HMTemp::Create(context, outcomes, std::move(options));
    temp->Destroy();
  }
  if (!HierarchyMember::QueryLabel(label).Empty()) state.SkipWithError("a temporary member lived");
  hero->Destroy();
  monster->Destroy();
}
BENCHMARK(TemporaryMember);

}  // namespace
}  // namespace tamsel
