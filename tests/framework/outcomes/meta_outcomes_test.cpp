/*
 * Runs the outcomes that write, clear and forward a member's meta, make temporary effects and
 * raise or obey named triggers. A test builds members, fills an outcome's fields, calls DoOutcome
 * with a context naming a source and a destination, and reads the effect back from the members or
 * the trigger's listeners. Fields ending in `_D` take dynamic values, which are computed from that
 * context and win over the plain field beside them. Expiry is checked by stepping frames, so
 * nothing that has a duration ends between two calls without a Step.
 */
#include "framework/outcomes/meta_outcomes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/named_trigger.h"
#include "framework/outcomes/disable_on_named_trigger.h"
#include "framework/outcomes/o_set_meta.h"
#include "outcome_fixture.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

class MetaOutcomes : public testing::OutcomeTest {
 protected:
  // A missing key and an entry holding an empty value both come back as an empty Any, so a test
  // that must tell a write of "absent" from no write has to seed the key first.
  static Any Meta(const MemberPtr& member, const char* key) {
    const AnyValue* entry = member->Meta().Peek(key);
    return entry ? (*entry)->Value() : Any();
  }
  static std::shared_ptr<DTime> Seconds(float seconds) {
    auto timer = std::make_shared<DTime>();
    timer->seconds = seconds;
    return timer;
  }
};

TEST_F(MetaOutcomes, SetMetaWritesTheComputedKeyAndValueOnTheDestination) {
  MemberPtr source = Make(), dest = Make();
  SetMeta(source, "level", Any(4));
  OSetMeta set;
  set.key = "ignored";
  set.key_D = testing::Fn<MaybeText>(
      [](const ContextPtr& c) { return MaybeText(c->src == nullptr ? "none" : "fromSource"); });
  // The Any holds a dynamic value rather than a number. The outcome evaluates it with the context,
  // so the destination receives the source's level, 4, and not the dynamic value itself.
  set.value = Any(std::static_pointer_cast<IDynamicValue>(testing::Fn<int>(
      [](const ContextPtr& c) { return c->src->Meta().Peek("level")->get()->Value().Or(0); })));
  set.DoOutcome(Context::Make(source, dest));
  EXPECT_EQ(Meta(dest, "fromSource"), Any(4));
  EXPECT_FALSE(Meta(dest, "ignored").HasValue());

  set.DoOutcome(Context::Make(source, nullptr));  // no destination: nothing, and no failure
  set.DoOutcome(nullptr);
}

TEST_F(MetaOutcomes, SetMetaWithADurationHoldsTheValueOnlyForIt) {
  MemberPtr dest = Make();
  OSetMeta set;
  set.key = "stunned";
  set.value = Any(true);
  set.duration = Seconds(0.25f);
  set.DoOutcome(Context::Make(nullptr, dest));
  // The value of 0.25 seconds outlasts three of these frames and is gone after the fourth.
  Step(3, ExactFrame);
  EXPECT_EQ(Meta(dest, "stunned"), Any(true));
  Step(1, ExactFrame);
  EXPECT_FALSE(Meta(dest, "stunned").HasValue());

  set.duration_D = testing::Constant<DurationPtr>(Seconds(0.5f));  // wins over `duration`
  set.DoOutcome(Context::Make(nullptr, dest));
  // Five frames are more than the four that ended the 0.25 second hold, so a value still present
  // shows that the 0.5 seconds were used.
  Step(5, ExactFrame);
  EXPECT_EQ(Meta(dest, "stunned"), Any(true));
}

TEST_F(MetaOutcomes, ClearMetaEmptiesTheDestinationsMetaAndNeedsOne) {
  MemberPtr dest = Make();
  SetMeta(dest, "target", Any(std::string("hero")));
  SetMeta(dest, "level", Any(3));
  OClearMeta clear;
  clear.DoOutcome(Context::Make(nullptr, dest));
  EXPECT_FALSE(Meta(dest, "target").HasValue());
  EXPECT_FALSE(Meta(dest, "level").HasValue());
  // The member is passed as source only, which shows that the source does not stand in for a
  // missing destination. OSetMeta, by contrast, does nothing in that case.
  EXPECT_THROW(clear.DoOutcome(Context::Make(dest, nullptr)), ArgumentMissingError);
}

