// The monster health bar over a real wave's monsters, and the start-wave button's gating.

#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/waves/spawner.h"
#include "game/waves/wave_controller.h"
#include "interface/health_bar/monster_health_bar.h"
#include "interface/layout/start_next_wave_button.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "waves/wave_run.h"

namespace tamsel::testing {
namespace {

// Checks health bars against the monsters of a real wave, and the start-wave button against the
// countdown and the spawner. The fixture adds what the bars need to the wave run: a main camera, a
// canvas and a parent object handed to the controller, all in place before a wave starts. The bar
// tests then spawn the first wave, take its first monster and compare its bar with the monster's
// head on screen and with its remaining life. The button test calls StartWave directly and follows
// the wave state step by step.
class MonsterHudTest : public WaveRun {
 protected:
  void SetUp() override {
    BuildRun();
    controller->monsterHealthBarPrefab = TemplateRef{Name("interface/monster_health_bar")};
    Object& camera = scene().CreateObject("Camera");
    camera.tag = Name("MainCamera");
    camera.transform.SetPosition(Vec3(10, 15, -12));
    camera.transform.SetEulerAngles(Vec3(45, 0, 0));
    camera.AddComponent<Camera>();
    Object& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    // With the reference resolution equal to the screen size, canvas units and screen pixels
    // agree, so bar positions can be compared with projected points.
    canvas.AddComponent<Canvas>().referenceResolution = host().screenSize;
    Object& inner = scene().CreateObject("MonsterHUDInner", &canvas);
    inner.AddComponent<RectTransform>();
    controller->monsterHUDInner = Ref<Object>(&inner);
    Step();
  }

  // Needs a monster that still has its bar, since the pointer is not checked.
  static float Fill(Monster& monster) {
    return monster.HealthBar()->GetComponent<MonsterHealthBar>()->foreground->fillAmount;
  }
};

TEST_F(MonsterHudTest, BarFollowsItsMonsterAndItsLife) {
  StartFirstWave();
  Monster& monster = *Monsters().at(0);
  ASSERT_NE(monster.HealthBar(), nullptr);
  EXPECT_EQ(monster.HealthBar()->GetComponent<MonsterHealthBar>()->monster.Get(), &monster);
  EXPECT_FLOAT_EQ(Fill(monster), 1);

  auto screenOfHead = [&] {
    return Vec2(
        Camera::Main()->WorldToScreenPoint(monster.AnchorAboveHead()->transform.Position()));
  };
  Step(30);  // walking along the road
  Vec2 before = screenOfHead();
  EXPECT_NEAR(glm::distance(Vec2(monster.HealthBar()->transform.Position()), before), 0, 1.0f);
  Step(30);
  Vec2 after = screenOfHead();
  // The head must really have moved on screen; otherwise a bar that stands still would pass the
  // check below.
  EXPECT_GT(glm::distance(after, before), 1.0f);
  EXPECT_NEAR(glm::distance(Vec2(monster.HealthBar()->transform.Position()), after), 0, 1.0f);

  // A missing value reads as 0, and the assertion that follows then stops the test.
  float max = DVMeta<float>::GetOrDefault(monster.HM(), Name("maxCalculated_life"), false);
  ASSERT_GT(max, 0);
  // Three quarters of the life goes, so a quarter of the bar stays: of 40, a hit of 30 leaves 10,
  // and 10 / 40 is 0.25.
  Hit(MakeHero(), monster, max * 0.75f);
  EXPECT_NEAR(Fill(monster), 0.25f, 1e-4f);
}

TEST_F(MonsterHudTest, KilledMonsterLosesItsBarOnTheNextFrame) {
  StartFirstWave();
  Monster& monster = *Monsters().at(0);
  Object* bar = monster.HealthBar();
  ASSERT_NE(bar, nullptr);
  Hit(MakeHero(), monster, 1e6f);
  // The bar outlives the blow within the same frame and shows empty; it goes only as frames pass,
  // after which this pointer must not be used.
  EXPECT_FALSE(bar->Destroying());
  EXPECT_FLOAT_EQ(bar->GetComponent<MonsterHealthBar>()->foreground->fillAmount, 0);
  Step(2);
  EXPECT_EQ(monster.HealthBar(), nullptr);
}

TEST_F(MonsterHudTest, StartWaveButtonStartsOrShortensAndWaitsOutTheSpawning) {
  Object& object = scene().CreateObject("StartWave");
  object.AddComponent<RectTransform>();
  Button& button = object.AddComponent<Button>();
  auto& start = object.AddComponent<StartNextWaveButton>();
  Step();
  EXPECT_TRUE(button.interactable);

  // Before the first wave: the run starts with a one-second countdown.
  start.StartWave();
  EXPECT_FALSE(button.interactable);
  const auto& timer = WaveController::NextWaveTimer();
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Elapsed()->Value());
  EXPECT_EQ(WaveController::CurrentWaveNum(), 0);

  // While a countdown runs, a press ends it at once and the wave spawns.
  start.StartWave();
  EXPECT_TRUE(WaveController::NextWaveTimer()->Elapsed()->Value());
  // Wave numbers count from zero, so ending the countdown starts wave 0 and does not advance the
  // number.
  EXPECT_EQ(WaveController::CurrentWaveNum(), 0);
  Step();
  EXPECT_GT(spawner->Spawned(), 0);
  EXPECT_FALSE(button.interactable);  // spawning
  ASSERT_TRUE(StepUntil([&] { return button.interactable; }, 60));

  // With no countdown running, a press moves to the next wave's short countdown.
  start.StartWave();
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(WaveController::CurrentWaveNum(), 1);
  EXPECT_FALSE(WaveController::NextWaveTimer()->Elapsed()->Value());
}

}  // namespace
}  // namespace tamsel::testing
