// The title scene: it plays at normal speed whatever the run left behind, and Play loads the game.

#include <string>
#include <vector>

#include "interface/interface_run.h"
#include "interface/menus/menu_scene_controller.h"
#include "platform/scene/time.h"
#include "services/localisation/localisation_controller.h"

namespace tamsel::testing {
namespace {

using MenuSceneTest = InterfaceRun;

TEST_F(MenuSceneTest, LeavingARunAtAnyMomentGivesATitleSceneAtNormalSpeed) {
  std::vector<std::string> loaded;
  MenuSceneController* menu = nullptr;
  scene().SetBuilder([&](Scene& built, const std::string& name) {
    loaded.push_back(name);
    if (name == TamselGameController::MenuSceneName)
      menu = &built.CreateObject("Title").AddComponent<MenuSceneController>();
  });
  struct Case {
    const char* what;
    float scale;
    bool gameOver;
  };
  const Case cases[] = {{"paused", 0, false}, {"double speed", 2, false}, {"game over", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Time::SetScale(c.scale);
    TamselGameController::IsGameOver = c.gameOver;
    scene().Load(TamselGameController::MenuSceneName);
    Step();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(TamselGameController::IsGameOver);
  }

  menu->PlayGame();
  Step();
  EXPECT_EQ(loaded.back(), "Map1");
}

// Play pressed before the language file has come waits for it, since the game scene writes many
// of its texts as it starts; a second press meanwhile does not load the game twice.
TEST_F(MenuSceneTest, PlayWaitsForTheTexts) {
  std::vector<std::string> loaded;
  scene().SetBuilder([&](Scene&, const std::string& name) { loaded.push_back(name); });
  auto& menu = scene().CreateObject("Title").AddComponent<MenuSceneController>();

  // A controller that reads its file in its first frame, held back until it is enabled: its
  // file is still on its way.
  scene().BeginBuild();
  auto& slow = scene().CreateObject("SlowTexts").AddComponent<LocalisationController>();
  slow.defaultLocalisationPath = "languages/english.json";
  scene().EndBuild();
  slow.SetEnabled(false);
  ASSERT_FALSE(LocalisationController::Ready().Value());
  menu.PlayGame();
  menu.PlayGame();
  Step(3);
  EXPECT_TRUE(loaded.empty());

  // The texts come in its first frame, and the game with them.
  slow.SetEnabled(true);
  Step(2);
  EXPECT_EQ(loaded, std::vector<std::string>{"Map1"});
}

}  // namespace
}  // namespace tamsel::testing
