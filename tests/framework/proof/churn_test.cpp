// Members, temporary members and stat modifiers made, stacked, paused and destroyed at random,
// also from inside one another's callbacks: destroy handlers, resource-change subscribers, pushes
// of live stat aggregates and trigger outcomes. After every step each live aggregate must equal a
// fresh fold of the same stat, and at the end everything must be released.

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "framework/events/trigger.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/change_resource.h"
#include "platform/scene/scene.h"
#include "proof_types.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {
namespace {

/// An event that the churn pulses by hand.
class Poke final : public Event {
 public:
  void Fire(const ContextPtr& context) { Pulse(context); }
};

const Name kKeys[] = {"dmg+", "dmg%", "dmg*", "dmg~"};
const Name kCategories[] = {Name(), "fire", "ice"};
const Name kResources[] = {Name(), "life"};

class Churn : public EngineTest {
 protected:
  struct Watched {
    MemberPtr member;
    Name key, resource;
    Share<FloatValue> live;
  };
  struct Mod {
    MemberPtr member;
    Name key, category, resource;
    FloatValue value;
  };

  explicit Churn() : EngineTest(true) {}

  template <class T>
  const T& Pick(const T* items, size_t count) {
    return items[std::uniform_int_distribution<size_t>(0, count - 1)(rng)];
  }
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  float Amount() { return 0.5f * static_cast<float>(Roll(7) - 2); }  // -1 .. 2 in halves

  /// A live member, or none when all have gone.
  MemberPtr AnyMember() {
    std::vector<MemberPtr> live;
    for (const MemberPtr& m : members) {
      if (!m->Destroyed()) live.push_back(m);
    }
    return live.empty() ? nullptr : live[static_cast<size_t>(Roll(static_cast<int>(live.size())))];
  }

  void MakeMember(const MemberPtr& parent) {
    auto member = std::make_shared<HierarchyMember>();
    member->SetHierarchyParent(parent);
    if (Roll(2)) {
      member->categories = parent->categories;  // shared, as temporary effects share theirs
    } else {
      member->categories = std::make_shared<CategorySet>();
      for (Name c : kCategories) {
        if (Roll(2)) member->categories->Add(c);
      }
    }
    members.push_back(member);
    for (int i = 0; i < 2; ++i) Watch(member);
  }

  void Watch(const MemberPtr& member) {
    Name key = Pick(kKeys, 4), resource = Pick(kResources, 2);
    Share<FloatValue> live = member->Ivs().GetReactive(key, member->categories, resource);
    if (Roll(4) == 0) {
      // Some pushes do more churn, as a stat-driven rule would.
      live.ExtraDisposables().Add(live.obj->SubscribeChanges([this](const float&) { Nested(); }));
    }
    watched.push_back({member, key, resource, std::move(live)});
  }

  void SetModifier(const MemberPtr& member) {
    Mod mod{member, Pick(kKeys, 4), Pick(kCategories, 3), Pick(kResources, 2),
            std::make_shared<ReactiveValue<float>>(Amount())};
    member->Ivs().Set(mod.key, mod.value, mod.category, mod.resource);
    mods.push_back(std::move(mod));
  }
  void ClearModifier() {
    if (mods.empty()) return;
    size_t at = static_cast<size_t>(Roll(static_cast<int>(mods.size())));
    Mod mod = std::move(mods[at]);
    mods.erase(mods.begin() + static_cast<std::ptrdiff_t>(at));
    mod.member->Ivs().Clear(mod.key, mod.value, mod.category, mod.resource);
  }

  /// An effect from `src` on `dest` that holds a modifier on `dest` while it plays.
  void MakeTemp(const MemberPtr& src, const MemberPtr& dest) {
    auto outcomes = std::make_shared<HMTempOutcomes>();
    Name key = Pick(kKeys, 4), category = Pick(kCategories, 3);
    FloatValue value = std::make_shared<ReactiveValue<float>>(Amount());
    std::weak_ptr<HierarchyMember> weakDest = dest;
    auto on = std::make_shared<OAction>();
    on->call = [weakDest, key, value, category](const ContextPtr&) {
      if (MemberPtr d = weakDest.lock()) d->Ivs().Set(key, value, category);
    };
    auto off = std::make_shared<OAction>();
    off->call = [weakDest, key, value, category](const ContextPtr&) {
      if (MemberPtr d = weakDest.lock()) d->Ivs().Clear(key, value, category);
    };
    outcomes->play = on;
    outcomes->pause = off;
    if (Roll(3) == 0) {
      auto churn = std::make_shared<OAction>();
      churn->call = [this](const ContextPtr&) { Nested(); };
      (Roll(2) ? outcomes->afterStart : outcomes->beforeStop) = churn;
    }
    HMTemp::Options options;
    const Name stacks[] = {Name(), "burn", "slow"};
    options.key = Pick(stacks, 3);
    options.overrideCurrent = Roll(2) == 0;
    if (Roll(4) != 0) {
      auto duration = std::make_shared<DTime>();
      duration->seconds = 0.05f * static_cast<float>(1 + Roll(10));
      options.duration = duration;
    }
    std::shared_ptr<HMTemp> temp = HMTemp::Create(Context::Make(src, dest), outcomes, options);
    if (temp && !temp->Destroyed()) members.push_back(temp);
  }

