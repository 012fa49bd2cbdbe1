/*
 * Follows temporary effects from creation to their end by the log of moments their outcomes write.
 * An effect runs from a source on a destination and ends with its timer, its condition, or either
 * of the two members. A key ties effects together: creating a second one refreshes the first, or,
 * with overrideCurrent, pauses it and stacks on top until the newer one ends. Start and stop
 * happen once for an effect, while play and pause may alternate in between. Tests empty the log
 * with Take, so each expectation covers just what happened since.
 */
#include "framework/hierarchy/hm_temp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/hierarchy/hm_behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

class Record final : public Outcome {
 public:
  // Keeps a reference to the log, which must outlive each effect that holds this outcome.
  Record(std::vector<std::string>& log, std::string entry) : _log(log), _entry(std::move(entry)) {}
  void DoOutcome(const ContextPtr&) override { _log.push_back(_entry); }

 private:
  std::vector<std::string>& _log;
  std::string _entry;
};

/// A source and a destination on hosts of their own; each effect logs its moments as
/// "<tag> <moment>".
class Temps : public testing::EngineTest {
 protected:
  Temps() {
    source = scene().CreateObject("source").AddComponent<HMBehaviour>().hm_Unsafe;
    dest = scene().CreateObject("dest").AddComponent<HMBehaviour>().hm_Unsafe;
  }
  ~Temps() override {
    // Ends the effects still running while the log exists. The log is declared after the two
    // members and so would be destroyed before them, and an effect stopping later would write to a
    // dead vector.
    source->Destroy();
    dest->Destroy();
  }
  HMTempOutcomesPtr Logged(const std::string& tag) {
    auto outcomes = std::make_shared<HMTempOutcomes>();
    auto at = [&](const char* moment) { return std::make_shared<Record>(log, tag + " " + moment); };
    outcomes->beforeStart = at("beforeStart");
    outcomes->play = at("play");
    outcomes->afterStart = at("afterStart");
    outcomes->refreshed = at("refreshed");
    outcomes->beforeStop = at("beforeStop");
    outcomes->pause = at("pause");
    outcomes->afterStop = at("afterStop");
    return outcomes;
  }
  // Makes a fresh timer on each call, so no two effects share a count.
  std::shared_ptr<DTime> Seconds(float seconds) {
    auto timer = std::make_shared<DTime>();
    timer->seconds = seconds;
    return timer;
  }
  // The outcomes carry the tag, so the log tells which creation's outcomes ran. When a creation
  // only refreshes an effect, its own tag stays out of the log.
  std::shared_ptr<HMTemp> Make(const std::string& tag, HMTemp::Options options) {
    return HMTemp::Create(Context::Make(source, dest), Logged(tag), std::move(options));
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  MemberPtr source, dest;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(Temps, ASecondCreationOfAKeyRefreshesTheFirst) {
  auto first = Make("a", {.duration = Seconds(0.25f), .key = "burn"});
  EXPECT_EQ(Take(), (Log{"a beforeStart", "a play", "a afterStart"}));
  Step(3, ExactFrame);
  auto again = Make("b", {.duration = Seconds(0.25f), .key = "burn"});
  EXPECT_EQ(again, first);
  // The entry bears the first tag: the running effect keeps its outcomes and those of the second
  // creation are not used.
  EXPECT_EQ(Take(), Log{"a refreshed"});
  // Six frames have passed since the start, more than the four that make 0.25 seconds, but only
  // three since the refresh.
  Step(3, ExactFrame);  // the refresh restarted the count
  EXPECT_FALSE(first->Destroyed());
  Step(1, ExactFrame);
  EXPECT_TRUE(first->Destroyed());
  EXPECT_EQ(Take(), (Log{"a beforeStop", "a pause", "a afterStop"}));

  auto x = Make("x", {}), y = Make("y", {});  // without a key, effects are independent
  EXPECT_NE(x, y);
  x->Destroy();
  EXPECT_FALSE(y->Destroyed());
  y->Destroy();
}

TEST_F(Temps, AnOverrideStacksAndTheOneBelowResumes) {
  auto bottom = Make("a", {.key = "slow"});
  auto top = Make("b", {.duration = Seconds(0.125f), .key = "slow", .overrideCurrent = true});
  EXPECT_EQ(top->Overrides, bottom);
  // The lower effect is paused before the new one begins, so the two never play together.
  EXPECT_EQ(Take(), (Log{"a beforeStart", "a play", "a afterStart", "a pause", "b beforeStart",
                         "b play", "b afterStart"}));
  Step(2, ExactFrame);
  // Two frames use up the 0.125 seconds. The lower effect resumes after the upper one has fully
  // stopped, with a play and no second start.
  EXPECT_EQ(Take(), (Log{"b beforeStop", "b pause", "b afterStop", "a play"}));
  // The key answers the one below again: a new creation refreshes it.
  EXPECT_EQ(Make("c", {.key = "slow"}), bottom);
  bottom->Destroy();
}

TEST_F(Temps, ThreeStackedWithTheMiddleOneEndingFirst) {
  auto bottom = Make("a", {.key = "k"});
  auto middle = Make("b", {.key = "k", .overrideCurrent = true});
  auto top = Make("c", {.key = "k", .overrideCurrent = true});
  Take();
  middle->Destroy();  // paused already: no pause of its own, and the top plays on
  EXPECT_EQ(Take(), (Log{"b beforeStop", "b afterStop"}));
  // Removing the middle joins its neighbours in both directions. Otherwise the top would resume an
  // effect that has ended.
  EXPECT_EQ(top->Overrides, bottom);
  EXPECT_EQ(bottom->OverriddenBy, top);
  top->Destroy();
  EXPECT_EQ(Take(), (Log{"c beforeStop", "c pause", "c afterStop", "a play"}));
  EXPECT_TRUE(bottom->Playing());
  bottom->Destroy();
  EXPECT_EQ(Make("d", {.key = "k"})->Overrides, nullptr);  // the stack was emptied
}

TEST_F(Temps, ADurationOfZeroOrLessStartsAndStopsAtOnce) {
  for (float seconds : {0.0f, -1.0f}) {
    // Creation still returns the effect, though it has already run through its whole life. The
    // second pass uses the same key, so a finished effect must also have given that key up.
    auto temp = Make("a", {.duration = Seconds(seconds), .key = "k"});
    EXPECT_TRUE(temp->Destroyed()) << seconds;
    EXPECT_EQ(Take(), (Log{"a beforeStart", "a play", "a afterStart", "a beforeStop", "a pause",
                           "a afterStop"}))
        << seconds;
  }
  // Refreshing with one ends the effect without a refresh after its stop.
  auto temp = Make("b", {.key = "k"});
  Take();
  // The running effect had no duration; the refresh gives it one of zero, which ends it within the
  // call.
  Make("c", {.duration = Seconds(0), .key = "k"});
  EXPECT_TRUE(temp->Destroyed());
  EXPECT_EQ(Take(), (Log{"b beforeStop", "b pause", "b afterStop"}));
}

TEST_F(Temps, EndsWithItsDestinationItsSourceOrItsCondition) {
  auto onDest = Make("a", {});
  auto other = scene().CreateObject("other").AddComponent<HMBehaviour>().hm_Unsafe;
  auto onOther = HMTemp::Create(Context::Make(source, other), Logged("b"), {});
  // The two effects share a source but not a destination, so only the first ends here; destroying
  // the source then ends the other.
  dest->Destroy();
  EXPECT_TRUE(onDest->Destroyed());
  EXPECT_FALSE(onOther->Destroyed());
  source->Destroy();
  EXPECT_TRUE(onOther->Destroyed());
  other->Destroy();

  // Both old hosts are gone, so the rest needs new ones, and the fixture destroys these at the
  // end.
  source = scene().CreateObject("source2").AddComponent<HMBehaviour>().hm_Unsafe;
  dest = scene().CreateObject("dest2").AddComponent<HMBehaviour>().hm_Unsafe;
  auto holds = std::make_shared<ReactiveValue<bool>>(false);
  auto condition = [&holds](const MemberPtr&) {
    return ReactiveShare<bool>(std::shared_ptr<const ReadOnlyReactive<bool>>(holds));
  };
  Take();
  // A condition that is false at creation means no effect and no outcome, not even beforeStart.
  EXPECT_EQ(Make("c", {.conditionFunc = condition}), nullptr);
  EXPECT_TRUE(log.empty());
  holds->Set(true);
  auto guarded = Make("c", {.conditionFunc = condition});
  ASSERT_TRUE(guarded);
  // The change itself ends the effect, with no frame in between.
  holds->Set(false);
  EXPECT_TRUE(guarded->Destroyed());
  EXPECT_EQ(holds->SubscriberCount(), 0u);  // the condition was let go
}

TEST_F(Temps, TheSourcesHostPausesAndResumesItsEffects) {
  auto playing = Make("a", {.key = "k"});
  auto below = Make("b", {.key = "j"});
  auto above = Make("c", {.key = "j", .overrideCurrent = true});
  Take();
  HMBehaviour& host = playing->Behaviour();
  host.SetEnabled(false);
  // The overridden effect is missing from the log because it was paused already when the one above
  // it was made.
  EXPECT_EQ(Take(), (Log{"a pause", "c pause"}));
  host.SetEnabled(true);
  EXPECT_EQ(Take(), (Log{"a play", "c play"}));  // the overridden one stays paused
  EXPECT_FALSE(below->Playing());
}

TEST_F(Temps, TakesTheSourcesCategorySetUnlessGivenOne) {
  source->categories = std::make_shared<CategorySet>(CategorySet{"fire"});
  auto shared = Make("a", {});
  // The very same set is shared, not a copy, so later changes to the source's categories count for
  // the effect too.
  EXPECT_EQ(shared->categories, source->categories);
  auto own = std::make_shared<CategorySet>(CategorySet{"debuff"});
  EXPECT_EQ(Make("b", {.categories = own})->categories, own);
  auto labelled = Make("c", {.labels = {LabelPath{"x", "temp"}}});
  EXPECT_TRUE(HierarchyMember::QueryLabel({"x", "temp"}).Contains(labelled));
}

TEST_F(Temps, NothingIsMadeWithoutASourceOrALiveDestination) {
  EXPECT_EQ(HMTemp::Create(Context::Make(nullptr, dest), Logged("a"), {}), nullptr);
  EXPECT_EQ(HMTemp::Create(Context::Make(source, nullptr), Logged("a"), {}), nullptr);
  auto gone = std::make_shared<HierarchyMember>();
  // A destroyed destination is refused like a missing one; an effect placed on it would have
  // nothing left to end it from that side.
  gone->Destroy();
  EXPECT_EQ(HMTemp::Create(Context::Make(source, gone), Logged("a"), {}), nullptr);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tamsel
