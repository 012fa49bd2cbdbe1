// Placing an offered hero: affordability, the grid, the ring's three states, the pair it drives,
// and the ways a placement ends.

#include <string>
#include <vector>

#include "framework/events/named_trigger.h"
#include "placement_fixture.h"
#include "platform/particles/particle_system.h"

namespace tamsel::testing {
namespace {

// Snapping divides by a grid step of 1.5 and rounds to a whole step, with ties going to the even
// one. So 2.25 is 1.5 steps and goes up to 2 (3), while 3.75 is 2.5 steps and goes down to 2 (3 as
// well). The tie inputs are exact in binary, so they are true ties, and 0.76 shows the first value
// past one.
TEST(HeroPlacementGrid, RoundsEachAxisToTheGridWithTiesToEven) {
  const std::pair<float, float> cases[] = {
      {0.75f, 0}, {2.25f, 3}, {3.75f, 3}, {5.25f, 6}, {0.76f, 1.5f}, {-0.75f, 0}, {-2.25f, -3},
  };
  for (const auto& [ground, grid] : cases) {
    // The z input is negated, so each case also runs with its sign flipped, and an axis mixed up
    // with another would show.
    Vec3 snapped = HeroPlacementCircle::Snap(Vec3(ground, ground, -ground));
    EXPECT_FLOAT_EQ(snapped.x, grid) << ground;
    EXPECT_FLOAT_EQ(snapped.y, grid) << ground;
    EXPECT_FLOAT_EQ(snapped.z, -grid) << ground;
  }
}

class HeroPlacementTest : public PlacementTest {
 protected:
  HeroPlacementTest() { BuildPlacementRun(); }
  // Reads the live ring, so a circle must exist; call it only after a placement has started.
  Vec4 RingColour() { return Circle()->circle->GetComponent<ParticleSystem>()->startColor; }
  // This reference binds before the constructor body runs BuildPlacementRun, so the tier must keep
  // its address through that call.
  const TestTier& cheap = chain.tiers[0];
};

TEST_F(HeroPlacementTest, AnOfferCanBeTakenOnlyWhileThePatronCanPayForIt) {
  AvailableHeroButton& offer = Offer(cheap);
  float cost = cheap.SummonCost();
  float room = 10 - cheap.SummonPopulationCost();  // the run's population maximum is 10
  struct Case {
    const char* what;
    float gold, population;
    bool interactable;
  };
  // Both limits are inclusive: gold equal to the cost is enough, and so is a population that the
  // summon brings exactly to 10. The last case follows two refusals, so it also shows that the
  // offer becomes available again.
  const Case cases[] = {
      {"gold and room", cost, room, true},
      {"a coin short", cost - 1, 0, false},
      {"no room", cost + 100, room + 1, false},
      {"both again", cost + 100, 0, true},
  };
  for (const Case& c : cases) {
    SetGold(c.gold);
    // The outcome adds an amount, so the wanted population is passed as its difference from the
    // current one. No frame is stepped before the check: the button must react to the change
    // itself.
    OChangeResource::Do(Context::Make(nullptr, Patron::HM()), Name("population"),
                        c.population - DVResource::GetOrDefault(Patron::HM(), Name("population")));
    EXPECT_EQ(offer.button->interactable, c.interactable) << c.what;
  }
  EXPECT_THROW(offer.Init(cheap), NotSupportedError);

  // A drag from a greyed offer starts nothing.
  SetGold(0);
  DragOut(offer, Vec2(640, 400));
  EXPECT_FALSE(Circle());
  EXPECT_EQ(UIController::State, UIController::Normal);
}

TEST_F(HeroPlacementTest, DraggingAnOfferOutStartsAPlacementThatFollowsTheGround) {
  int dismissed = 0;
  Disposable watch =
      ENamedTrigger::Subscribe(Name("dismissUI"), [&](const MemberPtr&) { ++dismissed; });
  AvailableHeroButton& offer = Offer(cheap);
  DragOut(offer, Vec2(700, 420));
  ASSERT_TRUE(Circle());
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(UIController::State, UIController::Special);
  EXPECT_EQ(MainCamera::Mode, MainCamera::PanMode::Push);
  // The drag began on an offer in the interface, yet the flag must be clear by now, because a
  // circle holds still while it is set.
  EXPECT_FALSE(UIController::PressedOverUI);
  Vec3 ground = UIController::GroundPoint.point;
  EXPECT_EQ(Circle()->GridPosition, HeroPlacementCircle::Snap(ground));
  // The circle's own object stays on the raw ground point; only GridPosition and the ring are
  // snapped.
  EXPECT_EQ(Circle()->GetTransform().Position(), ground);

  // A free spot: good colour, the pair shown beside the ring with its defaults, confirm allowed.
  EXPECT_EQ(RingColour(), Circle()->goodColour);
  EXPECT_TRUE(pair->ActiveSelf());
  EXPECT_TRUE(ConfirmButton().interactable);
  EXPECT_EQ(Pair().confirmIcon->sprite, Pair().defaultSprite);
  Vec3 ring = Circle()->circle->transform.Position();
  EXPECT_FLOAT_EQ(ring.x, Circle()->GridPosition.x);
  EXPECT_FLOAT_EQ(ring.z, Circle()->GridPosition.z);
  EXPECT_NEAR(glm::distance(Pointer::CentreOf(*pair), Pointer::ScreenOf(Circle()->GridPosition)), 0,
              0.5f);

  // The pair follows the ring as the ground point moves.
  GroundAt(Vec3(6.2f, 0, -3.1f));
  // 6.2 is about 4.13 steps of 1.5 and rounds to 4, giving 6; -3.1 is about -2.07 steps and gives
  // -3.
  EXPECT_EQ(Circle()->GridPosition, Vec3(6, 0, -3));
  EXPECT_NEAR(glm::distance(Pointer::CentreOf(*pair), Pointer::ScreenOf(Vec3(6, 0, -3))), 0, 0.5f);
}

TEST_F(HeroPlacementTest, TheRingShowsAReplacementABlockedSpotOrAFreeOne) {
  Object& near = PlacedHero("Near", Vec3(9, 0, 0));
  PlacedHero("Far", Vec3(0, 0, 9));
  Object& rock = scene().CreateObject("Rock");
  rock.SetLayer(GameLayers::Scenery);
  rock.transform.SetPosition(Vec3(-6, 0, 0));
  rock.AddComponent<BoxCollider>().size = Vec3(1, 1, 1);
  DragOut(Offer(cheap), Vec2(640, 400));
  ASSERT_TRUE(Circle());
  struct Case {
    const char* what;
    Vec3 ground;
    Vec4 colour;
    bool canConfirm;
    Object* replaced;
    Vec3 ring;
  };
  HeroPlacementCircle& c = *Circle();
  c.replaceSprite.size = Vec2(7, 7);  // told apart from the pair's own icon
  // The two hero cases bracket the reach, which lies between 2.475 and 2.48. Both ground points
  // snap to x = 6, 3 units from the hero, so the distance must be taken from the raw point. The
  // ring sits on the hero when replacing, on the grid when free, and on the unsnapped ground when
  // blocked. The cases share one circle, so each also checks that the previous state was cleared.
  const Case cases[] = {
      {"free", {3.1f, 0, 3.1f}, c.goodColour, true, nullptr, {3, 0, 3}},
      {"on a rock", {-6.1f, 0, 0.2f}, c.badColour, false, nullptr, {-6.1f, 0, 0.2f}},
      {"a hero 2.475 away", {9 - 2.475f, 0, 0}, c.replaceColour, true, &near, {9, 0, 0}},
      {"a hero 2.48 away", {9 - 2.48f, 0, 0}, c.goodColour, true, nullptr, {6, 0, 0}},
      {"beside a hero, over the rock it stands by",
       {-6, 0, 0.1f},
       c.badColour,
       false,
       nullptr,
       {-6, 0, 0.1f}},
      {"free again", {3.1f, 0, 3.1f}, c.goodColour, true, nullptr, {3, 0, 3}},
  };
  for (const Case& k : cases) {
    GroundAt(k.ground);
    EXPECT_EQ(RingColour(), k.colour) << k.what;
    EXPECT_EQ(ConfirmButton().interactable, k.canConfirm) << k.what;
    EXPECT_EQ(c.HeroHMToReplace ? &c.HeroHMToReplace->GameObject() : nullptr, k.replaced) << k.what;
    Vec3 ring = c.circle->transform.Position();
    EXPECT_NEAR(ring.x, k.ring.x, 1e-4f) << k.what;
    EXPECT_NEAR(ring.z, k.ring.z, 1e-4f) << k.what;
    bool replacing = k.colour == c.replaceColour;
    // Comparing two booleans also demands that the replace icon is gone in every state other than
    // replacement.
    EXPECT_EQ(Pair().confirmIcon->sprite == c.replaceSprite, replacing) << k.what;
    EXPECT_EQ(Pair().confirmFrame->color, replacing ? c.replaceColour : Pair().defaultColour)
        << k.what;
  }
}

// The ground point 4.2 is 1.2 from A and 0.3 from B, both within reach, and lies inside the rock,
// which spans 4 to 5. A is created first, so taking the first hero found would fail here.
TEST_F(HeroPlacementTest, AReplacementWinsOverABlockedSpotAndTheNearestHeroIsTaken) {
  PlacedHero("A", Vec3(3, 0, 0));
  Object& b = PlacedHero("B", Vec3(4.5f, 0, 0));
  Object& rock = scene().CreateObject("Rock");
  rock.SetLayer(GameLayers::Scenery);
  rock.transform.SetPosition(Vec3(4.5f, 0, 0));
  rock.AddComponent<BoxCollider>().size = Vec3(1, 1, 1);
  DragOut(Offer(cheap), Vec2(640, 400));
  GroundAt(Vec3(4.2f, 0, 0));
  ASSERT_TRUE(Circle()->HeroHMToReplace);
  EXPECT_EQ(&Circle()->HeroHMToReplace->GameObject(), &b);
  EXPECT_EQ(RingColour(), Circle()->replaceColour);
  EXPECT_TRUE(ConfirmButton().interactable);
}

TEST_F(HeroPlacementTest, APressThatBeganOnTheInterfaceHoldsTheCircleStill) {
  DragOut(Offer(cheap), Vec2(640, 400));
  GroundAt(Vec3(3, 0, 3));
  Vec3 held = Circle()->GetTransform().Position();
  Vec2 confirm = Pointer::CentreOf("Canvas/ConfirmCancelButtons/Cancel");
  Move(confirm);
  Step();
  Press(confirm);
  Step();
  ASSERT_TRUE(UIController::PressedOverUI);
  // The ground point jumps while the button is still held down; the circle must ignore it until
  // the press ends.
  UIController::GroundPoint.point = Vec3(-9, 0, -9);
  Step(3);
  EXPECT_EQ(Circle()->GetTransform().Position(), held);
  Release(confirm);
  Step(2);  // the release lands on the cancel button
  EXPECT_FALSE(Circle());
}

TEST_F(HeroPlacementTest, CancellingRestoresTheModesUnlessTheGameIsOver) {
  for (bool over : {false, true}) {
    DragOut(Offer(cheap), Vec2(640, 400));
    ASSERT_TRUE(Circle()) << over;
    TamselGameController::IsGameOver = over;
    pointer.Click("Canvas/ConfirmCancelButtons/Cancel");
    Step();
    // The flag is static, so it is cleared before the checks and cannot leak into the next pass or
    // another test.
    TamselGameController::IsGameOver = false;
    EXPECT_FALSE(Circle()) << over;
    // With the game over, cancelling still removes the circle but leaves the modes and the pair as
    // the placement set them.
    EXPECT_EQ(UIController::State, over ? UIController::Special : UIController::Normal) << over;
    EXPECT_EQ(MainCamera::Mode, over ? MainCamera::PanMode::Push : MainCamera::PanMode::Grab)
        << over;
    EXPECT_EQ(pair->ActiveSelf(), over) << over;
    // The game-over pass leaves the modes changed and the pair showing, so they are put back by
    // hand.
    UIController::State = UIController::Normal;
    MainCamera::Mode = MainCamera::PanMode::Grab;
    Pair().Configure(false, true);
  }
}

TEST_F(HeroPlacementTest, APlacementEndsWithoutSummoningWhenItsOfferCannotStand) {
  struct Case {
    const char* what;
    std::function<void(AvailableHeroButton&)> spoil;
  };
  const Case cases[] = {
      {"the offer leaves the list",
       [](AvailableHeroButton& offer) {
         offer.GetObject().SetParent(nullptr);
         offer.GetObject().Destroy();
       }},
      {"the gold is spent elsewhere", [this](AvailableHeroButton&) { SetGold(0); }},
  };
  for (const Case& c : cases) {
    // Each case takes a new offer, since the first one destroys its own.
    AvailableHeroButton& offer = Offer(cheap);
    DragOut(offer, Vec2(640, 400));
    ASSERT_TRUE(Circle()) << c.what;
    int confirmed = 0;
    Disposable watch = ConfirmCancelButtons::onConfirm.Add([&] { ++confirmed; });
    c.spoil(offer);
    Step(2);
    EXPECT_FALSE(Circle()) << c.what;
    EXPECT_EQ(UIController::State, UIController::Normal) << c.what;
    EXPECT_EQ(MainCamera::Mode, MainCamera::PanMode::Grab) << c.what;
    EXPECT_FALSE(pair->ActiveSelf()) << c.what;
    // Searches the scene as well, so a circle that is no longer current but still exists is
    // caught.
    EXPECT_EQ(scene().FindComponents<HeroPlacementCircle>().size(), 0u) << c.what;
    // Restores the gold that a case may have spent; without it, a case added after that one would
    // start with an offer that cannot be dragged.
    SetGold(100);
  }
}

TEST_F(HeroPlacementTest, ASecondPlacementEndsTheFirst) {
  AvailableHeroButton& a = Offer(cheap);
  AvailableHeroButton& b = Offer(cheap);
  DragOut(a, Vec2(640, 400));
  HeroPlacementCircle* first = Circle();
  DragOut(b, Vec2(700, 300));
  ASSERT_TRUE(Circle());
  EXPECT_NE(Circle(), first);
  EXPECT_EQ(Circle()->availableHeroButton.Get(), &b);
  EXPECT_EQ(scene().FindComponents<HeroPlacementCircle>().size(), 1u);
  // Ending the first placement must not leave the normal modes in force under the second, which
  // still needs Special, Push and a visible pair.
  EXPECT_EQ(UIController::State, UIController::Special);
  EXPECT_EQ(MainCamera::Mode, MainCamera::PanMode::Push);
  EXPECT_TRUE(pair->ActiveSelf());
  pointer.Click("Canvas/ConfirmCancelButtons/Cancel");
  Step();
  EXPECT_FALSE(Circle());
  // One cancel is enough to get back to Normal, even though two placements were started.
  EXPECT_EQ(UIController::State, UIController::Normal);
}

TEST_F(HeroPlacementTest, LeavingTheRunMidPlacementLeavesNothingBehind) {
  DragOut(Offer(cheap), Vec2(640, 400));
  ASSERT_TRUE(Circle());
  // Cancelling with this flag set leaves the modes alone, so this is the hard case: unloading the
  // scene has to restore them even so.
  TamselGameController::IsGameOver = true;
  // An empty builder makes the next scene bare, so nothing in it can reset the modes or start a
  // circle.
  scene().SetBuilder([](Scene&, const std::string&) {});
  scene().Load("Elsewhere");
  Step(2);
  TamselGameController::IsGameOver = false;
  EXPECT_FALSE(Circle());
  EXPECT_EQ(UIController::State, UIController::Normal);
  EXPECT_EQ(MainCamera::Mode, MainCamera::PanMode::Grab);
}

}  // namespace
}  // namespace tamsel::testing
