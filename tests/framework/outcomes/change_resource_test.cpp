/*
 * Exercises OChangeResource from the amount asked for to the notices sent. A change is folded
 * through modifiers, clamped and written; then the subscribers along the source's and
 * destination's parent chains are told, with a context that describes the change. Tests register
 * through Listen, which records notices in order, or directly when a callback must act during the
 * walk. The handles are kept in one bag, so the subscriptions last until the fixture goes.
 */
#include "framework/outcomes/change_resource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "outcome_fixture.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {

using Args = ResourceChangeArgs;

/// One notice as a subscriber saw it.
struct Heard {
  std::string who;
  ContextPtr context;
  bool Flag(Name key) const { return context->Get(key).Or(false); }
  // A missing key reads as -999, which no test expects, so it cannot pass for a real 0.
  float Number(Name key) const { return context->Get(key).Or(-999.0f); }
};

class ResourceChange : public testing::OutcomeTest {
 protected:
  // Ends the subscriptions while the fields their callbacks write to, and the base fixture, are
  // still whole.
  ~ResourceChange() override { handles.Dispose(); }
  void Listen(const MemberPtr& member, std::string who, const char* resource = "life") {
    handles.Add(
        OChangeResource::SubscribeCallback(resource, member, [this, who](const ContextPtr& c) {
          heard.push_back({who, c});
        }));
  }
  std::vector<std::string> Who() const {
    std::vector<std::string> out;
    for (const Heard& h : heard) out.push_back(h.who);
    return out;
  }
  std::vector<Heard> heard;
  DisposableBag handles;
};

TEST_F(ResourceChange, ClampsIntoZeroAndTheCalculatedMaximum) {
  struct Case {
    float start, maximum, amount, expected;
    std::optional<float> result;
  };
  // The result is the amount after modifiers, not what the clamp let through: 30 - 50 stops at 0
  // yet returns -50. A change that leaves the value where it was, at the maximum or at 0, returns
  // nothing and sends no notice.
  for (const Case& c : {Case{30, 100, -50, 0, -50.0f}, Case{10, 0, 1000, 1010, 1000.0f},
                        Case{100, 100, 20, 100, std::nullopt}, Case{0, 0, -5, 0, std::nullopt}}) {
    MemberPtr dest = Make();
    SetResource(dest, "life", c.start);
    // In this table a maximum of 0 means that no entry is written, and then there is no upper
    // bound: 10 + 1000 gives 1010.
    if (c.maximum > 0) SetMeta(dest, "maxCalculated_life", c.maximum);
    heard.clear();
    Listen(dest, "dest");
    EXPECT_EQ(OChangeResource::Do(Context::Make(nullptr, dest), "life", c.amount), c.result)
        << c.start << " " << c.amount;
    EXPECT_FLOAT_EQ(Resource(dest, "life"), c.expected);
    EXPECT_EQ(heard.size(), c.result ? 1u : 0u);
  }
}

TEST_F(ResourceChange, NoticeCarriesTheChangeInItsKeysOrder) {
  MemberPtr dest = Make();
  dest->categories = std::make_shared<CategorySet>(CategorySet{"physical"});
  SetResource(dest, "life", 30);
  SetMeta(dest, "maxCalculated_life", 100.0f);
  Listen(dest, "dest");
  ContextPtr change = Context::Make(nullptr, dest);
  OChangeResource::Do(change, "life", -50);
  ASSERT_EQ(heard.size(), 1u);
  const Heard& h = heard[0];
  // Compared as a list, so the order in which the keys are written is part of the check.
  std::vector<Name> expected = {
      Args::IsTrigger,    Args::SubscriberIsSource, Args::SubscriberIsDest, Args::ChangeRequested,
      Args::ChangeAmount, Args::PrevValue,          Args::ResourceValue,    Args::SkipIvs,
      Args::Categories};
  EXPECT_EQ(h.context->data->Keys(), expected);
  EXPECT_EQ(h.context->from, change);
  EXPECT_EQ(h.context->dest, dest);
  EXPECT_TRUE(h.Flag(Args::IsTrigger));
  EXPECT_FALSE(h.Flag(Args::SkipIvs));
  // Both amounts keep the unclamped -50; the life really lost is PrevValue less ResourceValue, 30
  // - 0.
  EXPECT_FLOAT_EQ(h.Number(Args::ChangeRequested), -50);
  EXPECT_FLOAT_EQ(h.Number(Args::ChangeAmount), -50);
  EXPECT_FLOAT_EQ(h.Number(Args::PrevValue), 30);
  EXPECT_FLOAT_EQ(h.Number(Args::ResourceValue), 0);
  auto categories = h.context->Get(Args::Categories).Or(CategorySetPtr());
  ASSERT_TRUE(categories);
  EXPECT_TRUE(categories->Contains("physical"));
  EXPECT_NE(categories, dest->categories);  // a set of its own, not the destination's
}

