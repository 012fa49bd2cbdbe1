/*
 * Changes the scene from inside the calls that the scene, a callback list and the scheduler make,
 * and compares what ran, and in what order, with an expected log. The first test crosses seven
 * hooks with eight actions: a probe on object A runs one action from one hook, then A and B are
 * torn down and the log, the object count and the entity count are checked. The other tests spell
 * out the whole log, so a call too many fails them as surely as a missing one. Tests that set up
 * probes first clear the shared log again before the part they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "probe.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

using testing::HookProbe;
using testing::Once;
using testing::ProbeLog;
using testing::When;
using Log = std::vector<std::string>;

size_t Count(const Log& log, const std::string& entry) {
  return static_cast<size_t>(std::count(log.begin(), log.end(), entry));
}

class Reentry : public testing::EngineTest {
 protected:
  // The log is one static list for the whole process, so entries of an earlier test would
  // otherwise count in this one.
  Reentry() { ProbeLog().clear(); }
};

// What a hook may do to the scene while the scene is calling it.
struct World {
  // Refs, because the action may destroy B or its probe before the test is done with them; the
  // loop tests the ref before using it.
  Ref<Object> other;
  Ref<HookProbe> otherProbe;
};
struct Action {
  const char* name;
  // Called from inside the hook under test.
  std::function<void(HookProbe&, World&)> run;
  // Called once A and B are gone. It gets the hook because some results depend on where the action
  // ran.
  std::function<void(const Log&, When)> check;
};

// Disabled belongs here because nothing in the loop below switches A off before its teardown, so
// the first Disabled that A's probe gets is already part of the object's end.
bool OnDyingObject(When hook) { return hook == When::Disabled || hook == When::Destroyed; }

TEST_F(Reentry, EveryHookMayChangeTheSceneUnderIt) {
  const When hooks[] = {When::Created,   When::Enabled,  When::FirstFrame, When::Frame,
                        When::LateFrame, When::Disabled, When::Destroyed};
  // Parallel to hooks, index by index. The names must match what HookProbe logs, since they also
  // build the entry that proves the hook ran.
  const char* hookNames[] = {"Created",   "Enabled",  "FirstFrame", "Frame",
                             "LateFrame", "Disabled", "Destroyed"};
  const Action actions[] = {
      {"destroy its own object", [](HookProbe& p, World&) { p.GetObject().Destroy(); },
       [](const Log& log, When) { EXPECT_EQ(Count(log, "a.Destroyed"), 1u); }},
      {"destroy itself", [](HookProbe& p, World&) { p.Destroy(); },
       [](const Log& log, When) { EXPECT_EQ(Count(log, "a.Destroyed"), 1u); }},
      {"destroy another object", [](HookProbe&, World& w) { w.other->Destroy(); },
       [](const Log& log, When) { EXPECT_EQ(Count(log, "b.Destroyed"), 1u); }},
      {"disable another component", [](HookProbe&, World& w) { w.otherProbe->SetEnabled(false); },
       [](const Log& log, When) { EXPECT_EQ(Count(log, "b.Disabled"), 1u); }},
      {"switch its own object off", [](HookProbe& p, World&) { p.GetObject().SetActive(false); },
       [](const Log& log, When) { EXPECT_EQ(Count(log, "a.Destroyed"), 1u); }},
      {"switch another object off and on",
       [](HookProbe&, World& w) {
         // B's probe was enabled once when it was added and is enabled again here, hence the two
         // b.Enabled entries.
         w.other->SetActive(false);
         w.other->SetActive(true);
       },
       [](const Log& log, When) { EXPECT_EQ(Count(log, "b.Enabled"), 2u); }},
      {"make a child with a component",
       [](HookProbe& p, World&) {
         Object& child = p.GetObject().GetScene().CreateObject("n", &p.GetObject());
         child.AddComponent<HookProbe>("n");
       },
       [](const Log& log, When hook) {
         // Made under a dying object, it goes with it without a hook.
         EXPECT_EQ(Count(log, "n.Created"), OnDyingObject(hook) ? 0u : 1u);
         // The child goes when A goes, so the counts match either way: 1 and 1 when it came to
         // life, 0 and 0 when it never did.
         EXPECT_EQ(Count(log, "n.Destroyed"), Count(log, "n.Created"));
       }},
      {"add a component to its own object",
       [](HookProbe& p, World&) { p.GetObject().AddComponent<HookProbe>("m"); },
       [](const Log& log, When hook) {
         EXPECT_EQ(Count(log, "m.Created"), OnDyingObject(hook) ? 0u : 1u);
       }},
  };
  // Taken before any case, so an entity left behind shows up in the case that leaked it.
  const size_t baseline = detail::LiveEntityCount();
  for (size_t h = 0; h < std::size(hooks); ++h) {
    for (const Action& action : actions) {
      SCOPED_TRACE(std::string(hookNames[h]) + ": " + action.name);
      ProbeLog().clear();
      World world;
      Object& b = scene().CreateObject("B");
      world.other = b;
      // B and both refs must be ready before A gets its probe: Created and Enabled run inside
      // AddComponent, and the action uses world at once.
      world.otherProbe = b.AddComponent<HookProbe>("b");
      Object& a = scene().CreateObject("A");
      Ref<Object> aRef = a;
      // Once matters for hooks that repeat: Frame runs in both steps below, and a second run would
      // add a second "m" or use a ref to an object already gone.
      a.AddComponent<HookProbe>(
          "a", HookProbe::Actions{{hooks[h], Once([&](HookProbe& p) { action.run(p, world); })}});
      // Two frames bring A through LateFrame. Destroying A next brings Disabled and Destroyed
      // while B still lives, so actions on the other object have a target there too; B goes last.
      Step(2);
      if (aRef) aRef->Destroy();
      Step();
      if (world.other) world.other->Destroy();
      Step();

      const Log& log = ProbeLog();
      EXPECT_EQ(testing::LifeErrors(log), Log{});
      // Without this, a case whose hook never came would test nothing and could still pass.
      EXPECT_GE(Count(log, "a." + std::string(hookNames[h])), 1u) << "the hook ran";
      action.check(log, hooks[h]);
      EXPECT_EQ(scene().ObjectCount(), 0u);
      EXPECT_EQ(detail::LiveEntityCount(), baseline);
    }
  }
}

TEST_F(Reentry, ACallbackListMayChangeTheSceneAndItselfWhileItRuns) {
  Object& object = scene().CreateObject("object");
  Ref<HookProbe> probe = object.AddComponent<HookProbe>("p");
  Ref<Object> ref = object;
  Callbacks<> list;
  Disposable second;
  // Runs while the list is being invoked: it cancels the entry right after it, which must then be
  // skipped, and makes a component whose Created and Enabled run on the spot, before "third".
  Disposable first = list.Add([&] {
    ProbeLog().push_back("first");
    ref->Destroy();
    second.Dispose();
    scene().CreateObject("made").AddComponent<HookProbe>("made");
  });
  second = list.Add([] { ProbeLog().push_back("second"); });
  Disposable third = list.Add([&] {
    ProbeLog().push_back("third");
    // The object still exists here and its probe has had no Disabled hook, yet it must no longer
    // count as active and enabled.
    if (probe && probe->IsActiveAndEnabled()) ProbeLog().push_back("stillEnabled");
    // Removes an entry that has already run in this pass, so the second Invoke finds only "third".
    first.Dispose();
  });
  ProbeLog().clear();
  list.Invoke();
  EXPECT_EQ(ProbeLog(), (Log{"first", "made.Created", "made.Enabled", "third"}));
  EXPECT_TRUE(ref) << "destruction waits for the frame's end";
  Step();
  EXPECT_FALSE(ref);
  ProbeLog().clear();
  list.Invoke();
  EXPECT_EQ(ProbeLog(), (Log{"third"}));
}

TEST_F(Reentry, ASchedulerCallbackMayCancelScheduleAndChangeTheScene) {
  Scheduler& scheduler = engine().GetScheduler();
  Object& object = scene().CreateObject("object");
  object.AddComponent<HookProbe>("p");
  Ref<Object> ref = object;
  // Declared ahead of the callbacks, which capture them by reference and dispose or assign them
  // while running.
  Disposable later, again;
  Disposable first = scheduler.NextFrame([&] {
    ProbeLog().push_back("first");
    later.Dispose();
    ref->Destroy();
    scene().CreateObject("made").AddComponent<HookProbe>("made");
    again = scheduler.NextFrame([] { ProbeLog().push_back("again"); });
  });
  later = scheduler.NextFrame([] { ProbeLog().push_back("later"); });
  // Start runs step 0 at once, before routine holds its handle, so the routine disposes itself
  // only in step 1. The wait it returns after that is ignored: no routine2 appears.
  Disposable routine = scheduler.Start([&, step = 0]() mutable {
    ProbeLog().push_back("routine" + std::to_string(step));
    if (step++ == 1) routine.Dispose();  // it stops itself from inside
    return Wait::NextFrame();
  });
  ProbeLog().clear();
  // Callbacks run between Frame and LateFrame. So "made" still gets FirstFrame and LateFrame in
  // this frame but its first Frame in the next, while "p" gets its LateFrame before it is
  // destroyed at the end.
  Step();
  EXPECT_EQ(ProbeLog(),
            (Log{"p.FirstFrame", "p.Frame", "first", "made.Created", "made.Enabled", "routine1",
                 "made.FirstFrame", "p.LateFrame", "made.LateFrame", "p.Disabled", "p.Destroyed"}));
  ProbeLog().clear();
  Step(2);
  EXPECT_EQ(ProbeLog(),
            (Log{"made.Frame", "again", "made.LateFrame", "made.Frame", "made.LateFrame"}));
  EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(Reentry, ClearingTheSchedulerFromACallbackStopsTheRest) {
  Scheduler& scheduler = engine().GetScheduler();
  DisposableBag bag;
  bag += scheduler.NextFrame([&] {
    ProbeLog().push_back("first");
    scheduler.Clear();
  });
  bag += scheduler.NextFrame([] { ProbeLog().push_back("second"); });
  bag += scheduler.EndOfFrame([] { ProbeLog().push_back("end"); });
  // The second frame shows that the cleared callbacks are dropped and not just put off.
  Step(2);
  EXPECT_EQ(ProbeLog(), Log{"first"});
}

}  // namespace
}  // namespace tamsel
