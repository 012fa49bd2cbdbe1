// The controller and the Patron at the start of a run: starting values, game over, speed, the
// unit walks and the tuning tables that everything else reads.

#include <string>
#include <vector>

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_extensions.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
namespace {

// Builds a small game root with a controller and a Patron below it, steps it into its first frame
// and checks what the run then holds. Most tests call BuildRun first and Step once before they
// read, since the Patron's values and the first game-over check come with that frame. Listeners
// for the start are added before BuildRun, or they would miss it. Speed, game over and the tables
// are reached through static calls, so they are read from the class and not from the fixture's
// pointer.
class GameControllerTest : public GameTest {
 protected:
  /// A game root with its controller and, below it, the Patron.
  void BuildRun(float gold, float life, int maxPopulation = 16) {
    // The fields are set between BeginBuild and EndBuild, so the controller and the Patron find
    // them when they start.
    scene().BeginBuild();
    Object& root = scene().CreateObject("Game");
    root.tag = Name("GameController");
    root.AddComponent<HMBehaviour>();
    controller = &root.AddComponent<TamselGameController>();
    controller->startingGold = gold;
    controller->startingPatronLife = life;
    controller->maxPopulation = maxPopulation;
    controller->startingElements[Name("Fire")] = 1;
    Object& patron = scene().CreateObject("Patron", &root);
    patron.AddComponent<HMBehaviour>();
    patron.AddComponent<Patron>();
    scene().EndBuild();
  }

