/*
 * Covers the component that gives a scene object its member: linking under the nearest host above,
 * applying values set in the editor, ending the member with the object, and passing frame ticks
 * on. Outside a build, adding the component sets the member up at once, so a test can use it in
 * the next line. Members that ask for the host's events get ticks after they connect, and they may
 * connect others while a tick is running.
 */
#include "framework/hierarchy/hm_behaviour.h"

#include <gtest/gtest.h>

#include "framework/extensions.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

class Hosts : public testing::EngineTest {};

TEST_F(Hosts, SetUpLinksUnderTheNearestHostAboveUnlessCut) {
  Object& root = scene().CreateObject("root");
  HMBehaviour& top = root.AddComponent<HMBehaviour>();
  Object& middle = scene().CreateObject("middle", &root);
  Object& leaf = scene().CreateObject("leaf", &middle);
  HMBehaviour& below = leaf.AddComponent<HMBehaviour>();
  EXPECT_EQ(below.hm_Unsafe->HierarchyParent(), top.hm_Unsafe);
  EXPECT_EQ(&below.hm_Unsafe->Behaviour(), &below);
  // The search starts at the object itself and climbs; the middle object has no host, so the
  // root's answers.
  EXPECT_EQ(Extensions::GetHM(&middle), top.hm_Unsafe);

  Object& cut = scene().CreateObject("cut", &root);
  // Stops the climb at this object, both for linking hosts below it and for GetHM on the object
  // itself.
  cut.AddComponent<NonHM>();
  Object& under = scene().CreateObject("under", &cut);
  HMBehaviour& alone = under.AddComponent<HMBehaviour>();
  EXPECT_EQ(alone.hm_Unsafe->HierarchyParent(), nullptr);
  EXPECT_EQ(Extensions::GetHM(&cut), nullptr);
}

TEST_F(Hosts, EditorValuesAreApplied) {
  Object& object = scene().CreateObject("unit");
  // Holds back set-up until EndBuild. Without it the member would be made inside AddComponent,
  // before the fields below have values.
  scene().BeginBuild();
  HMBehaviour& host = object.AddComponent<HMBehaviour>();
  host.categories_Unsafe = std::make_shared<CategorySet>(CategorySet{"monster"});
  host.initialMeta_Unsafe.Insert("level", Any(3));
  host.initialResources_Unsafe.Insert("life", 50);
  host.labels_Unsafe = {{"units", "monster"}};
  scene().EndBuild();
  MemberPtr member = host.hm_Unsafe;
  // The member shares the host's category set and does not copy it, so a change to the set reaches
  // both.
  EXPECT_EQ(member->categories, host.categories_Unsafe);
  EXPECT_EQ(member->Meta().Get("level").obj->Value().As<int>(), 3);
  EXPECT_FLOAT_EQ(member->Resources().Get("life").obj->Value(), 50);
  EXPECT_TRUE(HierarchyMember::QueryLabel({"units"}).Contains(member));
  host.SetUpMember();  // a second call changes nothing
  EXPECT_EQ(host.hm_Unsafe, member);
}

TEST_F(Hosts, DestroyingTheHostDestroysTheMemberUnlessAsked) {
  for (bool keep : {false, true}) {
    Object& object = scene().CreateObject("unit");
    HMBehaviour& host = object.AddComponent<HMBehaviour>();
    host.dontDestroyHM = keep;
    MemberPtr member = host.hm_Unsafe;
    // The flag matters at this moment: by default the member is destroyed along with the object,
    // and with the flag set it outlives it.
    object.Destroy();
    Step();
    EXPECT_EQ(member->Destroyed(), !keep);
  }
}

/// A member that hears its host's happenings, as temporary effects do.
class Listener final : public HierarchyMember {
 public:
  bool ReceiveEventsFromHMBehaviour() const override { return true; }
  void FrameTick() override {
    ++ticks;
    if (spawn) {
      // Cleared first, so one tick adds one child and later ticks add none.
      spawn = false;
      joined = std::make_shared<Listener>();
      joined->SetHierarchyParent(Self());
      // Connects to the host while the host is in the middle of ticking its members, which is the
      // case under test.
      joined->EnsureBehaviourConnection();
    }
  }
  int ticks = 0;
  bool spawn = false;
  std::shared_ptr<Listener> joined;
};

TEST_F(Hosts, MembersConnectedDuringATickStartNextFrame) {
  Object& object = scene().CreateObject("unit");
  HMBehaviour& host = object.AddComponent<HMBehaviour>();
  auto listener = std::make_shared<Listener>();
  listener->SetHierarchyParent(host.hm_Unsafe);
  listener->spawn = true;
  listener->EnsureBehaviourConnection();
  Step();
  ASSERT_TRUE(listener->joined);
  // Frame 1 ticks the listener alone. Frame 2 ticks both, which gives 2 for the listener and 1 for
  // the member that joined.
  EXPECT_EQ(listener->joined->ticks, 0);
  Step();
  EXPECT_EQ(listener->joined->ticks, 1);
  EXPECT_EQ(listener->ticks, 2);
  listener->Destroy();
  Step();
  EXPECT_EQ(listener->ticks, 2);
  EXPECT_TRUE(listener->joined->Destroyed());
  listener->joined.reset();  // the test's own link back

  // A host left without members comes back to the frame pass with the next one.
  auto late = std::make_shared<Listener>();
  late->SetHierarchyParent(host.hm_Unsafe);
  late->EnsureBehaviourConnection();
  // Connected outside a tick, it gets the very next frame, hence two ticks in two frames.
  Step(2);
  EXPECT_EQ(late->ticks, 2);
}

}  // namespace
}  // namespace tamsel
