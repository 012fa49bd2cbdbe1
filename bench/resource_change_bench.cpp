#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/change_resource.h"

namespace tamsel {
namespace {

// One hit of a hero on a monster, as in a fight: each three members deep under the game, each
// with its categories and six change modifiers on its chain (the hero's outgoing, the monster's
// incoming), and one subscriber on the monster.
void ResourceChange(benchmark::State& state) {
  std::vector<MemberPtr> made;
  auto make = [&made](const MemberPtr& parent) {
    auto member = std::make_shared<HierarchyMember>();
    if (parent) member->SetHierarchyParent(parent);
    made.push_back(member);
    return member;
  };
  auto stat = [](const MemberPtr& member, const char* key, float value, Name category = Name()) {
    member->Ivs().Set(key, std::make_shared<ReactiveValue<float>>(value), category, "life");
  };
  MemberPtr game = make(nullptr);
  MemberPtr heroes = make(game), hero = make(heroes);
  MemberPtr monsters = make(game), monster = make(monsters);
  hero->categories = std::make_shared<CategorySet>(CategorySet{"physical", "melee"});
  monster->categories = std::make_shared<CategorySet>(CategorySet{"undead"});

  stat(hero, "o_change+", 2);
  stat(hero, "o_change%", 0.25f, "physical");
  stat(hero, "o_change*", 1.1f, "melee");
  stat(heroes, "o_change%", 0.1f);
  stat(heroes, "o_change*", 1.05f);
  stat(game, "o_change+", 1, "physical");
  stat(monster, "i_change%", -0.2f, "physical");
  stat(monster, "i_change*", 0.9f);
  stat(monsters, "i_change%", 0.1f, "undead");
  stat(monsters, "i_change*", 0.95f);
  stat(game, "i_change%", 0.05f);
  stat(game, "i_change*", 1.02f, "melee");
  // Kept well within the range where a float still moves by a hit's amount.
  Share<FloatValue> life = monster->Resources().Get("life");
  int told = 0;
  Disposable listen =
      OChangeResource::SubscribeCallback("life", monster, [&](const ContextPtr&) { ++told; });
  ContextPtr hit = Context::Make(hero, monster);
  const Name resource("life");
  for (auto _ : state) {
    if (life.obj->Value() < 1000) life.obj->Set(1e5f);
    benchmark::DoNotOptimize(OChangeResource::Do(hit, resource, -10));
  }
  if (told != static_cast<int>(state.iterations())) state.SkipWithError("a change went unheard");
  listen.Dispose();
  life.Dispose();
  for (const MemberPtr& member : made) member->Destroy();
}
BENCHMARK(ResourceChange);

}  // namespace
}  // namespace tamsel