TEST_F(ResourceChange, EachNoticeHasDataOfItsOwnWhateverEarlierSubscribersDidWithTheirs) {
  MemberPtr dest = Make();
  SetResource(dest, "life", 100);
  ContextPtr kept;
  int calls = 0;
  handles.Add(OChangeResource::SubscribeCallback("life", dest, [&](const ContextPtr& c) {
    ++calls;
    if (calls == 1) kept = c;                           // holds on to its notice
    if (calls == 2) c->Data().Set("scribble", Any(1));  // writes into its own
    if (calls == 3) c->Data().Erase(Args::PrevValue);
  }));
  // The four changes take 10 in all, 100 to 99, 97, 94 and 90, so the fifth notice must show 90 as
  // its previous value.
  for (float amount : {-1.0f, -2.0f, -3.0f, -4.0f})
    OChangeResource::Do(Context::Make(nullptr, dest), "life", amount);
  Listen(dest, "last");
  OChangeResource::Do(Context::Make(nullptr, dest), "life", -5);

  EXPECT_FLOAT_EQ(kept->Get(Args::ChangeRequested).Or(0.0f), -1);
  EXPECT_FLOAT_EQ(kept->Get(Args::PrevValue).Or(0.0f), 100);
  ASSERT_EQ(heard.size(), 1u);
  // The same nine keys as in a first notice: neither the added "scribble" nor the erased PrevValue
  // carries over. The kept notice likewise still holds the numbers of the first change.
  EXPECT_EQ(heard[0].context->data->Size(), 9u);
  EXPECT_FALSE(heard[0].context->Get("scribble").HasValue());
  EXPECT_FLOAT_EQ(heard[0].Number(Args::PrevValue), 90);
  EXPECT_FLOAT_EQ(heard[0].Number(Args::ChangeRequested), -5);
}

TEST_F(ResourceChange, FoldsOutgoingThenIncomingModifiers) {
  MemberPtr source = Make(), dest = Make();
  SetStat(source, "o_change+", 2, "life");
  // The two percentages add up to a factor of 1.5; they do not compound to 1.5625.
  SetStat(source, "o_change%", 0.25f, "life");
  SetStat(source, "o_change%", 0.25f, "life");
  SetStat(dest, "i_change*", 0.5f, "life");
  SetStat(dest, "i_change%", 1.0f, "gold");  // another resource's modifier does not apply
  SetResource(dest, "life", 100);
  Listen(dest, "dest");
  ContextPtr change = Context::Make(source, dest);
  // Step by step: 2 - 10 is -8, times 1.5 is -12, times the call's own factor 2 is -24, and the
  // destination halves it to -12.
  EXPECT_EQ(OChangeResource::Do(change, "life", -10, 2), -12.0f);  // ((2 - 10) * 1.5) * 2 * 0.5
  // Skipping the modifiers leaves the call's factor in force, so -10 becomes -20, and 100 - 12 -
  // 20 is 68. ChangeRequested still reports the -10 from before the factor.
  EXPECT_EQ(OChangeResource::Do(change, "life", -10, 2, true), -20.0f);
  EXPECT_FLOAT_EQ(Resource(dest, "life"), 68);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[1].Flag(Args::SkipIvs));
  EXPECT_FLOAT_EQ(heard[1].Number(Args::ChangeRequested), -10);
  // Without a source, the incoming modifiers still apply.
  EXPECT_EQ(OChangeResource::Do(Context::Make(nullptr, dest), "life", -10), -5.0f);
}

