// The offer bar keeps one button per offer, in the list's order, and lets go of a summoned one's
// button within the same frame.

#include <vector>

#include "game/offers/available_heroes.h"
#include "offers/offers_fixture.h"

namespace tamsel::testing {
namespace {

class OfferBarTest : public OffersTest {
 protected:
  void AddToRun(Object& root) override {
    Object& bar = scene().CreateObject("Bar", &root);
    container = &scene().CreateObject("Buttons", &bar);
    bar.AddComponent<AvailableHeroes>().buttonContainer = Ref<Object>(container);
  }

  Object* container = nullptr;
};

TEST_F(OfferBarTest, ButtonsFollowTheListAndARemovalLetsGoAtOnce) {
  BuildRun(1);
  Step();
  ASSERT_EQ(container->Children().size(), 5u);
  std::vector<Object*> before = container->Children();

  AvailableHeroController::AvailableHeroes().RemoveAt(2);
  std::vector<Object*> after = container->Children();
  EXPECT_EQ(after, (std::vector<Object*>{before[0], before[1], before[3], before[4]}));
  EXPECT_EQ(before[2]->Parent(), nullptr);
  EXPECT_TRUE(before[2]->Destroying());

  AvailableHeroController::AvailableHeroes().Insert(1, HeroDataRef{Name("archer_2")});
  ASSERT_EQ(container->Children().size(), 5u);
  EXPECT_EQ(container->Child(0), before[0]);
  EXPECT_EQ(container->Child(2), before[1]);
  Step();
  EXPECT_EQ(container->Children().size(), 5u);
}

}  // namespace
}  // namespace tamsel::testing
