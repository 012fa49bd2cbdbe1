/*
 * Runs the outcomes that act on members or objects: picking whom an inner outcome runs on,
 * destroying by label path, destroying a scene object, and writing debug lines. The picking tests
 * give the outcome a Seen as its inner outcome and inspect the contexts it recorded. The
 * destruction tests check what was marked destroyed and, as important, what was spared.
 */
#include "framework/outcomes/member_outcomes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/values/constant_values.h"
#include "outcome_fixture.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {

/// Records the context of each run.
class Seen final : public Outcome {
 public:
  std::vector<ContextPtr> runs;
  void DoOutcome(const ContextPtr& context) override { runs.push_back(context); }
};

class MemberOutcomes : public testing::OutcomeTest {
 protected:
  std::shared_ptr<Seen> seen = std::make_shared<Seen>();
};

TEST_F(MemberOutcomes, PickHMRunsOnTheComputedMemberOrTheHostsOne) {
  MemberPtr source = Make(), picked = Make();
  HMBehaviour& host = scene().CreateObject("host").AddComponent<HMBehaviour>();
  ContextPtr received = Context::Make(source, nullptr);
  // Data on the received context shows that the runs start with none of their own; they reach it
  // only through from.
  received->Data().Set("kept", Any(1));

  OPickHM pick;
  pick.outcome = seen;
  pick.hmBehaviour = &host;
  pick.DoOutcome(received);
  // A computed member that comes out null does not fall back to the host's, so three calls make
  // only two runs.
  pick.hm_D = testing::Constant<MemberPtr>(nullptr);  // wins, and picks nobody
  pick.DoOutcome(received);
  pick.hm_D = testing::Constant(picked);
  pick.DoOutcome(received);

  ASSERT_EQ(seen->runs.size(), 2u);
  EXPECT_EQ(seen->runs[0]->dest, host.hm_Unsafe);
  EXPECT_EQ(seen->runs[1]->dest, picked);
  for (const ContextPtr& run : seen->runs) {
    EXPECT_EQ(run->src, source);
    EXPECT_EQ(run->from, received);
    EXPECT_EQ(run->data, nullptr);
  }
}

TEST_F(MemberOutcomes, PickHMsRunsOncePerMemberInTheSetsOrder) {
  MemberPtr source = Make();
  MemberSet members;
  std::vector<MemberPtr> expected = {Make(), Make(), Make()};
  for (const MemberPtr& m : expected) members.Add(m);
  OPickHMs pick;
  pick.outcome = seen;
  pick.hms = testing::Constant(MaybeMembers(members));
  ContextPtr received = Context::Make(source, nullptr);
  pick.DoOutcome(received);
  // The runs follow the order in which the members were added, and each gets a context with its
  // own destination.
  ASSERT_EQ(seen->runs.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(seen->runs[i]->dest, expected[i]);
    EXPECT_EQ(seen->runs[i]->src, source);
    EXPECT_EQ(seen->runs[i]->from, received);
  }
}

TEST_F(MemberOutcomes, DestroyRecursiveTakesDownLateComersAndEnds) {
  const LabelPath path = {"g1", "temp"};
  ODestroyRecursive::Do(path);  // nobody carries it: nothing happens

  MemberPtr a = Make(), b = Make(), c = Make(), late = Make(), bystander = Make();
  // Labelled one level below the path, so it goes down with it; "g1", "other" shares only the
  // first part and is left alone.
  a->ApplyLabels({{"g1", "temp", "buff"}});
  b->ApplyLabels({path});
  c->ApplyLabels({path});
  bystander->ApplyLabels({{"g1", "other"}});
  // Destroying b labels a newcomer, and asks for the path again while b still carries it.
  Disposable relabel = b->OnDestroying.Add([&] {
    late->ApplyLabels({path});
    ODestroyRecursive::Do(path);
  });
  ODestroyRecursive outcome;
  outcome.label_D = {testing::Constant<MaybeText>(std::string("g1")),
                     testing::Constant<MaybeText>(std::string("temp"))};
  // The outcome takes its target from the labels alone, so a context with neither source nor
  // destination will do.
  outcome.DoOutcome(Context::Make(nullptr, nullptr));
  for (const MemberPtr& m : {a, b, c, late}) EXPECT_TRUE(m->Destroyed());
  EXPECT_FALSE(bystander->Destroyed());

  // A computed path is asked part by part: past a fragment that leads nowhere, nothing more.
  int asked = 0;
  auto counted = std::make_shared<DVFunc<MaybeText>>();
  counted->func = [&asked]() -> MaybeText {
    ++asked;
    return std::string("other");
  };
  ODestroyRecursive nowhere;
  nowhere.label_D = {testing::Constant<MaybeText>(std::string("g9")), counted};
  nowhere.DoOutcome(Context::Make(nullptr, nullptr));
  // Nobody carries "g9", so the walk ends there and the second part is not evaluated.
  EXPECT_EQ(asked, 0);
  nowhere.label_D.front() = testing::Constant<MaybeText>(std::string("g1"));
  nowhere.DoOutcome(Context::Make(nullptr, nullptr));
  EXPECT_TRUE(bystander->Destroyed());
  // Asked by the pass that destroyed it; the next pass stopped at "g1", which nobody carries now.
  EXPECT_EQ(asked, 1);
}

