#include <benchmark/benchmark.h>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/change_resource.h"

namespace tamsel {
namespace {

// One hit of a hero on a monster: both three members deep, with one stat on each side and one
// subscriber on the monster, as in a fight.
void BM_ResourceChangeHit(benchmark::State& state) {
  auto make = [](const MemberPtr& parent) {
    auto member = std::make_shared<HierarchyMember>();
    if (parent) member->SetHierarchyParent(parent);
    return member;
  };
  MemberPtr game = make(nullptr), hero = make(make(game)), monster = make(make(game));
  hero->categories = std::make_shared<CategorySet>(CategorySet{"physical"});
  hero->Ivs().Set("o_change%", std::make_shared<ReactiveValue<float>>(0.5f), Name(), "life");
  monster->Ivs().Set("i_change*", std::make_shared<ReactiveValue<float>>(0.9f), Name(), "life");
  {
    Share<FloatValue> life = monster->Resources().Get("life");
    life.obj->Set(1e9f);
  }
  int told = 0;
  Disposable listen =
      OChangeResource::SubscribeCallback("life", monster, [&](const ContextPtr&) { ++told; });
  ContextPtr hit = Context::Make(hero, monster);
  const Name life("life");
  for (auto _ : state) benchmark::DoNotOptimize(OChangeResource::Do(hit, life, -1));
  benchmark::DoNotOptimize(told);
  listen.Dispose();
  for (const MemberPtr& member : {game, hero, monster}) member->Destroy();
}
BENCHMARK(BM_ResourceChangeHit);

}  // namespace
}  // namespace tamsel
