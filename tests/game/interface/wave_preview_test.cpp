// The wave preview of the game scene, read and pressed as a player does: the rows' numbers and
// ability icons, the ability popup they open and close, and the countdown line.

#include <string>

#include "game/abilities/monster_ability.h"
#include "game/waves/wave.h"
#include "game/waves/wave_controller.h"
#include "interface/abilities/monster_ability_details.h"
#include "interface/game_scene_run.h"
#include "interface/layout/quadrant_positioner.h"
#include "interface/waves/wave_displays.h"
#include "platform/core/random.h"
#include "services/localisation/text_lookup.h"

namespace tamsel::testing {
namespace {

class WavePreview : public GameSceneRun {
 protected:
  static constexpr const char* Current = "Interface/Hud/WavePreview/Current";
  static constexpr const char* Coming = "Interface/Hud/WavePreview/Coming/NextFewWaves/";

  WaveDetails& Row(const std::string& path) {
    return *scene().Find(path)->GetComponent<WaveDetails>();
  }
  std::string Slot(const std::string& row, int i) {
    return row + "/Slots/Slot" + std::to_string(i);
  }
  static bool PopupOpen() {
    return TamselGameController::Get()
        .monsterAbilityDetailsPopupPositioner->GetComponent<QuadrantPositioner>()
        ->Active();
  }
  static MonsterAbilityDetails& Popup() {
    return *TamselGameController::Get()
                .monsterAbilityDetailsPopup->GetComponent<MonsterAbilityDetails>();
  }
  /// Calls waves until the current one carries at least two abilities.
  void AdvanceToAWaveWithTwoAbilities() {
    for (int i = 0; i < 80; ++i) {
      const Wave* wave = WaveController::CurrentWave();
      if (wave && wave->monsterAbilities && wave->monsterAbilities->size() >= 2) return;
      WaveController::ProceedToNextWave(true);
      Step();
    }
    FAIL() << "no wave with two abilities";
  }
  static const MonsterAbility& AbilityAt(int i) {
    return *(*WaveController::CurrentWave()->monsterAbilities)[static_cast<size_t>(i)]
                ->GetComponent<MonsterAbility>();
  }
};

TEST_F(WavePreview, RowsShowTheirWavesAndAsManySlotsAsTheFarthestMayCarry) {
  EXPECT_EQ(TextAt(std::string(Current) + "/Number"), "Wave 1");
  EXPECT_EQ(TextAt(std::string(Coming) + "Wave3/Number"), "3");
  EXPECT_EQ(Row(std::string(Coming) + "Wave3").ShownWave(), WaveController::Waves()[2].get());
  EXPECT_EQ(Row(Current).ShownSlots(), 2);

  // The first call starts the run at wave 1; four more make the fifth wave current.
  for (int i = 0; i < 5; ++i) WaveController::ProceedToNextWave(true);
  Step();
  EXPECT_EQ(TextAt(std::string(Current) + "/Number"), "Wave 5");
  EXPECT_EQ(TextAt(std::string(Coming) + "Wave3/Number"), "7");

  // Each shown slot: an icon in the ability's kind colour, or the empty colour and no icon.
  const auto& colours = TamselGameController::Get().monsterAbilityBackgroundColours;
  for (const char* path : {"Interface/Hud/WavePreview/Current",
                           "Interface/Hud/WavePreview/Coming/NextFewWaves/Wave4"}) {
    WaveDetails& row = Row(path);
    const Wave& wave = *row.ShownWave();
    for (int i = 0; i < row.ShownSlots(); ++i) {
      SCOPED_TRACE(std::string(path) + " slot " + std::to_string(i));
      auto* background = scene().Find(Slot(path, i))->GetComponent<Image>();
      Object* icon = scene().Find(Slot(path, i) + "/Icon");
      const bool has = wave.monsterAbilities && i < static_cast<int>(wave.monsterAbilities->size());
      EXPECT_EQ(icon->ActiveSelf(), has);
      if (!has) {
        EXPECT_EQ(background->color, colours[0]);
        continue;
      }
      const auto* ability =
          (*wave.monsterAbilities)[static_cast<size_t>(i)]->GetComponent<MonsterAbility>();
      EXPECT_EQ(background->color, colours[static_cast<size_t>(ability->Type())]);
      EXPECT_TRUE(icon->GetComponent<Image>()->sprite == ability->icon);
    }
  }
}

TEST_F(WavePreview, AnAbilityIconTogglesItsPopupAndAnotherMovesIt) {
  Random::Seed(3);
  AdvanceToAWaveWithTwoAbilities();
  ASSERT_FALSE(PopupOpen());

  pointer.Click(Slot(Current, 0));
  ASSERT_TRUE(PopupOpen());
  EXPECT_EQ(Popup().monsterAbility, &AbilityAt(0));
  EXPECT_EQ(Popup().abilityName->text, LC::Do(AbilityAt(0).NameKey()));
  EXPECT_EQ(Popup().description->text, AbilityAt(0).Description());

  pointer.Click(Slot(Current, 0));  // the same icon closes it, and does not reopen it
  EXPECT_FALSE(PopupOpen());

  pointer.Click(Slot(Current, 0));
  pointer.Click(Slot(Current, 1));  // another icon moves it there
  ASSERT_TRUE(PopupOpen());
  EXPECT_EQ(Popup().monsterAbility, &AbilityAt(1));
  EXPECT_EQ(Popup().abilityName->text, LC::Do(AbilityAt(1).NameKey()));

  // A touch on the field dismisses it.
  pointer.Click(Vec2(700, 300));
  EXPECT_FALSE(PopupOpen());
}

TEST_F(WavePreview, TheCountdownLineWaitsCountsAndSaysTheWaveHasBegun) {
  const std::string timer = "Interface/Hud/WavePreview/Coming/Timer";
  EXPECT_EQ(TextAt(timer), LC::Do("wave_waiting"));

  WaveController::ProceedToNextWave(false);  // the first call starts the run at wave 1
  Step();
  const int between = static_cast<int>(WaveController::Instance()->_timeBetweenWaves);
  ASSERT_GT(between, 5);
  EXPECT_EQ(TextAt(timer), LC::Do("wave_startsIn") + " " + std::to_string(between));
  Step(60 * 5);
  EXPECT_EQ(TextAt(timer), LC::Do("wave_startsIn") + " " + std::to_string(between - 5));
  Step(60 * (between - 5) + 2);
  EXPECT_EQ(TextAt(timer), LC::Do("wave_started"));
}

}  // namespace
}  // namespace tamsel::testing