  // The scene owns the controller; this pointer is null until BuildRun has run.
  TamselGameController* controller = nullptr;
};

TEST_F(GameControllerTest, PatronStartsWithItsValuesAndIsReadyAfterThem) {
  int readyCalls = 0;
  // The values are checked inside the callback, which proves that they are set before the signal
  // is raised and not merely by the end of the frame.
  Disposable ready = Patron::onReady.Add([&] {
    ++readyCalls;
    EXPECT_FLOAT_EQ(DVResource::GetOrDefault(Patron::HM(), Name("gold")), 100);
    EXPECT_FLOAT_EQ(DVResource::GetOrDefault(Patron::HM(), Name("patronLife")), 20);
  });
  BuildRun(100, 20);
  Step();
  // Also proves that the checks in the callback ran at all.
  EXPECT_EQ(readyCalls, 1);
  EXPECT_TRUE(Patron::Ready());
  EXPECT_EQ(DVMeta<int>::GetOrDefault(Patron::HM(), Name("elementLevel_Fire"), false), 1);
  EXPECT_FLOAT_EQ(
      DVMeta<float>::GetOrDefault(Patron::HM(), Name("maxCalculated_population"), false), 16);
  EXPECT_FALSE(TamselGameController::IsGameOver);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameControllerTest, NoLifeEndsTheGameInTheFirstFrame) {
  std::vector<std::string> raised;
  // Both listeners write to one list, so it records the order as well as the calls: the interface
  // is dismissed before the game-over trigger is raised.
  Disposable dismiss = ENamedTrigger::Subscribe(
      Name("dismissUI"), [&](const MemberPtr&) { raised.push_back("dismissUI"); });
  Disposable over = ENamedTrigger::Subscribe(
      Name("gameOver"), [&](const MemberPtr&) { raised.push_back("gameOver"); });
  BuildRun(100, 0);
  Step();
  EXPECT_TRUE(TamselGameController::IsGameOver);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(raised, (std::vector<std::string>{"dismissUI", "gameOver"}));
}

TEST_F(GameControllerTest, LeakToZeroEndsTheGameInsideTheChange) {
  BuildRun(100, 5);
  Step();
  ContextPtr leak = Context::Make(Patron::HM(), Patron::HM());
  // Takes the life from 5 to exactly 0. No Step follows, so the game must end within this call and
  // not in the next frame.
  OChangeResource::Do(leak, Name("patronLife"), -5);
  EXPECT_TRUE(TamselGameController::IsGameOver);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(GameControllerTest, SpeedFollowsTheGameMemberAndWaitsOutAPause) {
  BuildRun(100, 20);
  Step();
  // The number is a place in a list of speeds: 1 gives 1.5 and 2 gives 2, while 7 lies outside and
  // falls back to normal speed.
  OSetMeta::Do(TamselGameController::HM(), Name("p_speed"), Any(1));
  EXPECT_FLOAT_EQ(Time::Scale(), 1.5f);
  OSetMeta::Do(TamselGameController::HM(), Name("p_speed"), Any(7));  // out of range
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  // A scale of zero is a pause. The new speed must not end it, so the clock stays at 0 and
  // TimeScale keeps the 2 for later.
  Time::SetScale(0);
  OSetMeta::Do(TamselGameController::HM(), Name("p_speed"), Any(2));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FLOAT_EQ(TamselGameController::TimeScale(), 2);
  // Leaves the static speed at normal when the test ends.
  TamselGameController::SetTimeScale(1);
}

TEST_F(GameControllerTest, EnsureAwakeKeepsOneInstanceAndMember) {
  BuildRun(100, 20);
  MemberPtr first = TamselGameController::HM();
  // Both calls repeat a set-up that BuildRun has already brought about; a second one must not
  // replace the member that others may hold.
  TamselGameController::EnsureAwake();
  controller->CreationSetUp();
  EXPECT_EQ(TamselGameController::Instance(), controller);
  EXPECT_EQ(TamselGameController::HM(), first);
}

TEST_F(GameControllerTest, WalksFindTheOwningUnit) {
  BuildRun(100, 20);
  scene().BeginBuild();
  Object& hero = scene().CreateObject("Hero");
  // The mark is among the initial values, so the member has it from the start. It is what the
  // walks look for.
  hero.AddComponent<HMBehaviour>().initialMeta_Unsafe[Name("isHero")] = Any(true);
  Object& shot = scene().CreateObject("Shot", &hero);
  shot.AddComponent<HMBehaviour>();
  Object& loose = scene().CreateObject("Loose");
  loose.AddComponent<HMBehaviour>();
  scene().EndBuild();
  MemberPtr heroHM = Extensions::GetHM(&hero);
  MemberPtr shotHM = Extensions::GetHM(&shot);
  // The walk begins at the member itself, so a hero is its own answer. The shot has no mark and
  // finds the hero one step up.
  EXPECT_EQ(TamselExtensions::GetHeroHM(heroHM), heroHM);
  EXPECT_EQ(TamselExtensions::GetHeroMonsterHM(shotHM), heroHM);
  // With no monster on the way up the walk ends in null, as it does for the loose object.
  EXPECT_EQ(TamselExtensions::GetMonsterHM(shotHM), nullptr);
  EXPECT_EQ(TamselExtensions::GetHeroHM(Extensions::GetHM(&loose)), nullptr);
}

TEST_F(GameControllerTest, PopulationCounterShowsUsedOverMaximum) {
  BuildRun(100, 20, 8);
  Object& label = scene().CreateObject("Counter");
  Text& text = label.AddComponent<Text>();
  // This text stands until the counter has been given numbers; a frame alone must not overwrite
  // it.
  text.text = "as drawn";
  auto& counter = label.AddComponent<PopulationCounter>();
  counter.counterText = Ref<Text>(&text);
  Step();
  EXPECT_EQ(text.text, "as drawn");
  auto changed = Context::Make(Patron::HM(), Patron::HM());
  // The two halves arrive separately and under different keys: the used amount as resourceValue
  // and the maximum as metaValue. Both are floats but are shown as whole numbers.
  changed->Data()[Name("resourceValue")] = Any(3.0f);
  counter.UpdatePopulation(changed);
  auto max = Context::Make(Patron::HM(), Patron::HM());
  max->Data()[Name("metaValue")] = Any(8.0f);
  counter.UpdateMaxPopulation(max);
  EXPECT_EQ(text.text, "3/8");
}

TEST_F(GameControllerTest, LevelTableAndSummonTables) {
  // The table is built once for the process, from the cap of the controller then loaded (24).
  BuildRun(100, 20);
  const auto& table = TamselGameController::LevelExperienceRanges();
  ASSERT_EQ(table.Size(), 120u);
  std::vector<float> ends;
  // Takes the upper end of each of the first ten ranges, the experience at which that level is
  // passed.
  for (int k = 0; k < 10; ++k) ends.push_back(table.Find(k)->second);
  EXPECT_EQ(ends, (std::vector<float>{2, 4, 7, 10, 14, 18, 23, 28, 34, 40}));
  EXPECT_EQ(*table.Find(23), std::make_pair(167.0f, 180.0f));
  EXPECT_EQ(*table.Find(47), std::make_pair(623.0f, 648.0f));
  EXPECT_EQ(*table.Find(119), std::make_pair(3719.0f, 3780.0f));

  EXPECT_EQ(TamselGameController::NormalHeroSummonCost()[1][3], 600);
  EXPECT_EQ(TamselGameController::NormalHeroSummonWaveNumber()[1][3], 48);
  EXPECT_EQ(TamselGameController::NormalHeroSummonCost()[1].size(), 4u);
  // A copy: writing to it must leave the controller's own table with its 30.
  auto costs = TamselGameController::NormalHeroSummonCost();
  costs[0][0] = 1;
  EXPECT_EQ(TamselGameController::NormalHeroSummonCost()[0][0], 30);
}

TEST(DragThreshold, FollowsDensityButNeverDrops) {
  // 10 x 320 / 160 = 20. At a density of 100 the sum would be 6.25, but the threshold stays at the
  // given 10.
  EXPECT_EQ(GameController::ScaledDragThreshold(10, 320, 160), 20);
  EXPECT_EQ(GameController::ScaledDragThreshold(10, 100, 160), 10);
}

}  // namespace
}  // namespace tamsel::testing
