/*
 * Runs the localisation controller against language files written into a temporary folder and
 * checks what the static lookups then return. A controller is built first, a frame step makes it
 * read its file, and from then on LC::Do finds plain texts by key while CF::Do also fills in
 * arguments. Readiness, the loaded flag and the translations are static, so the tests that loop
 * over cases destroy their controller at the end of a pass. The last test uses the real pack in
 * place of written files.
 */
#include "services/localisation/localisation_controller.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "services/localisation/localisation_fixture.h"
#include "services/localisation/text_lookup.h"
#include "services/register_types.h"

namespace tamsel {
namespace {

class Localisation : public testing::LocalisationTest {};

TEST_F(Localisation, LoadsBeforeTheFirstFrameAndAnnouncesReadyThenLoadedThenOnLoaded) {
  Write("english.json", R"({"usesSpaces": false, "extra": 1, "items": [
      {"key": "a", "value": "first"}, {"key": "b", "value": "B", "note": "ignored"},
      {"key": "a", "value": "second"}]})");
  // The log is declared ahead of both subscription handles, so it is destroyed after them and the
  // lambdas' references stay valid.
  std::vector<std::string> log;
  Disposable onLoaded = LocalisationController::onLoaded.Add([&] {
    log.push_back(std::string("onLoaded, loaded ") +
                  (LocalisationController::Loaded() ? "1" : "0"));
  });
  Controller([](LocalisationController& c) { c.defaultLocalisationPath = "english.json"; });
  // Subscribing reports the current value at once, which is where the first entry, "ready 0",
  // comes from.
  Disposable ready = LocalisationController::Ready().Subscribe([&](const bool& value) {
    log.push_back(std::string("ready ") + (value ? "1" : "0") + ", loaded " +
                  (LocalisationController::Loaded() ? "1" : "0"));
  });
  EXPECT_TRUE(LocalisationController::Translations().Empty());
  EXPECT_THROW(LC::Do("a"), KeyNotFoundError);

  Step();
  // Code that waits on Ready runs while Loaded is still false; an onLoaded handler already sees it
  // true.
  EXPECT_EQ(log, (std::vector<std::string>{"ready 0, loaded 0", "ready 1, loaded 0",
                                           "onLoaded, loaded 1"}));
  EXPECT_EQ(LC::Do("a"), "second");  // a later item of the same key wins
  EXPECT_EQ(LC::Do("b"), "B");
  EXPECT_FALSE(LocalisationController::UsesSpaces());
  EXPECT_THROW(LC::Do("A"), KeyNotFoundError);  // keys are exact

  Step(3);
  EXPECT_EQ(log.size(), 3u);  // one load, one raise
}

TEST_F(Localisation, PicksTheFileOfTheForcedOrSystemLanguageElseTheDefault) {
  struct Case {
    const char* force;
    const char* system;
    bool withPaths;
    const char* shown;
  };
  // A forced language beats the system's, and one without a path falls back to the default file,
  // not to the system's language: forced Italian on a German system shows Hello.
  for (const Case c : {Case{"German", "English", true, "Hallo"},
                       Case{"Italian", "German", true, "Hello"},  // forced, without an entry
                       Case{"", "German", true, "Hallo"}, Case{"", "French", true, "Hello"},
                       Case{"German", "German", false, "Hello"}}) {
    Write("languages/en.json", R"({"items": [{"key": "hi", "value": "Hello"}]})");
    Write("languages/de.json", R"({"items": [{"key": "hi", "value": "Hallo"}]})");
    host().language = c.system;
    auto& controller = Controller([&](LocalisationController& l) {
      l.defaultLocalisationPath = "languages/en.json";
      l.forceLanguage = c.force;
      if (c.withPaths) l.localisationPaths["German"] = "languages/de.json";
    });
    Step();
    EXPECT_EQ(LC::Do("hi"), c.shown) << c.force << " " << c.system << " " << c.withPaths;
    // Destroy takes full effect with the next step, so the old controller is gone before the next
    // case builds its own.
    controller.GetObject().Destroy();
    Step();
  }
}

TEST_F(Localisation, JoinsSeveralKeysByTheLanguagesSeparator) {
  struct Case {
    bool usesSpaces;
    std::vector<std::string> keys;
    const char* joined;
  };
  // A null text joins as an empty one. At the front it adds no separator, but between two texts
  // both separators remain, so y, none, x gives two spaces in a row.
  for (const Case& c : {Case{true, {"x", "y"}, "x y"}, Case{false, {"x", "y"}, "xy"},
                        Case{true, {"x"}, "x"}, Case{true, {"x", "y", "x"}, "x y x"},
                        Case{true, {"none", "y"}, "y"}, Case{true, {"y", "none", "x"}, "y  x"}}) {
    auto& controller = LoadedFrom(std::string(R"({"usesSpaces": )") +
                                  (c.usesSpaces ? "true" : "false") + R"(, "items": [
        {"key": "x", "value": "x"}, {"key": "y", "value": "y"}, {"key": "none", "value": null}]})");
    EXPECT_EQ(LC::Do(c.keys), c.joined) << c.usesSpaces << " " << c.keys.size();
    controller.GetObject().Destroy();
    Step();
  }
  LoadedFrom(R"({"usesSpaces": true, "items": [{"key": "x", "value": "x"}, {"key": "y"}]})");
  EXPECT_EQ(LC::Do("x", "y"), "x ");  // a text left out is none, and empty where it is shown
  // With no keys there is nothing to join, which is a different error from an unknown key.
  EXPECT_THROW(LC::Do(std::vector<std::string>{}), InvalidOperationError);
  EXPECT_THROW(LC::Do("x", "z"), KeyNotFoundError);
}

