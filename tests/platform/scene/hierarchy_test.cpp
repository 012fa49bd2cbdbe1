/*
 * Checks the object tree: notices to parents, world positions, sibling order, and searches by tag,
 * path and component type. Each test builds a small named tree in the fixture's scene, changes it
 * and compares the outcome, often through a table of cases. In the tables for notices and sibling
 * order a case starts from the tree the one before it left, so their rows cannot be reordered or
 * removed alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

/// Counts the children-changed notices of its object.
class ChildWatcher final : public Component {
 public:
  // Only counts; the test sets the counter back to zero before each change.
  void ChildrenChanged() override { ++notices; }
  int notices = 0;
};

class Marker : public Component {};
// Derives from Marker so that a search for the base class can be seen to find it as well.
class SpecialMarker final : public Marker {};

using Names = std::vector<std::string>;

// Turns objects into names so that a failed comparison prints something readable.
Names NamesOf(const std::vector<Object*>& objects) {
  Names names;
  for (const Object* object : objects) names.push_back(object->GetName());
  return names;
}

using Hierarchy = testing::EngineTest;

TEST_F(Hierarchy, AParentHearsOfEachChangeToItsChildren) {
  Object& parent = scene().CreateObject("parent");
  Object& other = scene().CreateObject("other");
  ChildWatcher& watcher = parent.AddComponent<ChildWatcher>();
  ChildWatcher& otherWatcher = other.AddComponent<ChildWatcher>();
  // Filled in by the first two cases and used by the later ones, which capture them by reference.
  Object* a = nullptr;
  Object* b = nullptr;
  struct Case {
    const char* change;
    std::function<void()> make;
    int parentNotices, otherNotices;
  };
  // A notice is due only for a real change: moving "b" to the front counts, putting it at index 0
  // again does not. A move between parents tells both. Destroy alone tells nobody until the step
  // removes the child, and an inactive parent hears nothing.
  const Case cases[] = {
      {"a child made under it", [&] { a = &scene().CreateObject("a", &parent); }, 1, 0},
      {"another", [&] { b = &scene().CreateObject("b", &parent); }, 1, 0},
      {"order changed", [&] { b->SetAsFirstSibling(); }, 1, 0},
      {"order kept", [&] { b->SetSiblingIndex(0); }, 0, 0},
      {"moved away", [&] { a->SetParent(&other); }, 1, 1},
      {"same parent again", [&] { a->SetParent(&other); }, 0, 0},
      {"destroyed, at the frame's end", [&] { b->Destroy(); }, 0, 0},
      {"the frame ends", [&] { Step(); }, 1, 0},
      {"while off",
       [&] {
         parent.SetActive(false);
         scene().CreateObject("c", &parent);
       },
       0, 0},
  };
  for (const Case& c : cases) {
    watcher.notices = otherWatcher.notices = 0;
    c.make();
    EXPECT_EQ(watcher.notices, c.parentNotices) << c.change;
    EXPECT_EQ(otherWatcher.notices, c.otherNotices) << c.change;
  }
}

TEST_F(Hierarchy, WorldPlacementsFollowEveryMoveAboveThemAcrossReparenting) {
  Object& left = scene().CreateObject("left");
  Object& right = scene().CreateObject("right");
  Object& arm = scene().CreateObject("arm", &left);
  Object& hand = scene().CreateObject("hand", &arm);
  Object& idle = scene().CreateObject("idle", &arm);  // never read: stays to be worked out
  left.transform.SetPosition(Vec3(1, 0, 0));
  right.transform.SetPosition(Vec3(0, 0, 5));
  hand.transform.SetLocalPosition(Vec3(0, 2, 0));
  // Reading the position matters here: it makes the hand work out its placement, so the next move
  // must mark that result as out of date.
  EXPECT_EQ(hand.transform.Position(), Vec3(1, 2, 0));

  left.transform.SetPosition(Vec3(3, 0, 0));  // twice: the second mark finds it read again
  EXPECT_EQ(hand.transform.Position(), Vec3(3, 2, 0));
  left.transform.SetLocalRotation(EulerDegrees(Vec3(0, 0, 90)));
  // A quarter turn about z takes the hand's offset (0, 2, 0) to (-2, 0, 0), which added to (3, 0,
  // 0) gives (1, 0, 0).
  Vec3 turned = hand.transform.Position();
  EXPECT_NEAR(turned.x, 1, 1e-5f);
  EXPECT_NEAR(turned.y, 0, 1e-5f);
  // The first read of this object, after several moves above it, has to take them all in.
  EXPECT_EQ(idle.transform.Position(), Vec3(3, 0, 0));

  // Moved under the other root, the arm answers to it alone.
  arm.SetParent(&right, false);
  // The arm has left this tree, so the move must not show in the hand's position.
  left.transform.SetPosition(Vec3(-10, 0, 0));
  // The false above kept the local placement, so the hand is at the right root's (0, 0, 5) plus
  // its own (0, 2, 0), free of the left root's turn.
  EXPECT_EQ(hand.transform.Position(), Vec3(0, 2, 5));
  right.transform.SetPosition(Vec3(0, 0, 7));
  EXPECT_EQ(hand.transform.Position(), Vec3(0, 2, 7));

  // A part that was read and then destroyed is out of its parent's way.
  hand.Destroy();
  // Carries out the pending destruction now, without running a frame.
  scene().FlushDestruction();
  right.transform.SetPosition(Vec3(0, 0, 8));
  EXPECT_EQ(idle.transform.Position(), Vec3(0, 0, 8));
}

TEST_F(Hierarchy, SiblingsKeepTheOrderTheyAreGiven) {
  Object& parent = scene().CreateObject("parent");
  for (const char* name : {"a", "b", "c", "d"}) scene().CreateObject(name, &parent);
  struct Case {
    const char* name;
    int index;
    Names order;
  };
  // The index is the place after the move. "a" to 2 in a, b, c, d: without it the row is b, c, d,
  // and it goes in at 2, giving b, c, a, d. Both -1 and 99 mean last.
  const Case cases[] = {
      {"a", 2, {"b", "c", "a", "d"}},  {"d", 0, {"d", "b", "c", "a"}},
      {"d", -1, {"b", "c", "a", "d"}}, {"b", 99, {"c", "a", "d", "b"}},
      {"a", 1, {"c", "a", "d", "b"}},
  };
  for (const Case& c : cases) {
    parent.FindChild(c.name)->SetSiblingIndex(c.index);
    EXPECT_EQ(NamesOf(parent.Children()), c.order) << c.name << " to " << c.index;
    // With four children an index below 0 or above 3 ends up as 3.
    EXPECT_EQ(parent.FindChild(c.name)->SiblingIndex(), c.index < 0 || c.index > 3 ? 3 : c.index);
  }
  Object& moved = scene().CreateObject("e");
  moved.SetParent(&parent);
  EXPECT_EQ(moved.SiblingIndex(), 4) << "a new child goes last";
  // The new object was a root until it got a parent, and must no longer be listed as one.
  EXPECT_EQ(NamesOf(scene().Roots()), Names{"parent"});
  // The object is now a child of this parent, so the call would close a loop and is refused.
  EXPECT_THROW(parent.SetParent(&moved), ArgumentError);
}

TEST_F(Hierarchy, TagsFindActiveObjectsInHierarchyOrder) {
  Object& first = scene().CreateObject("first");
  Object& inner = scene().CreateObject("inner", &first);
  Object& off = scene().CreateObject("off", &first);
  Object& second = scene().CreateObject("second");
  Object& dying = scene().CreateObject("dying");
  // Tagged out of tree order, so the expected order can only come from the hierarchy.
  for (Object* object : {&second, &inner, &off, &first, &dying}) object->tag = "enemy";
  off.SetActive(false);
  // Leaves the tag search at once, though the object itself stays until the end of the frame.
  dying.Destroy();
  EXPECT_EQ(NamesOf(scene().FindAllWithTag("enemy")), (Names{"first", "inner", "second"}));
  EXPECT_EQ(scene().FindWithTag("enemy"), &first);
  EXPECT_EQ(scene().FindWithTag("friend"), nullptr);
  EXPECT_EQ(scene().Find("first/off"), &off) << "a path finds inactive objects too";
}

TEST_F(Hierarchy, ComponentSearchesSkipInactiveObjectsUnlessAsked) {
  Object& root = scene().CreateObject("root");
  Object& middle = scene().CreateObject("middle", &root);
  Object& leaf = scene().CreateObject("leaf", &middle);
  Object& sideLeaf = scene().CreateObject("side", &root);
  Marker& atRoot = root.AddComponent<Marker>();
  SpecialMarker& inMiddle = middle.AddComponent<SpecialMarker>();
  Marker& inSide = sideLeaf.AddComponent<Marker>();
  // Leaves the leaf's own switch on, but puts it out of the active hierarchy along with its
  // parent.
  middle.SetActive(false);

  struct Case {
    const char* search;
    Component* found;
    Component* expected;
  };
  // The searches run as this table is built, with the middle object already off. From the leaf, a
  // search upwards for Marker steps over the inactive middle to the root; with inactive ones
  // included it stops at the nearer SpecialMarker.
  const Case cases[] = {
      {"parent of leaf", leaf.GetComponentInParent<SpecialMarker>(), nullptr},
      {"parent of leaf, inactive too", leaf.GetComponentInParent<SpecialMarker>(true), &inMiddle},
      {"parent of leaf, base class", leaf.GetComponentInParent<Marker>(), &atRoot},
      {"parent of leaf, base, inactive too", leaf.GetComponentInParent<Marker>(true), &inMiddle},
      {"children of root", root.GetComponentInChildren<SpecialMarker>(), nullptr},
      {"children of root, inactive too", root.GetComponentInChildren<SpecialMarker>(true),
       &inMiddle},
      {"children of middle", middle.GetComponentInChildren<Marker>(), nullptr},
      {"own first", root.GetComponentInChildren<Marker>(), &atRoot},
      {"scene", scene().FindComponent<SpecialMarker>(), nullptr},
      {"scene, inactive too", scene().FindComponent<SpecialMarker>(true), &inMiddle},
  };
  for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.search;
  // The root's own marker counts as well as the side one; the one under the inactive object is
  // skipped.
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true),
            (std::vector<Marker*>{&atRoot, &inMiddle, &inSide}));
}

}  // namespace
}  // namespace tamsel
