/*
 * Exercises the tree of members: linking to a parent, borrowing stores from an ancestor, lookup by
 * label, destruction of a subtree, and the entries a member keeps in its stores. Members are built
 * through the fixture, which records them and destroys them after the test body. A parent can be
 * replaced until something reads it, so the order of reads and links matters in these tests. The
 * label registry is shared by all members and queried through static calls, which is why several
 * tests check what a destroyed member leaves in it. The last test covers contexts, which form a
 * parent chain of their own.
 */
#include "framework/hierarchy/hierarchy_member.h"

#include <gtest/gtest.h>

#include "framework/hierarchy/context.h"
#include "platform/core/error.h"
#include "platform/reactive/message_broker.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

/// A member without stores of its own, like a temporary effect.
class Borrower final : public HierarchyMember {
 public:
  // With both answers false, Ivs() and Resources() have to be resolved through the parent chain.
  bool HasIVs() const override { return false; }
  bool HasResources() const override { return false; }
};

/// Members here are destroyed at the end, as the game destroys all of its own: a live parent and
/// child hold each other.
class Members : public testing::EngineTest {
 protected:
  // Runs after the test body, when the body's locals are gone. A handler that captures them by
  // reference must therefore have fired before the body ends. Members destroyed earlier are
  // harmless here, since a second Destroy does nothing. A handler must not call Make from this
  // loop, as growing the vector would invalidate the iteration.
  ~Members() override {
    for (const MemberPtr& member : made) member->Destroy();
  }
  MemberPtr Make(MemberPtr parent = nullptr) {
    auto member = std::make_shared<HierarchyMember>();
    if (parent) member->SetHierarchyParent(parent);
    made.push_back(member);
    return member;
  }
  // For subclasses; unlike Make it sets no parent, so the caller links the member before anything
  // reads its parent.
  template <class T>
  std::shared_ptr<T> MakeKind() {
    auto member = std::make_shared<T>();
    made.push_back(member);
    return member;
  }
  std::vector<MemberPtr> made;
};

TEST_F(Members, ParentIsFixedByItsFirstRead) {
  MemberPtr a = Make(), b = Make(), child = Make();
  child->SetHierarchyParent(a);
  child->SetHierarchyParent(b);  // unread: allowed, and it leaves a's children
  EXPECT_TRUE(a->children->Empty());
  EXPECT_EQ(child->HierarchyParent(), b);
  // The read in the line before fixed the parent. The refused call must also leave the link as it
  // was.
  EXPECT_THROW(child->SetHierarchyParent(a), NotSupportedError);
  EXPECT_EQ(child->HierarchyParent(), b);

  // Asking for an ancestor at a negative depth finds none but still reads the whole chain.
  MemberPtr root = Make(), middle = Make(root), leaf = Make(middle);
  EXPECT_EQ(leaf->GetAncestor(-1), nullptr);
  EXPECT_THROW(leaf->SetHierarchyParent(root), NotSupportedError);
  // Clearing the parent is refused like any other change, because the walk up from the leaf read
  // the middle member's parent too.
  EXPECT_THROW(middle->SetHierarchyParent(nullptr), NotSupportedError);
}

TEST_F(Members, StoresAreBorrowedFromTheNearestOwner) {
  MemberPtr hero = Make();
  auto effect = MakeKind<Borrower>();
  effect->SetHierarchyParent(hero);
  EXPECT_EQ(&effect->Ivs(), &hero->Ivs());
  EXPECT_EQ(&effect->Resources(), &hero->Resources());
  // Metadata is not borrowed: the effect has its own even though its other two stores are the
  // hero's.
  EXPECT_NE(&effect->Meta(), &hero->Meta());
  // Finding the lender read the parent, so borrowing a store fixes the link just as a direct read
  // does.
  EXPECT_THROW(effect->SetHierarchyParent(Make()), NotSupportedError);
  auto orphan = MakeKind<Borrower>();
  EXPECT_THROW(orphan->Ivs(), InvalidOperationError);
  EXPECT_THROW(orphan->Resources(), InvalidOperationError);
  EXPECT_THROW(Make()->Behaviour(), InvalidOperationError);
}