TEST_F(MetaOutcomes, ForwardMetaCopiesFromTheSourceOrItsAncestors) {
  // The ancestor number counts steps up from the source: 0 is the source itself, 1 its parent and
  // 2 the root.
  MemberPtr root = Make(), parent = Make(root), source = Make(parent), dest = Make();
  SetMeta(source, "a", Any(1));
  SetMeta(parent, "b", Any(2));
  SetMeta(root, "c", Any(3));
  // Seeded so that forwarding an absent value can be seen: the 9 must be replaced, while an
  // unseeded key would read as empty even if nothing had been written.
  SetMeta(dest, "gone", Any(9));
  auto level = std::static_pointer_cast<IDynamicValue>(testing::Constant(7));
  // With the config's third field false the dynamic value is evaluated and 7 is written; with it
  // true the dynamic value itself is copied.
  SetMeta(source, "dv", Any(level));

  struct Case {
    OForwardMeta::MetaConfig config;
    Any expected;
  } cases[] = {
      {{"a", 0}, Any(1)},         {{"b", 1}, Any(2)},
      {{"c", 2}, Any(3)},         {{"a", 1}, Any()},  // the parent lacks it
      {{"gone", 5}, Any()},                           // no ancestor that far up: absent is written
      {{"dv", 0, false}, Any(7)}, {{"dv", 0, true}, Any(level)},
  };
  // The cases share one destination, so their order matters: "a" is first written as 1, and the
  // later case from the parent, which lacks it, must overwrite that with an absent value.
  for (const Case& c : cases) {
    OForwardMeta forward;
    forward.keyAncestor = c.config;
    forward.DoOutcome(Context::Make(source, dest));
    EXPECT_EQ(Meta(dest, c.config.key.Str().c_str()), c.expected)
        << c.config.key.Str() << " from " << c.config.ancestor;
  }
}

TEST_F(MetaOutcomes, ForwardMetaWithAListIgnoresTheSingleKey) {
  MemberPtr source = Make(), dest = Make();
  SetMeta(source, "a", Any(1));
  SetMeta(source, "b", Any(2));
  SetMeta(source, "single", Any(3));
  OForwardMeta forward;
  forward.keyAncestor = {"single", 0};
  forward.keyAncestors = std::vector<OForwardMeta::MetaConfig>{{"a", 0}, {"b", 0}};
  forward.DoOutcome(Context::Make(source, dest));
  EXPECT_EQ(Meta(dest, "a"), Any(1));
  EXPECT_EQ(Meta(dest, "b"), Any(2));
  EXPECT_FALSE(Meta(dest, "single").HasValue());

  forward.keyAncestors = std::vector<OForwardMeta::MetaConfig>{};  // present and empty: nothing
  forward.DoOutcome(Context::Make(source, dest));
  EXPECT_FALSE(Meta(dest, "single").HasValue());
  EXPECT_THROW(forward.DoOutcome(Context::Make(source, nullptr)), ArgumentMissingError);
}

/// Counts the plays of the effects it is part of.
class Count final : public Outcome {
 public:
  int runs = 0;
  void DoOutcome(const ContextPtr&) override { ++runs; }
};

