// Settings and mirrored preferences: what a stored value reads as, what a change writes, and the
// game speed kept between runs.

#include <string>

#include "framework/values/meta_reader.h"
#include "interface/interface_run.h"
#include "interface/settings/pref_sync.h"
#include "interface/settings/settings.h"
#include "interface/settings/toggles.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"

namespace tamsel::testing {
namespace {

using SettingsTest = InterfaceRun;

// Each row fills an otherwise empty store and gives the values the settings must then read. A
// value of the wrong type or out of range falls back alone to its default: scale 0, zoom 40,
// shadows off.
TEST_F(SettingsTest, StoredValuesReadBackAndBadOnesReadAsDefaults) {
  struct Case {
    const char* what;
    // A plain function pointer, so a row's lambda can capture nothing and works through the static
    // Preferences calls alone.
    void (*store)();
    int scale;
    float zoom;
    bool shadows;
  };
  const Case cases[] = {
      {"empty store", [] {}, 0, 40, false},
      {"good values",
       [] {
         Preferences::SetInt("uiScale", 2);
         Preferences::SetFloat("cameraZoom", 20);
         Preferences::SetInt("shadowsOn", 1);
       },
       2, 20, true},
      {"scale out of range", [] { Preferences::SetInt("uiScale", 3); }, 0, 40, false},
      {"negative scale", [] { Preferences::SetInt("uiScale", -1); }, 0, 40, false},
      {"wrong types",
       [] {
         Preferences::SetString("uiScale", "big");
         Preferences::SetString("cameraZoom", "near");
         Preferences::SetFloat("shadowsOn", 1);
       },
       0, 40, false},
      {"zoom of zero", [] { Preferences::SetFloat("cameraZoom", 0); }, 0, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The store is replaced for each row; otherwise a key left by "good values" would still be
    // there in rows that don't write it.
    UseFreshPreferences();
    c.store();
    // The settings keep values they have already read, so what a row stores shows only after a
    // reload.
    Settings::ReloadAll();
    EXPECT_EQ(Settings::Scale().Value(), c.scale);
    EXPECT_FLOAT_EQ(Settings::Zoom().Value(), c.zoom);
    EXPECT_EQ(Settings::ShadowsOn().Value(), c.shadows);
    // The expected scale is an index into UIScales, not a factor, which is why 3 and -1 must never
    // come through as a value.
    EXPECT_FLOAT_EQ(Settings::EffectiveScale(), TamselGameController::UIScales()[c.scale]);
    // The ratio is the default zoom over the current one: a stored 20 gives 40 / 20 = 2, the
    // default gives 1. Reading a stored 0 as 40 also keeps this division away from zero.
    EXPECT_FLOAT_EQ(Settings::ZoomRatio(), 40 / c.zoom);
  }
}

TEST_F(SettingsTest, OnlyAChangeIsStoredAndAnnounced) {
  int changes = 0;
  Disposable watch = Settings::ShadowsOn().onChange.Add([&] { ++changes; });
  // False is already the value, so nothing is announced and no key appears; the store can still
  // tell "never changed" from "switched off".
  Settings::ShadowsOn().SetValue(false);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(Preferences::HasKey("shadowsOn"));
  Settings::ShadowsOn().SetValue(true);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Preferences::GetInt("shadowsOn"), 1);
  // The reload reads the scale from the store again, so the 1 survives only if SetValue wrote it.
  Settings::Scale().SetValue(1);
  Settings::ReloadAll();
  EXPECT_EQ(Settings::Scale().Value(), 1);
}

class PrefSyncTest : public InterfaceRun {
 protected:
  /// The run with the game member mirroring the speed and a few other keys.
  void BuildSyncedRun() {
    // The key lists are filled between BeginRun and EndBuild, so PrefSync has them before the
    // run's first frame. Values a test wants mirrored into the game member must be in the store
    // before this method is called.
    BeginRun();
    auto& sync = root->AddComponent<PrefSync>();
    sync.intPrefs = {Name("p_speed")};
    // Both ends belong to the range: a stored 2 is kept, while 9 reads as 0.
    sync.intRanges[Name("p_speed")] = Vec2(0, 2);
    sync.boolPrefs = {Name("seenHelp")};
    sync.stringPrefs = {Name("lastHero")};
    scene().EndBuild();
    Step();
  }
};

// The speed is a step, not a factor: step 0 runs time at 1 and step 2 at 2. Every bad value must
// end at step 0, in the member's meta, the time scale and the store alike.
TEST_F(PrefSyncTest, SpeedIsKeptBetweenRunsAndABadOneReadsAsNormal) {
  struct Case {
    const char* what;
    void (*store)();
    int speed;
    float scale;
  };
  const Case cases[] = {
      {"none stored", [] {}, 0, 1},
      {"double speed", [] { Preferences::SetInt("p_speed", 2); }, 2, 2},
      {"out of range", [] { Preferences::SetInt("p_speed", 9); }, 0, 1},
      {"wrong type", [] { Preferences::SetString("p_speed", "fast"); }, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseFreshPreferences();
    c.store();
    BuildSyncedRun();
    EXPECT_EQ(DVMeta<int>::GetOrDefault(TamselGameController::HM(), Name("p_speed"), false),
              c.speed);
    EXPECT_FLOAT_EQ(Time::Scale(), c.scale);
    // The default is written back at once, so the store holds a good value from now on.
    EXPECT_EQ(Preferences::GetInt("p_speed", -1), c.speed);
    // An empty scene takes the run's place, so the next row builds its game root without the
    // previous one still standing.
    scene().SetBuilder([](Scene&, const std::string&) {});
    scene().Load("Empty");
    Step();
  }
}

TEST_F(PrefSyncTest, MetaChangesAreStored) {
  // Flags are stored as integers, 1 for true, and become a bool only in the member's meta.
  Preferences::SetInt("seenHelp", 1);
  Preferences::SetString("lastHero", "archer");
  BuildSyncedRun();
  const MemberPtr& game = TamselGameController::HM();
  EXPECT_TRUE(DVMeta<bool>::GetOrDefault(game, Name("seenHelp"), false));
  EXPECT_EQ(DVMeta<MaybeText>::GetOrDefault(game, Name("lastHero"), false), MaybeText("archer"));
  // No frame passes between these changes and the checks, so both the store and the time scale
  // have to follow within the call itself.
  OSetMeta::Do(game, Name("p_speed"), Any(1));
  OSetMeta::Do(game, Name("seenHelp"), Any(false));
  OSetMeta::Do(game, Name("lastHero"), Any(std::string("cultist")));
  EXPECT_EQ(Preferences::GetInt("p_speed"), 1);
  // The fallback of -1 tells a stored 0 from a key that is absent.
  EXPECT_EQ(Preferences::GetInt("seenHelp", -1), 0);
  EXPECT_EQ(Preferences::GetString("lastHero"), "cultist");
  EXPECT_FLOAT_EQ(Time::Scale(), 1.5f);
}

TEST_F(SettingsTest, MenuTogglesChangeTheirSettingAndNameIt) {
  scene().BeginBuild();
  Object& scaleObject = scene().CreateObject("Scale");
  Button& scaleButton = scaleObject.AddComponent<Button>();
  scaleObject.AddComponent<Text>();
  scaleObject.AddComponent<ScaleToggle>();
  Object& shadowsObject = scene().CreateObject("Shadows");
  Text& shadowsText = shadowsObject.AddComponent<Text>();
  auto& shadows = shadowsObject.AddComponent<ShadowsToggle>();
  Object& counter = scene().CreateObject("FrameRate");
  counter.AddComponent<Text>();
  counter.AddComponent<FPS>();
  scene().EndBuild();
  Step();
  EXPECT_FALSE(counter.ActiveSelf());
  std::string seen;
  // Three taps go once round the scales, 0 to 1 to 2 and back to 0. The label is read straight
  // after each tap, with no frame between.
  for (int tap = 0; tap < 3; ++tap) {
    scaleButton.onClick.Invoke();
    seen += std::to_string(Settings::Scale().Value()) + " " +
            scaleObject.GetComponent<Text>()->text + "; ";
  }
  EXPECT_EQ(seen, "1 Interface: medium; 2 Interface: small; 0 Interface: large; ");
  EXPECT_EQ(shadowsText.text, "Shadows: off");
  shadows.Tap();
  EXPECT_TRUE(Settings::ShadowsOn().Value());
  EXPECT_EQ(shadowsText.text, "Shadows: on");

  // The counter's object is inactive here, so it has to react to the setting without being updated
  // by frames.
  Settings::FPSOn().SetValue(true);
  EXPECT_TRUE(counter.ActiveSelf());
  Step(30);
  EXPECT_EQ(counter.GetComponent<Text>()->text, "60 FPS");
}

class PerformanceScanTest : public InterfaceRun {
 protected:
  void SetUp() override {
    // Only the game scene gets a run; any other name, such as the menu's, loads with nothing in
    // it.
    scene().SetBuilder([this](Scene&, const std::string& name) {
      if (name != TamselGameController::GameSceneName) return;
      BeginRun();
      scene().EndBuild();
    });
    Settings::Init();
  }
};

TEST_F(PerformanceScanTest, FastGameSceneSwitchesShadowsOnAndScansOnce) {
  struct Case {
    const char* what;
    float frameSeconds;
    bool shadows;
  };
  // The scan waits 1 s, then counts frames for 3 s against 52.5 a second.
  for (Case c : {Case{"50 a second", 0.02f, false}, Case{"60 a second", 1.0f / 60, true}}) {
    SCOPED_TRACE(c.what);
    // This also drops the hasScanned mark of the case before, without which the second case would
    // not scan.
    UseFreshPreferences();
    scene().Load(TamselGameController::GameSceneName);
    // 4.5 s covers the 1 s wait and the 3 s count with half a second to spare. At 50 a second the
    // count comes to about 150 frames, under the 157.5 needed; at 60 it is about 180.
    Step(static_cast<int>(4.5f / c.frameSeconds), c.frameSeconds);
    EXPECT_EQ(Settings::ShadowsOn().Value(), c.shadows);
    EXPECT_EQ(Preferences::GetInt("hasScanned"), 1);
  }
  // Scanned: a later game scene runs no scan, so slow frames leave shadows on.
  scene().Load(TamselGameController::GameSceneName);
  // 250 frames of 0.02 s make 5 s, long enough for a whole scan at a rate that would fail it.
  Step(250, 0.02f);
  EXPECT_TRUE(Settings::ShadowsOn().Value());
}

TEST_F(PerformanceScanTest, LeavingTheGameSceneEndsTheScanUnmarked) {
  scene().Load(TamselGameController::GameSceneName);
  Step(60);
  scene().Load(TamselGameController::MenuSceneName);
  // The wait goes on well beyond the length of a scan, so one that outlived its scene would have
  // left its mark by now.
  Step(300);
  EXPECT_FALSE(Preferences::HasKey("hasScanned"));
  EXPECT_FALSE(Settings::ShadowsOn().Value());
}

}  // namespace
}  // namespace tamsel::testing