TEST_F(Localisation, FillsFormatTextsThroughTheNumberCodes) {
  LoadedFrom(R"({"items": [{"key": "dmg", "value": "{0:V1} damage"},
      {"key": "two", "value": "{0:P0} speed, {1:f} waves, {1} {{raw}}"},
      {"key": "bad", "value": "{0:Vx}"}, {"key": "name", "value": "Hero {0}"}]})");
  EXPECT_EQ(CF::Do("dmg", 12.25f), "+12.3 damage");
  // One argument may fill several items, each with its own code: 3 goes through f once and plain
  // once. Doubled braces come out single.
  EXPECT_EQ(CF::Do("two", 0.25f, 3), "+25% speed, 3 waves, 3 {raw}");
  EXPECT_EQ(CF::Do("name", std::string("Ada")), "Hero Ada");
  EXPECT_THROW(CF::Do("bad", 1.0f), FormatError);
  EXPECT_THROW(CF::Do("two", 1.0f), FormatError);  // an item past the arguments
  EXPECT_THROW(CF::Do("missing", 1.0f), KeyNotFoundError);
  // LC::Do returns the stored pattern with its item unfilled; filling is left to CF::Do.
  EXPECT_EQ(TU::Bold(LC::Do("name")), "<b>Hero {0}</b>");
}

TEST_F(Localisation, AMissingOrBrokenFileIsReportedOnceWithItsPathAndTheFlagsStayFalse) {
  struct Case {
    const char* text;  // none: the file is not there
    const char* reason;
  };
  // An absent file and an empty one fail for different reasons, so null and "" are separate cases.
  for (const Case c : {Case{nullptr, "No such file"}, Case{"garbage {", "not JSON"},
                       Case{"", "not JSON"}, Case{"[1, 2]", "the root is not an object"},
                       Case{R"({"items": {"key": "a"}})", "\"items\" is not a list"},
                       Case{R"({"items": [{"value": "a"}]})", "item 0 has no text \"key\""},
                       Case{R"({"usesSpaces": "yes"})", "\"usesSpaces\""}}) {
    // Clears the file left by the previous case, so that a case without text really finds none.
    std::filesystem::remove(folder / "english.json");
    if (c.text) Write("english.json", c.text);
    bool raised = false;
    // Subscribed before the controller exists, so that even an early raise would be noticed.
    Disposable onLoaded = LocalisationController::onLoaded.Add([&] { raised = true; });
    auto& controller =
        Controller([](LocalisationController& l) { l.defaultLocalisationPath = "english.json"; });
    // Three frames but one report: a failed load is not tried again in the following frames.
    Step(3);
    std::vector<std::string> reports = TakeReports();
    // Ends the test on a wrong count, because the checks below index the first report.
    ASSERT_EQ(reports.size(), 1u) << c.reason;
    EXPECT_NE(reports[0].find((folder / "english.json").string() + ": "), std::string::npos)
        << reports[0];
    EXPECT_NE(reports[0].find(c.reason), std::string::npos) << reports[0];
    EXPECT_EQ(reports[0].find('\n'), std::string::npos) << reports[0];
    EXPECT_FALSE(LocalisationController::Ready().Value());
    EXPECT_FALSE(LocalisationController::Loaded());
    EXPECT_FALSE(raised);
    EXPECT_TRUE(LocalisationController::Translations().Empty());
    controller.GetObject().Destroy();
    Step();
  }
}

// The start-up path: the template from the built pack, and the English file that the build
// copies beside it.
TEST_F(Localisation, StartsFromThePacksTemplateAndTheEnglishFileBesideIt) {
  // The pack is a product of the build, so without the variable the test is skipped, not failed.
  const char* packPath = std::getenv("TAMSEL_PACK");
  if (!packPath) GTEST_SKIP() << "TAMSEL_PACK is not set";
  std::string error;
  std::shared_ptr<const Pack> pack = Pack::Open(packPath, error);
  ASSERT_TRUE(pack) << error;
  // The component types have to be registered before Init builds the controller from the template.
  services::RegisterTypes();
  Resources resources(pack);
  // Language files are found under the data folder, which here is the folder that holds the pack.
  host().SetDataFolder(std::filesystem::path(packPath).parent_path().string());
  // No language file matches this name, so the default English one has to be used.
  host().language = "Klingon";
  LocalisationController::Init();
  Object* object = scene().Find("LocalisationController");
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->Kept());
  // Init only creates the object; the file is read in the step that follows.
  EXPECT_FALSE(LocalisationController::Loaded());
  Step();
  EXPECT_TRUE(LocalisationController::Loaded());
  EXPECT_TRUE(LocalisationController::UsesSpaces());
  EXPECT_EQ(LC::Do("menu.play"), "Play");
}

}  // namespace
}  // namespace tamsel
