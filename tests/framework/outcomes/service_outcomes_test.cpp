/*
 * Covers an outcome that waits for localisation to be ready before running another, and one that
 * sets a float on an animator. The first test queues runs before the localisation is ready, steps
 * a frame and checks the log for order and contexts. The second tries the animator while disabled,
 * inactive and live, then with computed fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/outcomes/scene_outcomes.h"
#include "outcome_fixture.h"
#include "platform/animation/animator.h"
#include "services/localisation/localisation_fixture.h"

namespace tamsel {
namespace {

/// Logs its name and the context's destination at each run.
class Note final : public Outcome {
 public:
  Note(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
  void DoOutcome(const ContextPtr& context) override {
    // A null context is allowed here because the waiting outcome is also run with one and passes
    // it on.
    _log.push_back(_name + (context && context->dest ? " with dest" : ""));
  }

 private:
  std::vector<std::string>& _log;
  std::string _name;
};

using AwaitLocalisation = testing::LocalisationTest;

TEST_F(AwaitLocalisation, RunsHeldOutcomesInOrderOnceReadyThenAtOnce) {
  Write("english.json", R"({"items": []})");
  Controller([](LocalisationController& c) { c.defaultLocalisationPath = "english.json"; });
  std::vector<std::string> log;
  // Made directly and destroyed at the end by hand, since this fixture has no list of members to
  // clean up.
  auto dest = std::make_shared<HierarchyMember>();
  OAwaitLocalisation first, second;
  first.outcome = std::make_shared<Note>(log, "first");
  second.outcome = std::make_shared<Note>(log, "second");
  first.DoOutcome(Context::Make(nullptr, dest));
  second.DoOutcome(nullptr);
  // The same outcome is queued a second time with another context. Each wait keeps its own, so the
  // log shows "first with dest" and later plain "first".
  first.DoOutcome(nullptr);
  EXPECT_TRUE(log.empty());

  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first with dest", "second", "first"}));
  // With localisation ready the run happens inside the call, so the log has grown before another
  // frame is stepped.
  second.DoOutcome(nullptr);
  EXPECT_EQ(log.back(), "second");
  EXPECT_EQ(log.size(), 4u);
  Step(2);
  EXPECT_EQ(log.size(), 4u);  // every wait ran once and ended
  dest->Destroy();
}

using AnimatorFloat = testing::OutcomeTest;

TEST_F(AnimatorFloat, SetsTheParameterOnlyOnALiveEnabledAnimator) {
  Object& object = scene().CreateObject("figure");
  Animator& animator = object.AddComponent<Animator>();
  animator.floats.Set("speed", 1);
  OSetAnimatorFloat set;
  set.parameter = "speed";
  set.newValue = 2;
  set.DoOutcome(nullptr);  // no animator: nothing
  set.animator = &animator;

  animator.SetEnabled(false);
  set.DoOutcome(nullptr);
  EXPECT_EQ(animator.GetFloat("speed"), 1);
  animator.SetEnabled(true);
  // Read again after enabling, to show that the refused value was dropped and not kept for later.
  EXPECT_EQ(animator.GetFloat("speed"), 1);
  // The animator itself is still enabled here; its object being inactive is enough for the value
  // to be refused.
  object.SetActive(false);
  set.DoOutcome(nullptr);
  object.SetActive(true);
  EXPECT_EQ(animator.GetFloat("speed"), 1);

  set.newValue_D = testing::Constant(3.0f);
  set.DoOutcome(nullptr);
  EXPECT_EQ(animator.GetFloat("speed"), 3);
  // The animator field is still set, yet the computed reference to nothing wins, so the value
  // stays at 3 and the 4 is never applied.
  set.animator_D = testing::Constant(Ref<Animator>());  // wins, and names no animator
  set.newValue_D = testing::Constant(4.0f);
  set.DoOutcome(nullptr);
  EXPECT_EQ(animator.GetFloat("speed"), 3);
}

}  // namespace
}  // namespace tamsel
