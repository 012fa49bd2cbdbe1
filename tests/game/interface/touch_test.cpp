// The first map played by one finger, as the hosts report it: the drops that need the hero under
// the finger at the moment it lifts (a copy onto a hero, a new hero onto the one it replaces), the
// hold of an inventory press, which goes by the player's clock and not the game's, and the lift of
// a copy out of the bag on every screen a player has.

#include <gtest/gtest.h>

#include "framework/outcomes/o_set_meta.h"
#include "game/units/hero.h"
#include "interface/confirm/confirm_cancel_buttons.h"
#include "interface/items/item_dragger.h"
#include "interface/placement/available_hero_button.h"
#include "item_fixture.h"
#include "items/model/item.h"
#include "platform/scene/time.h"
#include "platform/ui/event_system.h"

namespace tamsel::testing {
namespace {

ItemDragger* DraggerOfTheRun() {
  for (Object* child : Scene::Active().Find("Interface")->Children()) {
    if (child->Destroying()) continue;
    if (auto* dragger = child->GetComponent<ItemDragger>()) return dragger;
  }
  return nullptr;
}

void CancelDragger() {
  if (ItemDragger* dragger = DraggerOfTheRun()) dragger->Cancel();
}

class TouchTest : public ItemInterfaceTest {
 protected:
  TouchTest() : finger([this] { Step(); }, Pointer::Device::Finger) {}

  static void SetSpeed(int index) {
    OSetMeta::Do(TamselGameController::HM(), TamselGameController::Speed, Any(index));
  }
  static const Sprite& ConfirmSprite() {
    return ConfirmCancelButtons::Instance()->confirmIcon->sprite;
  }