TEST_F(Members, LabelsAreFoundByPrefixAndLeaveWithTheirMember) {
  MemberPtr first = Make(), second = Make();
  first->ApplyLabels({{"a", "b"}});
  second->ApplyLabels({{"a", "c"}});
  EXPECT_EQ(HierarchyMember::QueryLabel({"a"}).Size(), 2u);
  EXPECT_TRUE(HierarchyMember::QueryLabel({"a", "b"}).Contains(first));
  EXPECT_EQ(HierarchyMember::QueryLabel({"a", "b"}).Size(), 1u);
  // An unknown step below a known one gives an empty result, not the members found so far.
  EXPECT_TRUE(HierarchyMember::QueryLabel({"a", "x"}).Empty());
  EXPECT_TRUE(HierarchyMember::QueryLabel({"z"}).Empty());
  EXPECT_THROW(first->ApplyLabels({}), NotSupportedError);
  auto none = Make();
  none->ApplyLabels({});
  // Labels can be applied once, and a call with an empty list uses up that one time.
  EXPECT_THROW(none->ApplyLabels({{"q"}}), NotSupportedError);
  first->Destroy();
  EXPECT_EQ(HierarchyMember::QueryLabel({"a"}).Size(), 1u);
  EXPECT_TRUE(HierarchyMember::QueryLabel({"a", "b"}).Empty());
}

TEST_F(Members, OverlappingPathsOfOneMemberAreRemovedSafely) {
  MemberPtr member = Make();
  // The member is reached under "a" by three paths, two of them identical. Removing the first path
  // may already clear what the others lead to, so the later removals must cope with finding
  // nothing.
  member->ApplyLabels({{"a", "b"}, {"a", "c"}, {"a", "b"}});
  member->Destroy();
  EXPECT_TRUE(HierarchyMember::QueryLabel({"a"}).Empty());
}

TEST_F(Members, ADestroyedMemberLeavesItsLabelsBehindAnyThatWentWithoutADestroy) {
  {
    auto dropped = std::make_shared<HierarchyMember>();  // let go of, never destroyed
    dropped->ApplyLabels({{"a", "b"}});
  }
  MemberPtr member = Make(), other = Make();
  member->ApplyLabels({{"a", "b"}});
  other->ApplyLabels({{"a"}});
  member->Destroy();
  EXPECT_FALSE(HierarchyMember::QueryLabel({"a"}).Contains(member));
  // Neither the destroyed member nor the dropped one is reported, though the dropped one never
  // took its own path out.
  EXPECT_TRUE(HierarchyMember::QueryLabel({"a", "b"}).Empty());
  EXPECT_TRUE(HierarchyMember::QueryLabel({"a"}).Contains(other));
  other->Destroy();
  EXPECT_TRUE(HierarchyMember::QueryLabel({"a"}).Empty());
  // A path that was emptied can be filled again.
  MemberPtr later = Make();
  later->ApplyLabels({{"a", "b"}});
  EXPECT_TRUE(HierarchyMember::QueryLabel({"a", "b"}).Contains(later));
}

TEST_F(Members, LabelsAreForgottenAtSceneUnload) {
  MemberPtr member = Make();
  member->ApplyLabels({{"kept"}});
  scene().Load("Next");
  // The test still holds the member and has not destroyed it; the label has to go because the
  // scene changed.
  Step();
  EXPECT_TRUE(HierarchyMember::QueryLabel({"kept"}).Empty());
}

TEST_F(Members, DestroyTakesTheSubtreeParentFirstAndBroadcasts) {
  MemberPtr parent = Make();
  std::vector<std::string> order;
  // Detach lets the handler stay subscribed after the handle returned by Add is gone.
  parent->OnDestroying.Add([&] { order.push_back("parent"); }).Detach();
  for (int i = 0; i < 3; ++i) {
    MemberPtr child = Make(parent);
    child->OnDestroying.Add([&] { order.push_back("child"); }).Detach();
  }
  int broadcasts = 0;
  Disposable receive =
      MessageBroker::Receive<HMDestroyedArgs>([&](const HMDestroyedArgs&) { ++broadcasts; });
  parent->Destroy();
  EXPECT_EQ(order, (std::vector<std::string>{"parent", "child", "child", "child"}));
  // One broadcast for each member destroyed: the parent and its three children.
  EXPECT_EQ(broadcasts, 4);
  EXPECT_TRUE(parent->children->Empty());
}

