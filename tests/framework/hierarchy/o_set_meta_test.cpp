/*
 * Runs OSetMeta and the set-up of an HMBehaviour against the meta entries of one member. Covered
 * are writes that repeat the current value, dynamic values evaluated on a context, values that end
 * with a timer, and a host's initial entries. The fixture's Watch holds a share of one entry and
 * records what its change notices deliver, so the tests can compare the whole sequence of changes
 * and not just the last value.
 */
#include "framework/outcomes/o_set_meta.h"

#include <gtest/gtest.h>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "platform/scene/object.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

/// The source's level, for evaluating on a context.
class SourceLevel final : public DynamicValue<int> {
 protected:
  int _Get(const ContextPtr& context) override {
    return context->src->Meta().Get("level").obj->Value().Or(0);
  }
};

class MetaWriter : public testing::EngineTest {
 protected:
  // The destructor body runs before the fields go, so the member is destroyed while watch and
  // entry may still hold on to it.
  ~MetaWriter() override { member->Destroy(); }
  void Watch(Name key) {
    entry = member->Meta().Get(key);
    watch = entry.obj->SubscribeChanges([this](const Any& v) { seen.push_back(v); });
  }
  MemberPtr member = std::make_shared<HierarchyMember>();
  Share<AnyValue> entry;
  Disposable watch;
  std::vector<Any> seen;
};

TEST_F(MetaWriter, WritesOnlyADifferentValueAndEvaluatesDynamicOnes) {
  Watch("level");
  OSetMeta::Do(member, "level", Any(3));
  OSetMeta::Do(member, "level", Any(3));
  EXPECT_EQ(seen, std::vector<Any>{Any(3)});

  auto dynamic = std::make_shared<SourceLevel>();
  // SourceLevel reads "level" from the context's source, which is this same member, so "copy"
  // receives 3.
  OSetMeta::Do(member, "copy", Any(dynamic), Context::Make(member, member));
  EXPECT_EQ(member->Meta().Get("copy").obj->Value(), Any(3));
  // With the last flag set, the dynamic value itself is stored unevaluated, so no context is
  // needed.
  OSetMeta::Do(member, "copy", Any(dynamic), nullptr, nullptr, false, true);
  EXPECT_EQ(member->Meta().Get("copy").obj->Value().Or<std::shared_ptr<SourceLevel>>(nullptr),
            dynamic);
}

TEST_F(MetaWriter, ATemporaryValueGoesWhenItsDurationElapses) {
  auto timer = std::make_shared<DTime>();
  timer->seconds = 0.25f;
  Watch("stunned");
  auto context = Context::Make(member, member);
  OSetMeta::Do(member, "stunned", Any(true), context, timer);
  Step(3, ExactFrame);
  // Without the restart, six frames would have passed by the check below and the value would be
  // gone. With it, three frames leave the value standing and a fourth ends it.
  OSetMeta::Do(member, "stunned", Any(true), context, timer);  // restarts the shared timer
  Step(3, ExactFrame);
  EXPECT_EQ(member->Meta().Get("stunned").obj->Value(), Any(true));
  OSetMeta::Do(member, "stunned", Any(true), context, timer, true);  // leaves it running
  Step(1, ExactFrame);
  EXPECT_EQ(seen, (std::vector<Any>{Any(true), Any()}));
  watch.Dispose();
  entry.Dispose();
  EXPECT_EQ(member->Meta().Peek("stunned"), nullptr);  // the writes let go of it

  // An elapsed duration that is not restarted writes and clears within the call.
  Watch("stunned");
  seen.clear();
  OSetMeta::Do(member, "stunned", Any(true), context, timer, true);
  EXPECT_EQ(seen, (std::vector<Any>{Any(true), Any()}));
}

TEST_F(MetaWriter, TheHostsSetUpEvaluatesOnItsOwnMember) {
  auto categories = std::make_shared<CategorySet>(CategorySet{"spell"});
  class Categories final : public DynamicValue<CategorySetPtr> {
   public:
    CategorySetPtr result;
    ContextPtr seen;

   protected:
    CategorySetPtr _Get(const ContextPtr& context) override {
      seen = context;
      return result;
    }
  };
  Object& object = scene().CreateObject("unit");
  // The host's fields are filled between BeginBuild and EndBuild; the checks that follow rely on
  // its set-up having used them by then.
  scene().BeginBuild();
  HMBehaviour& host = object.AddComponent<HMBehaviour>();
  auto dynamic = std::make_shared<Categories>();
  dynamic->result = categories;
  // The computed set wins over this plain one, so "ignored" does not reach the member.
  host.categories_Unsafe = std::make_shared<CategorySet>(CategorySet{"ignored"});
  host.categories_DUnsafe = dynamic;
  host.hm_Unsafe = member;
  member->categories = std::make_shared<CategorySet>(CategorySet{"own"});
  member->Meta().Get("level").obj->Set(Any(5));
  host.initialMeta_Unsafe.Insert("copied", Any(std::make_shared<SourceLevel>()));
  host.initialMeta_Unsafe.Insert("plain", Any(2.5f));
  scene().EndBuild();
  EXPECT_EQ(dynamic->seen->src, member);
  EXPECT_EQ(dynamic->seen->dest, member);
  EXPECT_TRUE(member->categories->Contains("own"));
  EXPECT_TRUE(member->categories->Contains("spell"));
  EXPECT_FALSE(member->categories->Contains("ignored"));
  // Merging adds "spell" to the member's own set and leaves the set it came from at one name.
  EXPECT_EQ(categories->Size(), 1u);
  EXPECT_EQ(member->Meta().Get("copied").obj->Value(), Any(5));
  EXPECT_EQ(member->Meta().Get("plain").obj->Value(), Any(2.5f));
}

}  // namespace
}  // namespace tamsel
