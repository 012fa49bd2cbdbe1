// The popup of a hero on offer: opened by a click on an offer, moved by a click on another, closed
// by a second click, a touch on the field or a drag that starts a placement, and the way from it
// into the hero's details.

#include "framework/events/named_trigger.h"
#include "framework/values/meta_reader.h"
#include "game_scene_run.h"
#include "interface/hero_info/hero_info_popup.h"
#include "interface/placement/hero_placement_circle.h"
#include "platform/core/number_text.h"
#include "platform/ui/rect_transform.h"
#include "services/localisation/text_lookup.h"

namespace tamsel::testing {
namespace {

class HeroInfoPopupTest : public GameSceneRun {
 protected:
  /// The popup's lower edge and the offer's upper edge, in screen pixels.
  float PopupBottom() { return Popup().GetComponent<RectTransform>()->WorldBounds().min.y; }
  float OfferTop(size_t index) {
    return Offer(index).GetComponent<RectTransform>()->WorldBounds().Max().y;
  }
};

TEST_F(HeroInfoPopupTest, AClickOpensItAboveTheOfferASecondClosesItAnotherMovesAndRefillsIt) {
  ASSERT_EQ(scene().Find("Interface/Hud/OfferBar/Row")->Children().size(), 5u);
  EXPECT_FALSE(HeroInfoPopup::Active());

  pointer.Click(Pointer::CentreOf(Offer(0)));
  Step();
  ASSERT_TRUE(HeroInfoPopup::Active());
  const HeroData& first = OfferedTier(0);
  EXPECT_EQ(HeroInfoPopup::Instance()->Shown(), &first);
  EXPECT_EQ(TextAt("Interface/HeroInfo/Popup/Name"), LC::Do(first.NameKey()));
  EXPECT_EQ(TextAt("Interface/HeroInfo/Popup/Costs/Gold"), NumberText(first.SummonCost()));
  EXPECT_EQ(TextAt("Interface/HeroInfo/Popup/Costs/Population"),
            NumberText(first.SummonPopulationCost()));
  EXPECT_GE(PopupBottom(), OfferTop(0));
  Vec2 leftPivot = Popup().GetComponent<RectTransform>()->pivot;

  pointer.Click(Pointer::CentreOf(Offer(0)));
  Step();
  EXPECT_FALSE(HeroInfoPopup::Active());

  // Open from the first offer, then press the last: the popup stays open, for the last offer, on
  // its other side of the screen.
  pointer.Click(Pointer::CentreOf(Offer(0)));
  pointer.Click(Pointer::CentreOf(Offer(4)));
  Step();
  ASSERT_TRUE(HeroInfoPopup::Active());
  EXPECT_EQ(HeroInfoPopup::Instance()->Shown(), &OfferedTier(4));
  EXPECT_EQ(TextAt("Interface/HeroInfo/Popup/Name"), LC::Do(OfferedTier(4).NameKey()));
  EXPECT_NE(Popup().GetComponent<RectTransform>()->pivot, leftPivot);
  EXPECT_GE(PopupBottom(), OfferTop(4));

  // A touch outside the interface closes it.
  ENamedTrigger::Do(Name("nonUITouch"));
  Step();
  EXPECT_FALSE(HeroInfoPopup::Active());
}

TEST_F(HeroInfoPopupTest, ADragFromAnOfferPlacesTheHeroAndOpensNoPopup) {
  pointer.Drag(Pointer::CentreOf(Offer(0)), Vec2(660, 370), 12);
  EXPECT_TRUE(HeroPlacementCircle::Current());
  EXPECT_FALSE(HeroInfoPopup::Active());

  // An open popup goes when a placement starts.
  pointer.Click("Interface/ConfirmCancelButtons/Cancel");
  Step();
  pointer.Click(Pointer::CentreOf(Offer(1)));
  ASSERT_TRUE(HeroInfoPopup::Active());
  pointer.Drag(Pointer::CentreOf(Offer(1)), Vec2(660, 370), 12);
  EXPECT_TRUE(HeroPlacementCircle::Current());
  EXPECT_FALSE(HeroInfoPopup::Active());
}

TEST_F(HeroInfoPopupTest, ItsDetailsButtonOpensTheCatalogueDetailsWithoutAHero) {
  pointer.Click(Pointer::CentreOf(Offer(2)));
  ASSERT_TRUE(HeroInfoPopup::Active());
  pointer.Click("Interface/HeroInfo/Popup/Details");
  Step();
  EXPECT_FALSE(HeroInfoPopup::Active());
  ASSERT_TRUE(PageShown());
  EXPECT_EQ(ShownTier(), &OfferedTier(2));
  EXPECT_FALSE(DetailsMeta(MenuKeys::Hero).HasValue());
  EXPECT_EQ(TextAt(std::string(Window) + "/Heading"), LC::Do(OfferedTier(2).NameKey()));
  EXPECT_FALSE(scene().Find(std::string(Window) + "/Stats")->ActiveSelf());
}

}  // namespace
}  // namespace tamsel::testing