TEST_F(Members, DestroyEndsWhenAChildDestroysItsParentOrAMemberJoinsMeanwhile) {
  MemberPtr parent = Make();
  MemberPtr child = Make(parent);
  child->OnDestroying.Add([parent] { parent->Destroy(); }).Detach();
  MemberPtr late;
  parent->OnDestroying.Add([&] { late = Make(parent); }).Detach();
  // The child's handler destroys the parent while the child is still ending, and the parent's own
  // pass then meets that child again. This must not recurse for ever. The parent's handler also
  // adds a member during the pass, and that one has to be destroyed as well.
  child->Destroy();
  EXPECT_TRUE(parent->Destroyed());
  ASSERT_TRUE(late);
  EXPECT_TRUE(late->Destroyed());
  int again = 0;
  parent->OnDestroying.Add([&] { ++again; }).Detach();
  parent->Destroy();
  // Handlers added after the end are not called, because a repeated Destroy returns without
  // notifying.
  EXPECT_EQ(again, 0);
}

TEST_F(Members, GuidIsStableUniqueAndUnpadded) {
  MemberPtr a = Make(), b = Make();
  std::string first = a->Meta().Get("guid").obj->Value().As<std::string>();
  // Sixteen bytes take 24 characters in base64, the last two of them '=' padding; without the
  // padding 22 remain.
  EXPECT_EQ(first.size(), 22u);
  EXPECT_NE(first.back(), '=');
  EXPECT_EQ(a->Meta().Get("guid").obj->Value().As<std::string>(), first);
  EXPECT_NE(b->Meta().Get("guid").obj->Value().As<std::string>(), first);
}

TEST_F(Members, EntriesHoldingNothingOfInterestAreDropped) {
  struct Case {
    Any value;
    bool kept;
  };
  MemberPtr member = Make();
  for (const Case& c :
       {Case{Any(std::string("x")), true}, Case{Any(), false}, Case{Any(0.0f), false},
        Case{Any(false), false}, Case{Any(1.0f), true}, Case{Any(true), true}}) {
    member->Meta().Get("key").obj->SetAndForce(c.value);
    // Peek looks without creating, whereas Get makes a missing entry, so only Peek can show that
    // one was dropped.
    EXPECT_EQ(member->Meta().Peek("key") != nullptr, c.kept);
    // An empty value drops the entry, so the next case starts without one.
    member->Meta().Get("key").obj->SetAndForce(Any());
  }
  member->Resources().Get("gold").obj->Set(5);
  EXPECT_NE(member->Resources().Peek("gold"), nullptr);
  member->Resources().Get("gold").obj->Set(0);
  EXPECT_EQ(member->Resources().Peek("gold"), nullptr);
}

TEST_F(Members, ContextCloneAndAncestors) {
  auto root = Context::Make(nullptr, nullptr);
  EXPECT_EQ(root->GetAncestor(0), root);
  EXPECT_EQ(root->GetAncestor(1), nullptr);
  // Depth 0 is the context itself; a depth past the root or below zero gives null.
  EXPECT_EQ(root->GetAncestor(-1), nullptr);
  auto child = Context::Make(nullptr, nullptr, root);
  EXPECT_EQ(child->GetAncestor(1), root);
  auto clone = child->Clone();
  // The clone becomes a sibling with the same parent, not a child of what it was cloned from.
  EXPECT_EQ(clone->from, root);
  EXPECT_EQ(clone->data, nullptr);
  // Data() creates the map on first use; until then `data` stays null, in the clone and in its
  // model alike.
  clone->Data().Insert("k", Any(1));
  EXPECT_EQ(child->data, nullptr);
  auto again = clone->Clone();
  again->Data().Insert("j", Any(2));
  // Cloning copies an existing map, so an insert into the copy does not show in the model.
  EXPECT_FALSE(clone->data->Contains("j"));
}

}  // namespace
}  // namespace tamsel
