/*
 * Checks members that are attached to a destination and end with it, and invocations that end by
 * themselves. Attachment takes two steps in a fixed order: the destination is set, then
 * HostEnabled registers the member with it. From then on, destroying the destination destroys the
 * member, even when either one's destruction is started from inside the other's.
 */
#include "framework/hierarchy/hm_attached.h"

#include <gtest/gtest.h>

#include "framework/hierarchy/hm_behaviour.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

/// An attached member that registers when started, as temporary effects and projectiles do;
/// `onDestroy` runs while its own destruction is under way.
template <class Base>
class Registered final : public Base {
 public:
  std::function<void()> onDestroy;
  // The flag is raised before the callback because Destroyed() is not yet true at that point. If
  // the callback destroys the destination, that comes back to this member, and the second call has
  // to return at once.
  void Destroy() override {
    if (this->Destroyed() || _ending) return;
    _ending = true;
    if (onDestroy) onDestroy();
    Base::Destroy();
  }

 private:
  bool _ending = false;
};

class Attached : public testing::EngineTest {
 protected:
  ~Attached() override {
    for (const MemberPtr& member : made) member->Destroy();
  }
  template <class Base = HMAttached>
  std::shared_ptr<Registered<Base>> Attach(const MemberPtr& dest) {
    auto member = std::make_shared<Registered<Base>>();
    member->Dest()->Set(dest);
    // Registers with the destination set in the line before, so the two calls cannot be swapped.
    member->HostEnabled();
    made.push_back(member);
    return member;
  }
  MemberPtr Plain() {
    made.push_back(std::make_shared<HierarchyMember>());
    return made.back();
  }
  std::vector<MemberPtr> made;
};

TEST_F(Attached, RegisteredMembersDieWithTheirDestination) {
  MemberPtr dest = Plain();
  auto a = Attach(dest), b = Attach(dest), early = Attach(dest);
  early->Destroy();  // leaves the links before its destination goes
  auto late = std::shared_ptr<Registered<HMAttached>>();
  // Attach runs while the destination is working through its members, so the newcomer joins a list
  // that is being emptied and still has to be ended.
  a->onDestroy = [&] { late = Attach(dest); };  // attached during the destination's end
  auto unregistered = std::make_shared<HMAttached>();
  unregistered->Dest()->Set(dest);
  made.push_back(unregistered);
  dest->Destroy();
  EXPECT_TRUE(a->Destroyed());
  EXPECT_TRUE(b->Destroyed());
  ASSERT_TRUE(late);
  EXPECT_TRUE(late->Destroyed());
  // HostEnabled was never called on it, so the destination does not know it.
  EXPECT_FALSE(unregistered->Destroyed());
}

TEST_F(Attached, TheDestinationIsSetOnceUnlessReattachable) {
  MemberPtr first = Plain(), second = Plain();
  auto fixed = Attach(first);
  fixed->HostEnabled();  // a second start stays registered once, with no failure
  EXPECT_THROW(fixed->Dest()->Set(second), NotSupportedError);
  second->Destroy();
  EXPECT_FALSE(fixed->Destroyed());  // the registry kept the first destination

  MemberPtr a = Plain(), b = Plain();
  auto moving = Attach<HMReattachable>(a);
  // Moves the registration too: the end of the first destination no longer matters, that of the
  // second does.
  moving->Dest()->Set(b);
  a->Destroy();
  EXPECT_FALSE(moving->Destroyed());
  b->Destroy();
  EXPECT_TRUE(moving->Destroyed());
}

TEST_F(Attached, ADestinationDestroyedByAnEndingMemberStillEnds) {
  MemberPtr dest = Plain();
  auto ending = Attach(dest);
  auto other = Attach(dest);
  ending->onDestroy = [&] { dest->Destroy(); };  // as a stop outcome that kills what it acts on
  // The destination's pass meets a member that is already ending and returns without finishing. It
  // must go on to the other member and not wait for this one to leave.
  ending->Destroy();
  EXPECT_TRUE(dest->Destroyed());
  EXPECT_TRUE(other->Destroyed());
  EXPECT_TRUE(ending->Destroyed());
}

class Invocations : public testing::EngineTest {};

TEST_F(Invocations, EndOneFrameOnOrWithTheirLastChild) {
  auto lone = std::make_shared<HMInvocation>();
  HMBehaviour& host = scene().CreateObject("lone").AddComponent<HMBehaviour>();
  (void)host;
  lone->HostSetUp();
  EXPECT_FALSE(lone->Destroyed());
  // Without children the end comes one frame after set-up, not within the call.
  Step();
  EXPECT_TRUE(lone->Destroyed());

  auto group = std::make_shared<HMInvocation>();
  auto a = std::make_shared<HierarchyMember>(), b = std::make_shared<HierarchyMember>();
  a->SetHierarchyParent(group);
  b->SetHierarchyParent(group);
  group->HostSetUp();
  // The children were linked before set-up; without them the group would have ended in the first
  // of these frames.
  Step(2);
  EXPECT_FALSE(group->Destroyed());
  a->Destroy();
  EXPECT_FALSE(group->Destroyed());
  b->Destroy();
  // No frame is stepped here: the group ends inside the last child's Destroy.
  EXPECT_TRUE(group->Destroyed());
}

}  // namespace
}  // namespace tamsel