TEST_F(ResourceChange, TellsEachMemberOfBothChainsOnceAsFirstReached) {
  MemberPtr root = Make(), shared = Make(root);
  MemberPtr source = Make(shared), dest = Make(shared), other = Make();
  for (auto [member, who] :
       {std::pair{root, "root"}, std::pair{shared, "shared"}, std::pair{source, "source"},
        std::pair{dest, "dest"}, std::pair{other, "other"}}) {
    Listen(member, who);
    // These listeners would add "gold" names to the list if a life change reached subscribers of
    // another resource.
    Listen(member, std::string(who) + " gold", "gold");
  }
  SetResource(dest, "life", 10);
  OChangeResource::Do(Context::Make(source, dest), "life", -1);
  // The source's chain is walked up to the root first, then the destination's. The common
  // ancestors were reached already, so they hear it once and are marked as the source's side only.
  EXPECT_EQ(Who(), (std::vector<std::string>{"source", "shared", "root", "dest"}));
  std::vector<std::pair<bool, bool>> flags;
  for (const Heard& h : heard)
    flags.emplace_back(h.Flag(Args::SubscriberIsSource), h.Flag(Args::SubscriberIsDest));
  EXPECT_EQ(flags, (std::vector<std::pair<bool, bool>>{
                       {true, false}, {true, false}, {true, false}, {false, true}}));

  struct Case {
    MemberPtr source;
    std::vector<std::string> who;
    bool isSource, isDest;
  };
  // A member that changes itself is walked once with both flags set. With no source, only the
  // destination's chain is told.
  for (const Case& c : {Case{dest, {"dest", "shared", "root"}, true, true},
                        Case{nullptr, {"dest", "shared", "root"}, false, true}}) {
    heard.clear();
    OChangeResource::Do(Context::Make(c.source, dest), "life", -1);
    EXPECT_EQ(Who(), c.who);
    for (const Heard& h : heard) {
      EXPECT_EQ(h.Flag(Args::SubscriberIsSource), c.isSource) << h.who;
      EXPECT_EQ(h.Flag(Args::SubscriberIsDest), c.isDest) << h.who;
    }
  }
}

TEST_F(ResourceChange, WatchersSeeTheValueBeforeSubscribersAndNestedChangesComplete) {
  MemberPtr dest = Make();
  SetResource(dest, "life", 10);
  std::vector<std::string> order;
  Share<FloatValue> life = dest->Resources().Get("life");
  Disposable watch = life.obj->SubscribeChanges(
      [&](const float& v) { order.push_back("watch " + std::to_string(static_cast<int>(v))); });
  bool nested = false;
  handles.Add(OChangeResource::SubscribeCallback("life", dest, [&](const ContextPtr& c) {
    order.push_back("told " +
                    std::to_string(static_cast<int>(c->Get(Args::ResourceValue).Or(0.0f))));
    // The flag is swapped before the inner change starts, so the inner notice does not start
    // another one. The inner change runs to its end inside the outer notice, hence "watch 7" and
    // "told 7" follow "told 8".
    if (!std::exchange(nested, true)) OChangeResource::Do(Context::Make(nullptr, dest), "life", -1);
  }));
  OChangeResource::Do(Context::Make(nullptr, dest), "life", -2);
  EXPECT_EQ(order, (std::vector<std::string>{"watch 8", "told 8", "watch 7", "told 7"}));
}

