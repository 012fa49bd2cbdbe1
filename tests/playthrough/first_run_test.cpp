// Whole runs on the real scenes, played by mouse events alone: from the title to a summoned archer
// that kills the first wave, and from a run without heroes to game over and a second run.

#include <functional>

#include "framework/extensions.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "game/waves/wave_controller.h"
#include "interface/camera/main_camera.h"
#include "interface/input/ui_controller.h"
#include "interface/settings/settings.h"
#include "items/economy/item_controller.h"
#include "items/model/item.h"
#include "items/model/item_instance.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "support/game_fixture.h"
#include "support/pointer.h"

namespace tamsel::testing {
namespace {

class FirstRun : public GameTest {
 protected:
  FirstRun() : pointer([this] { Step(); }) {
    host().screenSize = Vec2(1280, 720);
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::Init();
    Scene::Active().Load(TamselGameController::MenuSceneName);
    Step(3);
  }

  static float Gold() { return DVResource::GetOrDefault(Patron::HM(), Name("gold")); }
  static float Life() { return DVResource::GetOrDefault(Patron::HM(), Name("patronLife")); }
  static float Population() { return DVResource::GetOrDefault(Patron::HM(), Name("population")); }

  /// Steps game time in frames of 50 ms until `done` holds or `seconds` have passed; says which.
  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) {
      if (done()) return true;
      Step(1, 0.05f);
    }
    return done();
  }

  void PressPlay() {
    ASSERT_EQ(scene().Name(), TamselGameController::MenuSceneName);
    pointer.Click("Interface/Panel/Play");
    Step(3);
    ASSERT_EQ(scene().Name(), TamselGameController::GameSceneName);
    ASSERT_TRUE(Patron::Ready());
  }

  std::vector<HeroBase*> Heroes() const {
    return Patron::Instance()->GetObject().GetComponentsInChildren<HeroBase>();
  }

  Pointer pointer;
};

TEST_F(FirstRun, SummonAnArcherAndHoldTheFirstWave) {
  PressPlay();
  EXPECT_FLOAT_EQ(Gold(), 100);
  EXPECT_FLOAT_EQ(Life(), TamselGameController::StartingPatronLife());
  Object* row = scene().Find("Interface/Hud/OfferBar/Row");
  ASSERT_TRUE(row);
  ASSERT_EQ(row->Children().size(), 5u);

  // Drag the first offer onto the meadow in the middle of the view, and confirm.
  pointer.Drag(Pointer::CentreOf(*row->Children()[0]), Vec2(660, 370), 12);
  EXPECT_EQ(UIController::State, UIController::Special);
  pointer.Click("Interface/ConfirmCancelButtons/Confirm");
  Step(2);
  ASSERT_EQ(Heroes().size(), 1u);
  EXPECT_FLOAT_EQ(Gold(), 70);
  EXPECT_FLOAT_EQ(Population(), 2);
  EXPECT_EQ(row->Children().size(), 4u);
  EXPECT_EQ(UIController::State, UIController::Normal);

  pointer.Click("Interface/Hud/Controls/StartWave");
  MemberPtr hero = Extensions::GetHM(&Heroes()[0]->GetObject());
  // Kills pay gold and experience, and enough experience makes a level.
  EXPECT_TRUE(PlayUntil([] { return Gold() > 70; }, 90)) << "no monster was killed";
  EXPECT_TRUE(
      PlayUntil([&] { return DVMeta<int>::GetOrDefault(hero, Name("level"), false) >= 1; }, 90))
      << "the archer never levelled";
  // The cleared wave makes the next one current and counts down to it.
  EXPECT_TRUE(PlayUntil([] { return WaveController::CurrentWaveNum() >= 1; }, 120));
  EXPECT_FALSE(WaveController::NextWaveTimer()->Elapsed()->Value());
  EXPECT_FALSE(TamselGameController::IsGameOver);
}

TEST_F(FirstRun, WithoutHeroesTheRunIsLostAndANewOneStartsClean) {
  PressPlay();
  pointer.Click("Interface/Hud/Controls/StartWave");
  ASSERT_TRUE(PlayUntil([] { return TamselGameController::IsGameOver; }, 600))
      << "life left " << Life();
  EXPECT_EQ(Time::Scale(), 0);
  Object* end = scene().Find("Interface/GameOver");
  ASSERT_TRUE(end && end->ActiveInHierarchy());

  // A drag that starts now leaves nothing behind either.
  Object* row = scene().Find("Interface/Hud/OfferBar/Row");
  pointer.Drag(Pointer::CentreOf(*row->Children()[0]), Vec2(660, 370), 6);

  pointer.Click("Interface/GameOver/Panel/PlayAgain");
  Step(3);
  ASSERT_EQ(scene().Name(), TamselGameController::GameSceneName);
  EXPECT_FALSE(TamselGameController::IsGameOver);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FLOAT_EQ(Gold(), 100);
  EXPECT_FLOAT_EQ(Life(), TamselGameController::StartingPatronLife());
  EXPECT_EQ(UIController::State, UIController::Normal);
  EXPECT_EQ(MainCamera::Mode, MainCamera::PanMode::Grab);
  EXPECT_TRUE(Heroes().empty());
  EXPECT_FALSE(scene().Find("Interface/GameOver")->ActiveInHierarchy());
}

TEST_F(FirstRun, KillsDropItemsIntoTheStorage) {
  PressPlay();
  ASSERT_TRUE(ItemController::Ready());
  EXPECT_TRUE(ItemController::ItemsInStorage().Empty());
  Object* row = scene().Find("Interface/Hud/OfferBar/Row");
  pointer.Drag(Pointer::CentreOf(*row->Children()[0]), Vec2(660, 370), 12);
  pointer.Click("Interface/ConfirmCancelButtons/Confirm");
  Step(2);
  ASSERT_EQ(Heroes().size(), 1u);
  // A lucky hero: with this much item frequency every roll of a kill drops an item.
  MemberPtr hero = Extensions::GetHM(&Heroes()[0]->GetObject());
  hero->Ivs().Set(Name("itemFrequency%"), std::make_shared<ReactiveValue<float>>(100.0f));

  pointer.Click("Interface/Hud/Controls/StartWave");
  ASSERT_TRUE(PlayUntil([] { return Gold() > 70; }, 90)) << "no monster was killed";
  Step();
  size_t dropped = ItemController::ItemsInStorage().Count();
  EXPECT_GE(dropped, static_cast<size_t>(TamselGameController::BaseNumItemRolls));
  for (size_t i = 0; i < dropped; ++i) {
    // Only what the first wave opens: no tier 2 yet, and of tier 3 only the Rabbit's Foot.
    const Item& item = ItemController::ItemsInStorage()[i]->item();
    EXPECT_LE(item.AvailableAtWaveNumber(), 1) << item.Key();
    EXPECT_NE(item.RarityTier(), 2) << item.Key();
    EXPECT_FALSE(item.Description().empty()) << item.Key();
  }
}

}  // namespace
}  // namespace tamsel::testing