TEST_F(MemberOutcomes, DestroyGameObjectFallsBackToTheDestinationThenTheTriggersObject) {
  Object& unit = scene().CreateObject("unit");
  MemberPtr member = unit.AddComponent<HMBehaviour>().hm_Unsafe;
  Object& left = scene().CreateObject("left");
  ODestroyGameObject destroy;
  // The destination leads to the object that carries its HMBehaviour, and that object is
  // destroyed.
  destroy.DoOutcome(Context::Make(nullptr, member));
  EXPECT_TRUE(unit.Destroying());

  ContextPtr fromTrigger = Context::Make(nullptr, nullptr);
  fromTrigger->Data().Set(ODestroyGameObject::TriggerGameObject, Any(Ref<Object>(left)));
  destroy.DoOutcome(fromTrigger);
  EXPECT_TRUE(left.Destroying());
  destroy.DoOutcome(Context::Make(nullptr, nullptr));  // neither: nothing
}

TEST_F(MemberOutcomes, DestroyGameObjectMetTwiceInAFrameSparesTheTriggersObject) {
  Object& unit = scene().CreateObject("unit");
  MemberPtr member = unit.AddComponent<HMBehaviour>().hm_Unsafe;
  Object& trigger = scene().CreateObject("trigger");
  ODestroyGameObject destroy;
  // On the second pass the unit is already being destroyed but still counts as the destination's
  // object. If it were taken as missing, the fallback would destroy the trigger's object.
  for (int meeting = 0; meeting < 2; ++meeting) {
    ContextPtr context = Context::Make(nullptr, member);
    context->Data().Set(ODestroyGameObject::TriggerGameObject, Any(Ref<Object>(trigger)));
    destroy.DoOutcome(context);
  }
  EXPECT_TRUE(unit.Destroying());
  EXPECT_FALSE(trigger.Destroying());
}

TEST_F(MemberOutcomes, DebugCountsItsRunsAndEvaluatesDynamicMessages) {
  std::vector<std::string> lines;
  // The sink is shared by all ODebug objects and this one writes to a local vector, so the
  // previous sink is kept and put back before the test ends.
  ODebug::Sink previous = ODebug::SetSink([&](std::string_view line) { lines.emplace_back(line); });
  ODebug debug;
  debug.message = Any(std::string("hello"));
  debug.DoOutcome(nullptr);
  debug.DoOutcome(nullptr);
  // The constant is stored through its Shared base, and the line shows its evaluated 2.5.
  debug.message = Any(std::static_pointer_cast<Shared>(testing::Constant(2.5f)));
  debug.DoOutcome(nullptr);
  // A fresh object starts counting at 1 again, and an empty message leaves the end of the line
  // blank.
  ODebug().DoOutcome(nullptr);
  ODebug::SetSink(std::move(previous));
  EXPECT_EQ(lines, (std::vector<std::string>{"Log: 1  |  0  >>  hello", "Log: 2  |  0  >>  hello",
                                             "Log: 3  |  0  >>  2.5", "Log: 1  |  0  >>  "}));
}

}  // namespace
}  // namespace tamsel