TEST_F(ResourceChange, RegistrationSurvivesChangesMadeDuringTheWalk) {
  MemberPtr dest = Make();
  SetResource(dest, "life", 100);
  std::vector<std::string> told;
  // Declared ahead of the first callback, which captures it by reference, and filled only after
  // that callback is registered.
  Disposable second;
  Disposable first = OChangeResource::SubscribeCallback("life", dest, [&](const ContextPtr&) {
    told.push_back("first");
    second.Dispose();  // removed before its turn: not called
    handles.Add(OChangeResource::SubscribeCallback(
        "life", dest, [&](const ContextPtr&) { told.push_back("late"); }));
  });
  second = OChangeResource::SubscribeCallback("life", dest,
                                              [&](const ContextPtr&) { told.push_back("second"); });
  OChangeResource::Do(Context::Make(nullptr, dest), "life", -1);
  // "late" is registered during the walk and is not told of the change in progress; it hears the
  // next one.
  EXPECT_EQ(told, std::vector<std::string>{"first"});
  first.Dispose();
  first.Dispose();
  told.clear();
  OChangeResource::Do(Context::Make(nullptr, dest), "life", -1);
  EXPECT_EQ(told, std::vector<std::string>{"late"});
}

TEST_F(ResourceChange, HandlesFromBeforeAnUnloadLeaveNewerRegistrationsAlone) {
  MemberPtr dest = Make();
  SetResource(dest, "life", 100);
  int older = 0, newer = 0;
  Disposable before =
      OChangeResource::SubscribeCallback("life", dest, [&](const ContextPtr&) { ++older; });
  // Unloading drops the registrations, so the older callback is not called again although its
  // handle still exists.
  scene().onUnloaded.Invoke();
  Disposable after =
      OChangeResource::SubscribeCallback("life", dest, [&](const ContextPtr&) { ++newer; });
  // The stale handle must not remove the registration that was made for the same resource and
  // member after the unload.
  before.Dispose();
  OChangeResource::Do(Context::Make(nullptr, dest), "life", -1);
  EXPECT_EQ(older, 0);
  EXPECT_EQ(newer, 1);
  // Registering, disposing and registering again works.
  after.Dispose();
  after = OChangeResource::SubscribeCallback("life", dest, [&](const ContextPtr&) { ++newer; });
  OChangeResource::Do(Context::Make(nullptr, dest), "life", -1);
  EXPECT_EQ(newer, 2);
}

TEST_F(ResourceChange, AThrowingSubscriberEndsTheChangeAfterTheWrite) {
  MemberPtr parent = Make(), dest = Make(parent);
  SetResource(dest, "life", 10);
  Listen(parent, "parent");
  handles.Add(OChangeResource::SubscribeCallback(
      "life", dest, [](const ContextPtr&) { throw InvalidOperationError("boom"); }));
  // The destination is told before its parent, so the exception leaves the walk before the
  // parent's turn. The value was written before the notices and stays at 9.
  EXPECT_THROW(OChangeResource::Do(Context::Make(nullptr, dest), "life", -1),
               InvalidOperationError);
  EXPECT_FLOAT_EQ(Resource(dest, "life"), 9);
  EXPECT_TRUE(heard.empty());
  EXPECT_THROW(OChangeResource::SubscribeCallback("life", dest, nullptr), ArgumentMissingError);
}

TEST_F(ResourceChange, OutcomeTakesItsAmountFromData) {
  MemberPtr dest = Make();
  SetResource(dest, "mana", 10);
  OChangeResource outcome;
  outcome.resource = "mana";
  outcome.amount = -1;
  outcome.DoOutcome(Context::Make(nullptr, dest));
  // Once set, the computed amount wins over the plain -1. The two runs give 10 - 1 - 4 = 5, and
  // the runs without a context or without a destination change nothing.
  outcome.amount_D = testing::Constant(-4.0f);
  outcome.DoOutcome(Context::Make(nullptr, dest));
  outcome.DoOutcome(nullptr);
  outcome.DoOutcome(Context::Make(dest, nullptr));
  EXPECT_FLOAT_EQ(Resource(dest, "mana"), 5);
}

}  // namespace
}  // namespace tamsel
