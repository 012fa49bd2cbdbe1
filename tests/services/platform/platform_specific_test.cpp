/*
 * Checks a component that keeps or destroys its object depending on the platform, and two small
 * helpers. The filter's flags are set between BeginBuild and EndBuild, so its decision already
 * sees them. An object to be dropped is gone after the next step, while a kept one loses just the
 * filter.
 */
#include "services/platform/platform_specific.h"

#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

class PlatformFilter : public testing::EngineTest {};

TEST_F(PlatformFilter, KeepsOrDestroysByFlags) {
  // An object is kept when a flag matches the host, and invert turns that around: phone with
  // invert is kept here, linux with invert is not.
  struct Case {
    bool linux, web, phone, invert, kept;
  };
  // The headless host counts as the Linux desktop.
  for (const Case c :
       {Case{false, false, false, false, false}, Case{false, false, false, true, true},
        Case{true, false, false, false, true}, Case{false, true, false, false, false},
        Case{false, false, true, true, true}, Case{true, false, false, true, false}}) {
    Object& object = scene().CreateObject("filtered");
    scene().BeginBuild();
    auto& filter = object.AddComponent<PlatformSpecific>();
    filter.linux = c.linux;
    filter.web = c.web;
    filter.phone = c.phone;
    filter.invert = c.invert;
    scene().EndBuild();
    // The reference turns false once the object is destroyed, where a plain pointer would dangle.
    Ref<Object> ref = object;
    Step();
    EXPECT_EQ(static_cast<bool>(ref), c.kept) << c.linux << c.web << c.phone << c.invert;
    if (ref) {
      EXPECT_EQ(ref->GetComponent<PlatformSpecific>(), nullptr);
      ref->Destroy();
      Step();
    }
  }
}

TEST_F(PlatformFilter, EnablesChildrenOnlyWhenAsked) {
  for (bool enableChildren : {false, true}) {
    Object& object = scene().CreateObject("parent");
    Object& child = scene().CreateObject("child", &object);
    child.SetActive(false);
    scene().BeginBuild();
    auto& filter = object.AddComponent<PlatformSpecific>();
    // With no platform flag set, invert keeps the object, so enableChildren is the one thing that
    // varies.
    filter.invert = true;
    filter.enableChildren = enableChildren;
    scene().EndBuild();
    // Read before any step: the children are enabled while the build ends.
    EXPECT_EQ(child.ActiveSelf(), enableChildren);
    object.Destroy();
    Step();
  }
}

TEST(Helpers, StandardNameDropsOneCloneSuffix) {
  EXPECT_EQ(Helpers::StandardName("door(Clone)"), "door");
  EXPECT_EQ(Helpers::StandardName("door"), "door");
  EXPECT_EQ(Helpers::StandardName("door(Clone)(Clone)"), "door(Clone)");
}

TEST(Helpers, ShuffleKeepsTheItems) {
  EXPECT_TRUE(Helpers::Shuffle_(std::vector<int>{}).empty());
  EXPECT_EQ(Helpers::Shuffle_(std::vector<int>{7}), std::vector<int>{7});
  std::vector<int> shuffled = Helpers::Shuffle_(std::vector<int>{1, 2, 3, 4, 5});
  // The shuffled order is random, so both sides are compared sorted; this catches lost or doubled
  // items.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace tamsel