TEST_F(MetaOutcomes, CreateTempMakesAKeyedLabelledEffectThatRefreshesOrStacks) {
  // These members belong to components in the scene, unlike the bare ones from Make(), because an
  // effect needs a live host up its source's chain to start. They are added to `made` by hand so
  // that the fixture destroys them too.
  MemberPtr source = scene().CreateObject("source").AddComponent<HMBehaviour>().hm_Unsafe;
  MemberPtr dest = scene().CreateObject("dest").AddComponent<HMBehaviour>().hm_Unsafe;
  made.push_back(source);
  made.push_back(dest);
  auto played = std::make_shared<Count>();
  int labelReads = 0;
  OCreateTemp create;
  create.outcomes->play = played;
  create.duration = Seconds(0.25f);
  create.key_D = testing::Constant<MaybeText>(std::string("burn"));
  // The second label depends on the context's destination, so finding "onDest" shows that labels
  // are computed from the context. Its counter tells later whether a run made a new effect or only
  // refreshed the old one.
  create.labels_D = {{testing::Constant<MaybeText>(std::string("g1")),
                      testing::Fn<MaybeText>([&](const ContextPtr& c) {
                        ++labelReads;
                        return MaybeText(c->dest == dest ? "onDest" : "elsewhere");
                      })}};
  create.DoOutcome(Context::Make(source, dest));

  MemberSet found = HierarchyMember::QueryLabel({"g1", "onDest"});
  ASSERT_EQ(found.Size(), 1u);
  auto temp = std::dynamic_pointer_cast<HMTemp>(*found.begin());
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(temp->Key, Name("burn"));
  // The effect hangs under the source, although it was made for the destination.
  EXPECT_EQ(temp->HierarchyParent(), source);
  EXPECT_EQ(played->runs, 1);

  create.DoOutcome(Context::Make(source, dest));  // the same key refreshes: no new labels read
  EXPECT_EQ(HierarchyMember::QueryLabel({"g1"}).Size(), 1u);
  EXPECT_EQ(labelReads, 1);

  create.replaceExisting = true;  // now a second effect goes on top
  create.DoOutcome(Context::Make(source, dest));
  EXPECT_EQ(HierarchyMember::QueryLabel({"g1"}).Size(), 2u);
  // Stacking keeps the older effect and links the two both ways: the old one points to the one
  // above it, which points back.
  EXPECT_EQ(temp->OverriddenBy->Overrides, temp);

  // No frame passed between the three runs, so both stacked effects reach the end of their 0.25
  // seconds together.
  Step(4, ExactFrame);
  EXPECT_TRUE(HierarchyMember::QueryLabel({"g1"}).Empty());
  create.outcomes = nullptr;
  create.DoOutcome(Context::Make(source, dest));  // no outcomes: nothing made
  EXPECT_TRUE(HierarchyMember::QueryLabel({"g1"}).Empty());
}

TEST_F(MetaOutcomes, DoNamedTriggerRaisesWithTheDestinationAsCaller) {
  MemberPtr source = Make(), dest = Make();
  std::vector<MemberPtr> callers;
  // Declared after `callers`, so it goes out of scope first and the callback does not outlast the
  // vector it captures by reference.
  Disposable listen =
      ENamedTrigger::Subscribe("wave", [&](const MemberPtr& caller) { callers.push_back(caller); });
  ODoNamedTrigger raise;
  raise.trigger = "wave";
  raise.DoOutcome(Context::Make(source, dest));
  EXPECT_EQ(callers, std::vector<MemberPtr>{dest});
  EXPECT_THROW(raise.DoOutcome(Context::Make(source, nullptr)), ArgumentMissingError);
}

TEST_F(MetaOutcomes, DisableOnNamedTriggerListensOnlyWhileItsObjectIsActive) {
  Object& object = scene().CreateObject("banner");
  scene().BeginBuild();
  object.AddComponent<DisableOnNamedTrigger>().SetNamedTrigger("hide");
  scene().EndBuild();
  ENamedTrigger::Do("other");
  EXPECT_TRUE(object.ActiveSelf());
  ENamedTrigger::Do("hide");
  EXPECT_FALSE(object.ActiveSelf());
  // Being deactivated also ended the component's subscription, so no listener is left behind.
  EXPECT_TRUE(ENamedTrigger::Empty());

  // Activating the object again must subscribe again. This trigger carries a caller where the
  // first had none, and the object is disabled either way.
  object.SetActive(true);
  ENamedTrigger::Do("hide", Make());
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace tamsel
