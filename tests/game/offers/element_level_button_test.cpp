// Buying Fire levels from the button's template: each buy takes the rising price and raises the
// level, a Patron without the gold buys nothing, and the levels stop where a wave's offers fit.

#include "game/offers/element_level_button.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "offers/offers_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tamsel::testing {
namespace {

class ElementLevelButtonTest : public OffersTest {
 protected:
  void AddToRun(Object& root) override {
    buttonObject = &Instantiate(Resources::Template("heroes/element_level_button"), &root);
  }
  static int Level() {
    return DVMeta<int>::GetOrDefault(Patron::HM(), Name("elementLevel_Fire"), false);
  }
  static float Gold() { return DVResource::GetOrDefault(Patron::HM(), Name("gold")); }

  Object* buttonObject = nullptr;
};

TEST_F(ElementLevelButtonTest, EachBuyTakesTheRisingPriceAndRaisesTheLevel) {
  BuildRun(1, 100);
  Step();
  auto& button = *buttonObject->GetComponent<ElementLevelButton>();
  struct Case {
    bool bought;
    int level;
    float gold;
  };
  // Prices 30, 60, then 90 with only 10 left.
  for (const Case& c : {Case{true, 2, 70}, Case{true, 3, 10}, Case{false, 3, 10}}) {
    EXPECT_EQ(button.Buy(), c.bought);
    EXPECT_EQ(Level(), c.level);
    EXPECT_FLOAT_EQ(Gold(), c.gold);
  }
  EXPECT_EQ(buttonObject->FindChild("Level")->GetComponent<Text>()->text, "Level 3");
  EXPECT_EQ(buttonObject->FindChild("Price")->GetComponent<Text>()->text, "90 gold");
  EXPECT_FALSE(buttonObject->GetComponent<Button>()->interactable);
}

TEST_F(ElementLevelButtonTest, LevelsStopWhereAWavesOffersFitTheList) {
  BuildRun(79, 100000);
  Step();
  auto& button = *buttonObject->GetComponent<ElementLevelButton>();
  EXPECT_EQ(ElementLevelButton::MaxLevel(), 80);
  EXPECT_TRUE(button.Buy());
  EXPECT_FALSE(button.Buy());
  EXPECT_EQ(Level(), 80);
  EXPECT_FLOAT_EQ(Gold(), 100000 - 30 * 79);
  EXPECT_EQ(buttonObject->FindChild("Price")->GetComponent<Text>()->text, "Highest level");
}

}  // namespace
}  // namespace tamsel::testing