  Pointer finger;
};

TEST_F(TouchTest, ACopyCarriedByFingerOntoAHeroIsGivenToItOnConfirmOrAtOnce) {
  HeroBase& a = Place("archer_1", Vec2(560, 380));
  HeroBase& b = Place("gladiator_2", Vec2(760, 380));
  struct Case {
    bool skipConfirmation;
    HeroBase* to;
  };
  for (const Case& c : {Case{false, &a}, Case{true, &b}}) {
    Settings::ConfirmationSkip().SetValue(c.skipConfirmation);
    Copy sword = Give("stat/rusty_sword");
    DragFromInventory(finger, TileOf(InventoryTiles(), sword), BodyOf(*c.to));
    if (!c.skipConfirmation) {
      // Lifted over the hero, the pair offers the hero and not the way back to the bag.
      ItemDragger* dragger = DraggerOfTheRun();
      ASSERT_TRUE(dragger);
      EXPECT_EQ(dragger->Destination(), c.to);
      EXPECT_EQ(ConfirmSprite(), ConfirmCancelButtons::Instance()->defaultSprite);
      finger.Click("Interface/ConfirmCancelButtons/Confirm");
    }
    Step(2);
    EXPECT_EQ(sword->Carrier(), c.to) << "confirmation skipped: " << c.skipConfirmation;
    EXPECT_FALSE(DraggerOfTheRun());
    ExpectEachCopyInOnePlace();
  }

  // A juice dropped by finger is drunk by the hero, though its slots are full.
  Settings::ConfirmationSkip().SetValue(false);
  Copy juice = Give("juices/weak_assault_juice");
  const std::string key = juice->item().Key();
  DragFromInventory(finger, TileOf(InventoryTiles(), juice), BodyOf(a));
  finger.Click("Interface/ConfirmCancelButtons/Confirm");
  Step(2);
  EXPECT_EQ(DVMeta<int>::GetOrDefault(Extensions::GetHM(&a.GetObject()), Name(key), false), 1);
  ExpectEachCopyInOnePlace({juice});
}

TEST_F(TouchTest, AHeroPlacedByFingerOntoAnotherReplacesIt) {
  HeroBase& standing = Place("archer_1", Vec2(640, 380));
  Ref<Hero> old = standing.GetObject().GetComponentInChildren<Hero>();
  SetGold(5000);
  Step();
  Object& offer = *Find("Interface/Hud/OfferBar/Row")->Child(0);
  const HeroData& offered = *offer.GetComponent<AvailableHeroButton>()->HeroData();
  finger.Drag(Pointer::CentreOf(offer), BodyOf(standing), 12);
  finger.Click("Interface/ConfirmCancelButtons/Confirm");
  Step(2);

  std::vector<HeroBase*> bases =
      Patron::Instance()->GetObject().GetComponentsInChildren<HeroBase>();
  ASSERT_EQ(bases.size(), 1u) << "the new hero was placed beside the old one, not in its place";
  EXPECT_EQ(bases[0], &standing);
  EXPECT_FALSE(old);
  Hero* now = standing.GetObject().GetComponentInChildren<Hero>();
  ASSERT_TRUE(now);
  EXPECT_EQ(&now->Data(), &offered);
}

// However fast the game runs, an inventory press may rest for half a second of the player's time
// before it is taken for a hold.
TEST_F(TouchTest, AnInventoryPressIsAHoldAfterHalfARealSecondAtEverySpeed) {
  const float frame = 0.05f;
  const float t = ItemDisplay::DragThreshold();
  struct Case {
    int speed;
    float restSeconds;
    bool drags;
  };
  for (const Case& c :
       {Case{0, 0.4f, true}, Case{2, 0.4f, true}, Case{0, 0.6f, false}, Case{2, 0.6f, false}}) {
    SetSpeed(c.speed);
    Step();
    ASSERT_EQ(Time::Scale(), TamselGameController::TimeScales()[static_cast<size_t>(c.speed)]);
    Copy sword = Give("stat/rusty_sword");
    Vec2 at = TileOf(InventoryTiles(), sword);
    Pointer slow([this, frame] { Step(1, frame); }, Pointer::Device::Finger);
    slow.Press(at);
    slow.MoveTo(at, static_cast<int>(c.restSeconds / frame + 0.5f) - 1);
    slow.MoveTo(at + Vec2(0, 3 * t));
    EXPECT_EQ(DraggerOfTheRun() != nullptr, c.drags)
        << "speed " << c.speed << ", rested " << c.restSeconds << " s";
    slow.Release(at + Vec2(0, 3 * t));
    CancelDragger();
    Step(2);
    ExpectEachCopyInOnePlace();
  }
}

// The screens a player has, in device pixels with their dots an inch: the phone held upright and
// sideways at three device pixels a CSS pixel, a small laptop, a desktop and a dense large screen.
// On each, the drag threshold is widened for the density (and only once, however many runs the
// player starts), and a copy pulled out of the bag up and to the right, at 45 degrees or steeper,
// by finger or by mouse, at the pace of a player, comes along.
TEST_F(TouchTest, ACopyPulledOutOfTheBagAtFortyFiveDegreesOrSteeperComesAlongOnEveryScreen) {
  struct Screen {
    Vec2 size;
    float dpi;
    float threshold;
  };
  for (const Screen& screen :
       {Screen{{1170, 2532}, 288, 18}, Screen{{2532, 1170}, 288, 18}, Screen{{800, 450}, 96, 10},
        Screen{{1920, 1080}, 96, 10}, Screen{{2560, 1440}, 192, 12}}) {
    host().screenSize = screen.size;
    host().dpi = screen.dpi;
    // Twice, as a player who leaves for the title and plays again.
    for (int run = 0; run < 2; ++run) {
      Scene::Active().Load(TamselGameController::GameSceneName);
      Step(3);
      pointer.Click("Interface/Hud/Items/Inventory/Bag");
      ASSERT_TRUE(InventoryOpen());
      const float t = ItemDisplay::DragThreshold();
      EXPECT_EQ(t, screen.threshold) << screen.size.x << "x" << screen.size.y << ", run " << run;
      Copy sword = Give("stat/rusty_sword");
      for (Pointer::Device device : {Pointer::Device::Finger, Pointer::Device::Mouse}) {
        Pointer by([this] { Step(); }, device);
        for (float degrees : {45.0f, 60.0f, 90.0f}) {
          float radians = glm::radians(degrees);
          Vec2 direction(std::cos(radians), std::sin(radians));
          Vec2 at = TileOf(InventoryTiles(), sword);
          by.Press(at);
          // A third of the threshold a frame: slow, for a player's finger at sixty frames.
          for (int i = 1; i <= 12; ++i) by.MoveTo(at + direction * (t * i / 3.0f));
          EXPECT_TRUE(DraggerOfTheRun())
              << screen.size.x << "x" << screen.size.y << " at " << degrees << " degrees, by "
              << (device == Pointer::Device::Finger ? "finger" : "mouse");
          by.Release(at + direction * (4 * t));
          CancelDragger();
          Step(2);
        }
      }
      ExpectEachCopyInOnePlace();
      copies.clear();
      heroes.clear();
    }
  }
}

}  // namespace
}  // namespace tamsel::testing
