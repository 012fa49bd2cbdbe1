// A whole scene written in data: a tower that targets the monster in its range, shoots it at its
// cooldown's rate, poisons it with each hit and rallies the units near it. The scene must behave
// as the rules say, and leave nothing alive once it is unloaded.

#include <cmath>
#include <vector>

#include "framework/outcomes/change_resource.h"
#include "framework/values/meta_reader.h"
#include "platform/scene/scene.h"
#include "proof_types.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {
namespace {

constexpr float kSixtieth = 1.0f / 60.0f;

class Keep : public EngineTest {
 protected:
  Keep() : EngineTest(true) { resources = CookProofData(); }

  struct Change {
    float at;
    bool overTime;
    float amount;
  };

  MemberPtr MemberAt(const char* path) {
    Object* object = scene().Find(path);
    return object ? Extensions::GetHM(object) : nullptr;
  }
  static float Rally(const MemberPtr& unit) {
    return unit->Ivs().Get("o_change+", std::make_shared<CategorySet>(*unit->categories), "life");
  }
  void Run(float seconds) {
    for (int n = static_cast<int>(std::lround(seconds / kSixtieth)); n > 0; --n) {
      Step(1, kSixtieth);
      now += kSixtieth;
    }
  }

  /// Loads the scene, plays it through and unloads it, checking each rule on the way.
  void PlayThrough() {
    now = 0;
    scene().Load("Keep");
    Step(1, kSixtieth);
    MemberPtr ghoul = MemberAt("Ghoul"), tower = MemberAt("Tower"), footman = MemberAt("Footman");
    ASSERT_TRUE(ghoul && tower && footman);
    std::vector<Change> changes;
    Disposable watch = OChangeResource::SubscribeCallback("life", ghoul, [&](const ContextPtr& c) {
      changes.push_back({now, c->Get("isOverTime").Or(false), c->Get("changeAmount").Or(0.0f)});
    });
    auto life = [&] { return ghoul->Resources().Get("life").obj->Value(); };

    // The maximum follows the monster's own "max+", and its life was scaled up with it.
    Step(1, kSixtieth);
    EXPECT_FLOAT_EQ(DVMeta<float>::GetOrDefault(ghoul, "maxCalculated_life", false), 120);
    EXPECT_FLOAT_EQ(life(), 120);

    // The tower carries its rally, so its hits are 5 stronger; the footman is out of reach.
    EXPECT_FLOAT_EQ(Rally(tower), -5);
    EXPECT_FLOAT_EQ(Rally(footman), 0);
    Run(4.0f);

    std::vector<float> hits, ticks;
    for (const Change& c : changes) {
      (c.overTime ? ticks : hits).push_back(c.at);
      EXPECT_FLOAT_EQ(c.amount, c.overTime ? -2.0f : -15.0f) << "at " << c.at;
    }
    ASSERT_GE(hits.size(), 4u);
    EXPECT_LT(hits[0], 0.3f);  // the first shot leaves as soon as the target is picked
    for (size_t i = 1; i < hits.size(); ++i) {
      EXPECT_NEAR(hits[i] - hits[i - 1], 1.0f, 1.5f * kSixtieth) << "hit " << i;
    }
    // One poison, refreshed by each hit, ticking once a second from the first hit.
    ASSERT_GE(ticks.size(), 3u);
    for (size_t i = 0; i < ticks.size(); ++i) {
      EXPECT_NEAR(ticks[i] - hits[0], 1.0f + i, 1.5f * kSixtieth) << "tick " << i;
    }
    EXPECT_EQ(scene().Find("Ghoul")->Children().size(), 1u);  // the poison's one instance

    // The footman walks into the rally and out again.
    footman->GameObject().transform.SetPosition(Vec3(-2, 0, 0));
    Run(2 * kSixtieth);
    EXPECT_FLOAT_EQ(Rally(footman), -5);
    footman->GameObject().transform.SetPosition(Vec3(-40, 0, 0));
    Run(2 * kSixtieth);
    EXPECT_FLOAT_EQ(Rally(footman), 0);
    EXPECT_FLOAT_EQ(Rally(tower), -5);

    // The ghoul leaves the tower's range: the shooting stops, and the poison, still ticking once a
    // second from its first hit, runs out 3.5 s after the last hit.
    ghoul->GameObject().transform.SetPosition(Vec3(100, 0, 0));
    float left = now;
    Run(6.0f);
    hits.clear();
    ticks.clear();
    for (const Change& c : changes) (c.overTime ? ticks : hits).push_back(c.at);
    EXPECT_LE(hits.back(), left + 0.2f) << "only a shot already in flight may land after leaving";
    for (size_t i = 0; i < ticks.size(); ++i) {
      EXPECT_NEAR(ticks[i] - hits[0], 1.0f + i, 1.5f * kSixtieth) << "tick " << i;
    }
    float end = hits.back() + 3.5f;
    EXPECT_LE(ticks.back(), end);
    EXPECT_GT(ticks.back() + 1.0f, end) << "the poison ended before its time";
    EXPECT_TRUE(scene().Find("Ghoul")->Children().empty());  // the instance went with the poison

    float expected = 120;
    for (const Change& c : changes) expected += c.amount;
    EXPECT_FLOAT_EQ(life(), expected);

    watch.Dispose();
    ghoul = tower = footman = nullptr;
    scene().Load("Empty");
    Step(2, kSixtieth);
  }

  std::unique_ptr<Resources> resources;
  float now = 0;
};

TEST_F(Keep, PlaysByTheRulesAndLeavesNothingBehind) {
  ASSERT_TRUE(resources);
  int members = HierarchyMember::LiveCount();
  PlayThrough();
  EXPECT_EQ(HierarchyMember::LiveCount(), members);
  // What the first play set up once for the whole process stays; a second play adds nothing.
  Alive settled = Alive::Now();
  PlayThrough();
  EXPECT_EQ(Alive::Now(), settled);
}

}  // namespace
}  // namespace tamsel::testing
