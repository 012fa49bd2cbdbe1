/*
 * Checks the life of objects and components in detail: nested builds, activation, the phases of a
 * frame, destruction, scene loads and quitting. HookProbe components write their hooks to a shared
 * probe log and can run an action inside a chosen hook, which lets a test change the scene at
 * awkward moments. The fixture takes the log after each stage, compares it exactly, and also
 * checks everything seen so far in the test for lives that are not well formed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "probe.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

using testing::HookProbe;
using testing::Once;
using testing::ProbeLog;
using testing::When;
using Log = std::vector<std::string>;

class EarlyProbe final : public HookProbe {
 public:
  // Puts this probe ahead of plain ones on the same object, whatever order they were added in.
  static constexpr int ExecutionOrder = -100;
  using HookProbe::HookProbe;
};

class Life : public testing::EngineTest {
 protected:
  // The log is shared between tests, so leftovers must not enter this test's history.
  Life() { ProbeLog().clear(); }
  // Checks the hooks that came after the test's last Take. This runs before the base fixture is
  // torn down, so hooks from that teardown are not included.
  ~Life() override { Take(); }
  /// The hooks since the last call; the whole history must make well-formed lives.
  Log Take() {
    Log taken = std::exchange(ProbeLog(), {});
    // A hook such as Disabled makes sense only against the ones before it, so the check gets the
    // full history and not just the new part.
    _history.insert(_history.end(), taken.begin(), taken.end());
    EXPECT_EQ(testing::LifeErrors(_history), Log{});
    return taken;
  }
  // Outside a build the probe's Created and Enabled may already have run when this returns, so
  // actions have to be passed in here rather than set afterwards.
  HookProbe& Add(Object& object, std::string name, HookProbe::Actions actions = {}) {
    return object.AddComponent<HookProbe>(std::move(name), std::move(actions));
  }

 private:
  Log _history;
};

TEST_F(Life, ABuildCallsNothingUntilTheOutermostEndThenGoesByOrderParentsFirst) {
  scene().BeginBuild();
  scene().BeginBuild();
  Object& root = scene().CreateObject("root");
  Add(root, "a", {{When::Created, [](HookProbe& probe) {
                     // The whole tree is there before the first hook.
                     Object* child = probe.GetObject().FindChild("child");
                     // Both were made after this probe was added, so finding them shows that no
                     // hook ran in between.
                     if (child && child->GetComponent<EarlyProbe>())
                       ProbeLog().push_back("sawChild");
                   }}});
  // Disabled before the build ends, so it gets Created but no Enabled.
  Add(root, "d").SetEnabled(false);
  Object& child = scene().CreateObject("child", &root);
  Add(child, "c");
  child.AddComponent<EarlyProbe>("e");
  Object& asleep = scene().CreateObject("asleep", &root);
  asleep.SetActive(false);
  Add(asleep, "s");
  scene().EndBuild();
  // The inner EndBuild closes only one of the two builds, so nothing has been called yet.
  EXPECT_EQ(Take(), Log{});
  scene().EndBuild();
  // "e" goes first for its order of -100, though it sits on the child. Then come the root's probes
  // and the child's. "s" is missing because its object is inactive.
  EXPECT_EQ(Take(), (Log{"e.Created", "e.Enabled", "a.Created", "sawChild", "a.Enabled",
                         "d.Created", "c.Created", "c.Enabled"}));
  asleep.SetActive(true);
  EXPECT_EQ(Take(), (Log{"s.Created", "s.Enabled"}));
}

// What a build adds to a tree that is already there goes by where it sits, not by the order it
// was given its components, and the trees by the order they were first touched.
TEST_F(Life, ABuildIntoAPopulatedTreeGoesByHierarchyThenByTree) {
  Object& world = scene().CreateObject("world");
  Add(world, "w");
  Take();
  scene().BeginBuild();
  Object& other = scene().CreateObject("other");
  Object& first = scene().CreateObject("first", &world);
  Object& second = scene().CreateObject("second", &world);
  Object& inner = scene().CreateObject("inner", &second);
  // The first component of the build lands in the tree of "world", so that tree goes first
  // although "other" was created earlier. Inside it the hooks follow the tree, f, s, i, and not
  // the order of adding, i, s, f.
  Add(inner, "i");
  Add(other, "o");
  Add(second, "s");
  Add(first, "f");
  scene().EndBuild();
  EXPECT_EQ(Take(), (Log{"f.Created", "f.Enabled", "s.Created", "s.Enabled", "i.Created",
                         "i.Enabled", "o.Created", "o.Enabled"}));
}

TEST_F(Life, ActivationTogglesTheSubtreeInHierarchyOrder) {
  Object& root = scene().CreateObject("root");
  Object& child = scene().CreateObject("child", &root);
  Object& off = scene().CreateObject("off", &child);
  // Switched off before it gets its probe, so Created is still owed when it is first activated
  // below.
  off.SetActive(false);
  Add(root, "r");
  Add(child, "c");
  Add(off, "o");
  scene().BeginBuild();
  Add(child, "d").SetEnabled(false);
  scene().EndBuild();
  EXPECT_EQ(Take(), (Log{"r.Created", "r.Enabled", "c.Created", "c.Enabled", "d.Created"}));

  struct Case {
    Object* object;
    bool active;
    Log hooks;
  };
  // Each case starts from the state the last one left. The child is switched off while the root is
  // already off, so nothing is called then, but it stays off when the root returns and needs its
  // own switch. "d" never shows up because it is disabled itself.
  const Case cases[] = {
      {&root, false, {"r.Disabled", "c.Disabled"}},
      {&child, false, {}},  // already out of the hierarchy
      {&root, true, {"r.Enabled"}},
      {&child, true, {"c.Enabled"}},
      {&off, true, {"o.Created", "o.Enabled"}},
      {&child, false, {"c.Disabled", "o.Disabled"}},
      {&child, true, {"c.Enabled", "o.Enabled"}},
  };
  for (const Case& c : cases) {
    c.object->SetActive(c.active);
    EXPECT_EQ(Take(), c.hooks) << c.object->GetName() << " " << c.active;
  }
  // Index 1 is "d", the second probe added to the child.
  child.GetComponents<HookProbe>()[1]->SetEnabled(true);
  EXPECT_EQ(Take(), (Log{"d.Enabled"}));
}

TEST_F(Life, AnObjectSwitchedOffByOneComponentGivesTheNextOneNothing) {
  Object& object = scene().CreateObject("object");
  scene().BeginBuild();
  // Turns the object off while the build is still handing out hooks to it.
  Add(object, "a", {{When::Enabled, Once([](HookProbe& p) { p.GetObject().SetActive(false); })}});
  Add(object, "b");
  scene().EndBuild();
  // "b" does not even get Created, since its object was off before its turn came. It gets both
  // hooks once the object is back on.
  EXPECT_EQ(Take(), (Log{"a.Created", "a.Enabled", "a.Disabled"}));
  object.SetActive(true);
  EXPECT_EQ(Take(), (Log{"a.Enabled", "b.Created", "b.Enabled"}));
}

TEST_F(Life, FirstFrameComesOnceBeforeTheFirstFrameAndNeverInsideItsCreator) {
  Object& object = scene().CreateObject("object");
  // Adds a new probe from inside each of the three frame phases, to show in which phase each
  // newcomer first takes part.
  Add(object, "a",
      {{When::FirstFrame, [](HookProbe& p) { p.GetObject().AddComponent<HookProbe>("fromFirst"); }},
       {When::Frame,
        Once([](HookProbe& p) { p.GetObject().AddComponent<HookProbe>("fromFrame"); })},
       {When::LateFrame,
        Once([](HookProbe& p) { p.GetObject().AddComponent<HookProbe>("fromLate"); })}});
  HookProbe& late = Add(object, "late");
  // Disabled before its first frame, so it is still owed a FirstFrame when it is enabled later.
  late.SetEnabled(false);
  Take();
  // "fromFirst" joins the phase that made it and runs the whole frame. "fromFrame" misses Frame,
  // gets its FirstFrame before LateFrame and takes part there. "fromLate" comes too late for this
  // step.
  Step();
  // What is made before a phase takes part in it, after its own FirstFrame.
  EXPECT_EQ(Take(),
            (Log{"a.FirstFrame", "fromFirst.Created", "fromFirst.Enabled", "fromFirst.FirstFrame",
                 "a.Frame", "fromFrame.Created", "fromFrame.Enabled", "fromFirst.Frame",
                 "fromFrame.FirstFrame", "a.LateFrame", "fromLate.Created", "fromLate.Enabled",
                 "fromFirst.LateFrame", "fromFrame.LateFrame"}));
  // Switched on, off and on again: FirstFrame must still come just once.
  late.SetEnabled(true);
  late.SetEnabled(false);
  late.SetEnabled(true);
  Step();
  // The two orders differ: "fromLate" was waiting for its FirstFrame before "late" was enabled, so
  // it gets it first, while Frame and LateFrame go by the order in which the probes were added.
  EXPECT_EQ(Take(), (Log{"late.Enabled", "late.Disabled", "late.Enabled", "fromLate.FirstFrame",
                         "late.FirstFrame", "a.Frame", "late.Frame", "fromFirst.Frame",
                         "fromFrame.Frame", "fromLate.Frame", "a.LateFrame", "late.LateFrame",
                         "fromFirst.LateFrame", "fromFrame.LateFrame", "fromLate.LateFrame"}));
}

/// Logs each phase of the frame that belongs to the engine's systems.
class PhaseLogger final : public EngineSystem {
 public:
  void Input() override { ProbeLog().push_back("Input"); }
  void Contacts() override { ProbeLog().push_back("Contacts"); }
  void Walk() override { ProbeLog().push_back("Walk"); }
  void Animate() override { ProbeLog().push_back("Animate"); }
  void Layout() override { ProbeLog().push_back("Layout"); }
  void Draw() override { ProbeLog().push_back("Draw"); }
};

TEST_F(Life, AFrameRunsItsPhasesInOrder) {
  engine().AddSystem<PhaseLogger>();
  Scheduler& scheduler = engine().GetScheduler();
  // Makes a callback that logs the given text. Only the pointer is kept, which is fine for string
  // literals.
  auto log = [](const char* what) { return [what] { ProbeLog().push_back(what); }; };
  DisposableBag bag;
  bag += scheduler.EveryFrame(log("everyFrame"));
  bag += scheduler.NextFrame(log("timer"));
  // The first run finds step at 0 and logs nothing, so the one "routine" expected below comes from
  // a resumed run.
  bag += scheduler.Start([step = 0]() mutable {
    if (step++ > 0) ProbeLog().push_back("routine");
    return Wait::NextFrame();
  });
  bag += scheduler.EndOfFrame(log("endOfFrame"));
  bag += scene().onUnloaded.Add(log("unloaded"));
  Object& object = scene().CreateObject("object");
  Add(object, "a", {{When::Frame, [](HookProbe& p) { p.GetObject().Destroy(); }}});
  // Only a request: its effect shows as "unloaded" at the very end of the step.
  scene().Load("next");
  Take();
  Step();
  // The probe destroys its object in Frame and still gets LateFrame. Destruction then falls
  // between LateFrame and Layout, so layout and drawing no longer meet the object.
  EXPECT_EQ(Take(), (Log{"Input", "a.FirstFrame", "Contacts", "a.Frame", "everyFrame", "timer",
                         "routine", "Walk", "Animate", "a.LateFrame", "a.Disabled", "a.Destroyed",
                         "Layout", "Draw", "endOfFrame", "unloaded"}));
}

TEST_F(Life, DestructionDisablesTheWholeSubtreeThenDestroysWhatWasCreated) {
  Object& root = scene().CreateObject("root");
  Object& child = scene().CreateObject("child", &root);
  Object& asleep = scene().CreateObject("asleep", &child);
  asleep.SetActive(false);
  // Its object is never active, so this probe gets no Created and must get no Destroyed either,
  // though it is freed with the rest.
  Add(asleep, "never");
  Ref<Object> rootRef = root;
  Ref<HookProbe> siblingRef;
  Add(root, "r");
  Add(child, "c", {{When::Destroyed, [&](HookProbe& p) {
                      // Everything in the batch is still there, and what is made under it goes too.
                      if (rootRef && siblingRef && siblingRef->WasCreated()) {
                        // Logged only if the root and the sibling can still be reached through
                        // their references while the batch is being destroyed.
                        ProbeLog().push_back("refsGood");
                      }
                      // Makes an object under one that is already going. It gets no hooks, and the
                      // counts at the end show that it is not left behind.
                      Object& late = p.GetObject().GetScene().CreateObject("late", &p.GetObject());
                      late.AddComponent<HookProbe>("late");
                    }}});
  siblingRef = &Add(child, "off");
  // It was created and enabled on being added, so it is owed Destroyed later, but no second
  // Disabled.
  siblingRef->SetEnabled(false);
  size_t before = detail::LiveEntityCount();
  Step();
  Take();
  root.Destroy();
  // Destroying the root marks the whole subtree at once, inactive objects included.
  EXPECT_TRUE(root.Destroying() && asleep.Destroying());
  EXPECT_EQ(child.GetComponent<HookProbe>(), nullptr) << "searches skip what is being destroyed";
  EXPECT_EQ(scene().Find("root/child"), nullptr);
  Step();
  // Every Disabled comes before the first Destroyed, so no probe is torn down while another is
  // still enabled.
  EXPECT_EQ(Take(), (Log{"r.Frame", "c.Frame", "r.LateFrame", "c.LateFrame", "r.Disabled",
                         "c.Disabled", "r.Destroyed", "c.Destroyed", "refsGood", "off.Destroyed"}));
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(siblingRef);
  EXPECT_EQ(scene().ObjectCount(), 0u);
  // The four components are "never", "r", "c" and "off". The late object and its probe were made
  // and freed within the step, so they do not change the difference.
  EXPECT_EQ(detail::LiveEntityCount(), before - 7);  // 3 objects, 4 components
}

TEST_F(Life, AComponentCanBeDestroyedAloneAndOnlyOnce) {
  Object& object = scene().CreateObject("object");
  HookProbe& a = Add(object, "a");
  Add(object, "b");
  HookProbe& c = Add(object, "c");
  Ref<HookProbe> ref = a;
  a.Destroy();
  // The second call changes nothing: "a" gets one Disabled and one Destroyed.
  a.Destroy();
  Step();
  c.Destroy();  // it has started, so it goes on to the end of this frame
  Step();
  // "a" was destroyed before its first frame, so it gets no frame hooks at all, only Disabled and
  // Destroyed at the end of that step. "b" runs through both steps untouched.
  EXPECT_EQ(Take(),
            (Log{"a.Created",   "a.Enabled",    "b.Created",    "b.Enabled",   "c.Created",
                 "c.Enabled",   "b.FirstFrame", "c.FirstFrame", "b.Frame",     "c.Frame",
                 "b.LateFrame", "c.LateFrame",  "a.Disabled",   "a.Destroyed", "b.Frame",
                 "c.Frame",     "b.LateFrame",  "c.LateFrame",  "c.Disabled",  "c.Destroyed"}));
  EXPECT_FALSE(ref);
  ASSERT_EQ(object.Components().size(), 1u);
  EXPECT_EQ(static_cast<HookProbe&>(*object.Components()[0]).name, "b");
}

TEST_F(Life, LoadingDestroysWhatIsNotKeptThenUnloadsThenBuildsTheNewScene) {
  Object& kept = scene().CreateObject("kept");
  kept.Keep();
  Add(kept, "k");
  Object& old = scene().CreateObject("old");
  Add(old, "o");
  // Only a root can be kept. The child is created before Keep throws and stays under "kept", which
  // is why one child is counted at the end.
  EXPECT_THROW(scene().CreateObject("child", &kept).Keep(), InvalidOperationError);
  scene().SetBuilder([](Scene& scene, const std::string& name) {
    ProbeLog().push_back("build " + name);
    Object& root = scene.CreateObject("new");
    root.AddComponent<HookProbe>(
        "n", HookProbe::Actions{{When::Created, [](HookProbe& p) {
                                   // A component search downwards starts with the object's own, so
                                   // this has to give the probe itself.
                                   if (p.GetComponentInChildren<HookProbe>() != &p) return;
                                   if (p.GetObject().FindChild("part"))
                                     ProbeLog().push_back("sawPart");
                                 }}});
    // Made after "n" was added, yet "n" finds it in Created: the builder runs as one build, and
    // hooks wait for its end.
    scene.CreateObject("part", &root).AddComponent<HookProbe>("p");
  });
  DisposableBag bag;
  bag += scene().onUnloaded.Add([] { ProbeLog().push_back("unloaded"); });
  bag +=
      scene().onLoaded.Add([](const std::string& name) { ProbeLog().push_back("loaded " + name); });
  Step();
  Take();
  scene().Load("field");
  EXPECT_EQ(Take(), Log{}) << "a load waits for the end of the frame";
  Step();
  // The old scene's objects are gone before "unloaded" is announced, and the new scene has had its
  // hooks before "loaded". "k" gets neither Disabled nor a second Created, as its object was kept.
  EXPECT_EQ(Take(), (Log{"k.Frame", "o.Frame", "k.LateFrame", "o.LateFrame", "o.Disabled",
                         "o.Destroyed", "unloaded", "build field", "n.Created", "sawPart",
                         "n.Enabled", "p.Created", "p.Enabled", "loaded field"}));
  EXPECT_EQ(scene().Name(), "field");
  ASSERT_EQ(scene().Roots().size(), 2u);
  // The kept object comes before the new scene's root.
  EXPECT_EQ(scene().Roots()[0], &kept);
  EXPECT_EQ(kept.Children().size(), 1u);
}

TEST_F(Life, QuittingTearsEverythingDownWithTheFlagSet) {
  Object& kept = scene().CreateObject("kept");
  kept.Keep();
  Add(kept, "k", {{When::Destroyed, [](HookProbe& p) {
                     if (p.GetObject().GetScene().Quitting()) ProbeLog().push_back("quitting");
                   }}});
  Add(scene().CreateObject("other"), "o");
  Take();
  // Leaves a load pending, which quitting has to cancel.
  scene().Load("never");
  scene().Quit();
  EXPECT_TRUE(scene().Quitting());
  // Quit does the teardown itself, without a step. Kept objects go too, and both probes are
  // disabled before either is destroyed.
  EXPECT_EQ(Take(), (Log{"k.Disabled", "o.Disabled", "k.Destroyed", "quitting", "o.Destroyed"}));
  EXPECT_EQ(scene().ObjectCount(), 0u);
  Step();
  // A further step must not carry out the load that was asked for before quitting.
  EXPECT_NE(scene().Name(), "never");
}

}  // namespace
}  // namespace tamsel