  void Hook(const MemberPtr& member) {
    switch (Roll(2)) {
      case 0:
        member->OnDestroying.Add([this] { Nested(); }).Detach();
        break;
      default:
        member->Disposables().Add(OChangeResource::SubscribeCallback(
            "life", member, [this](const ContextPtr&) { Nested(); }));
    }
  }

  /// One random step; `depth` bounds the churn started from callbacks.
  void Act() {
    MemberPtr a = AnyMember(), b = AnyMember();
    if (!a) {
      MakeMember(root);
      return;
    }
    switch (Roll(12)) {
      case 0:
      case 1:
        if (members.size() < 40) MakeMember(a);
        break;
      case 2:
        if (a != root) a->Destroy();
        break;
      case 3:
      case 4:
        SetModifier(a);
        break;
      case 5:
        ClearModifier();
        break;
      case 6:
        if (!mods.empty())
          mods[static_cast<size_t>(Roll(static_cast<int>(mods.size())))].value->Set(Amount());
        break;
      case 7:
      case 8:
        // Starting an effect needs a live host up its source's chain, which the root's going ends.
        if (!ending) MakeTemp(a, b);
        break;
      case 9:
        Hook(a);
        break;
      case 10:
        OChangeResource::Do(Context::Make(a, b), "life", Amount() - 1.0f);
        break;
      default:
        if (Roll(4) == 0) {
          host->SetEnabled(!host->IsEnabled());  // pauses and resumes every playing effect
        } else {
          poke->Fire(Context::Make(a, b));
        }
    }
  }
  void Nested() {
    if (depth >= 3 || budget <= 0 || Roll(2)) return;
    --budget;
    ++depth;
    Act();
    --depth;
  }

  /// Drops what belongs to destroyed members, then compares every live aggregate with a fold.
  void Check(int step) {
    std::vector<Watched> kept;
    for (Watched& w : watched) {
      if (!w.member->Destroyed()) kept.push_back(std::move(w));
    }
    watched = std::move(kept);
    std::vector<Mod> keptMods;
    for (Mod& m : mods) {
      if (!m.member->Destroyed()) keptMods.push_back(std::move(m));
    }
    mods = std::move(keptMods);
    std::vector<MemberPtr> live;
    for (const MemberPtr& m : members) {
      if (!m->Destroyed()) live.push_back(m);
    }
    members = std::move(live);

    for (const Watched& w : watched) {
      auto fresh = std::make_shared<CategorySet>();
      if (w.member->categories) {
        for (Name c : *w.member->categories) fresh->Add(c);
      }
      float folded = w.member->Ivs().Get(w.key, fresh, w.resource);
      float held = w.live.obj->Value();
      ASSERT_NEAR(held, folded, 1e-4f * std::max(1.0f, std::fabs(folded)))
          << "step " << step << ": " << w.key.Str() << " of resource \"" << w.resource.Str()
          << "\"";
    }
  }

  void Play(unsigned seed, int steps) {
    rng.seed(seed);
    Object& object = scene().CreateObject("Root");
    host = &object.AddComponent<HMBehaviour>();
    poke = &object.AddComponent<Poke>();
    auto& trigger = object.AddComponent<Trigger>();
    trigger.SetEventNew(poke);
    auto churn = std::make_shared<OAction>();
    churn->call = [this](const ContextPtr& c) {
      if (c->dest && !c->dest->Destroyed()) SetModifier(c->dest);
      Nested();
    };
    trigger.outcome = churn;
    root = host->hm_Unsafe;
    root->categories = std::make_shared<CategorySet>(CategorySet{"fire"});
    members.push_back(root);
    Step();
    for (int step = 0; step < steps && !HasFatalFailure(); ++step) {
      budget = 12;
      Act();
      if (Roll(8) == 0) Step();
      Check(step);
    }
    ending = true;
    budget = 12;
    object.Destroy();
    Step();
    ending = false;
    watched.clear();
    mods.clear();
    members.clear();
    root = nullptr;
    host = nullptr;
    poke = nullptr;
  }

  std::mt19937 rng;
  int depth = 0;
  bool ending = false;
  int budget = 0;  // nested steps left in this step, so that hooks cannot multiply without end
  HMBehaviour* host = nullptr;
  Poke* poke = nullptr;
  MemberPtr root;
  std::vector<MemberPtr> members;
  std::vector<Watched> watched;
  std::vector<Mod> mods;
};

TEST_F(Churn, AggregatesMatchAFreshFoldAndEverythingIsReleased) {
  int members = HierarchyMember::LiveCount();
  Alive settled{};
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Play(seed, 2000);
    EXPECT_EQ(HierarchyMember::LiveCount(), members);
    // The first play installs what lives for the process; every later one must leave the counts.
    if (seed == 1) settled = Alive::Now();
    EXPECT_EQ(Alive::Now(), settled);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace tamsel::testing
