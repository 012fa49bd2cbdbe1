/*
 * Checks what ResourceCommons credits for gold and experience, which modifiers take part, and what
 * number appears as text. A gift runs from a giver flagged as a monster to a receiver, and gold is
 * credited to the patron member as well, who starts with 10. The shown texts are one list shared
 * between tests, so the fixture empties it both before and after a test.
 */
#include "framework/hierarchy/resource_commons.h"

#include <gtest/gtest.h>

#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/outcomes/outcome_fixture.h"
#include "framework/required.h"
#include "framework/support/stand_in_records.h"

namespace tamsel {
namespace {

using required::ShownTexts;

class Gains : public testing::OutcomeTest {
 protected:
  Gains() {
    giver = Make();
    receiver = Make();
    OSetMeta::Do(giver, "isMonster", Any(true));
    SetResource(required::PatronMember(), "gold", 10);
    ShownTexts().clear();
  }
  ~Gains() override { ShownTexts().clear(); }
  ContextPtr Gift() { return Context::Make(giver, receiver); }

  MemberPtr giver, receiver;
};

TEST_F(Gains, GoldShowsTheCoinsThatFractionsComplete) {
  // The return value counts whole coins completed: 10 to 10.5 completes none, 10.5 to 11 completes
  // one. The fractions are still stored.
  EXPECT_EQ(ResourceCommons::GainGold(Gift(), 0.5f), 0);
  EXPECT_FLOAT_EQ(Resource(required::PatronMember(), "gold"), 10.5f);
  EXPECT_EQ(ResourceCommons::GainGold(Gift(), 0.5f), 1);
  EXPECT_FLOAT_EQ(Resource(required::PatronMember(), "gold"), 11);
  EXPECT_FLOAT_EQ(Resource(receiver, "gold"), 1);

  ASSERT_EQ(ShownTexts().size(), 2u);
  EXPECT_EQ(ShownTexts()[1].member, giver);  // shown above the giver
  EXPECT_EQ(ShownTexts()[1].number, 1);
  EXPECT_EQ(ShownTexts()[1].style, Name("gold"));
}

TEST_F(Gains, GoldGoesThroughTheChangeModifiers) {
  SetStat(giver, "o_change%", 1, "gold");  // +100%
  // 1.5 doubled by the giver's +100% is 3, and the patron gets the same modified amount: 10 + 3 =
  // 13.
  EXPECT_EQ(ResourceCommons::GainGold(Gift(), 1.5f), 3);
  EXPECT_FLOAT_EQ(Resource(receiver, "gold"), 3);
  EXPECT_FLOAT_EQ(Resource(required::PatronMember(), "gold"), 13);
}

TEST_F(Gains, ExperienceShowsTheChangeToATenthWithHalvesToEven) {
  // 1.25 is 12.5 tenths and goes to the even 12, while 0.75 is 7.5 tenths and goes to 8. Only the
  // text is rounded; the returned change is not.
  struct Case {
    float change, shown;
  } cases[] = {{1.25f, 1.2f}, {0.75f, 0.8f}, {0.25f, 0.2f}, {3, 3}, {0.35f, 0.4f}};
  for (const Case& c : cases) {
    ShownTexts().clear();
    EXPECT_FLOAT_EQ(ResourceCommons::GainXP(Gift(), c.change, false), c.change);
    ASSERT_EQ(ShownTexts().size(), 1u);
    EXPECT_FLOAT_EQ(ShownTexts()[0].number, c.shown) << c.change;
    EXPECT_EQ(ShownTexts()[0].member, receiver);
    EXPECT_EQ(ShownTexts()[0].style, Name("experience"));
  }
}

TEST_F(Gains, ExperienceMayPassTheModifiersBy) {
  SetStat(receiver, "i_change*", 0.5f, "experience");
  EXPECT_FLOAT_EQ(ResourceCommons::GainXP(Gift(), 2, false), 1);
  EXPECT_FLOAT_EQ(ResourceCommons::GainXP(Gift(), 2, true), 2);
}

TEST_F(Gains, AGainThatChangesNothingShowsNothing) {
  // Taking from a receiver that has none leaves it at 0.
  EXPECT_EQ(ResourceCommons::GainXP(Gift(), -1, false), 0);
  // The patron has 10 gold to lose but keeps it, because the receiver's amount did not move.
  EXPECT_EQ(ResourceCommons::GainGold(Gift(), -1), 0);
  EXPECT_FLOAT_EQ(Resource(required::PatronMember(), "gold"), 10);
  EXPECT_TRUE(ShownTexts().empty());
}

}  // namespace
}  // namespace tamsel
