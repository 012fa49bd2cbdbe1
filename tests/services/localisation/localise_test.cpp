/*
 * Checks the two components that put a translated text into the Text beside them. Localise waits
 * for the controller's onLoaded raise, while LocaliseText waits for Ready and can also fill in two
 * arguments; both can be told to skip the wait. A label starts with a placeholder, is built before
 * or after the controller's load, and is read again after a step. Once a component has shown its
 * text it removes itself, so its presence tells whether it is still waiting or has failed.
 */
#include "services/localisation/localise.h"

#include <gtest/gtest.h>

#include "platform/core/shared.h"
#include "platform/ui/text.h"
#include "services/localisation/localisation_fixture.h"

namespace tamsel {
namespace {

// Stands in for a dynamic value: the evaluator installed below reads it as `shown`.
struct FakeDynamic final : Shared {
  explicit FakeDynamic(float shown) : shown(shown) {}
  float shown;
};

class Labels : public testing::LocalisationTest {
 protected:
  Labels() {
    Write("english.json", R"({"usesSpaces": true, "items": [
        {"key": "play", "value": "Play"}, {"key": "dmg", "value": "{0:V1} damage"},
        {"key": "pair", "value": "{0:f} of {1:f}"}]})");
  }
  // The evaluator is static, so it is cleared here to keep one test's lambda from reaching the
  // next.
  ~Labels() override { LocaliseText::SetArgumentEvaluator(nullptr); }

  // Takes no step, so the test decides whether a label is made before or after the load.
  void StartController() {
    Controller([](LocalisationController& c) { c.defaultLocalisationPath = "english.json"; });
  }

  template <class T, class Set>
  Ref<Text> Label(Set&& set) {
    Object& object = scene().CreateObject("label");
    // A placeholder that is in no translation: if it is still there, nothing filled the label.
    object.AddComponent<Text>().text = "editor";
    // The fields are set before EndBuild, so the component's hooks already see the key and flags
    // when they run.
    scene().BeginBuild();
    set(object.AddComponent<T>());
    scene().EndBuild();
    // Hands back the Text, not the localising component, because that one may be gone a frame
    // later.
    return Ref<Text>(object.GetComponent<Text>());
  }
};

TEST_F(Labels, LocaliseWaitsForTheOneRaiseUnlessToldNotTo) {
  struct Case {
    bool beforeLoad, skip;
    const char* shown;
    size_t reports;
  };
  // A label made after the load has missed the raise and keeps its placeholder. Skipping the wait
  // cures that, but skipping before the load looks up a key that is not there yet and yields one
  // report.
  for (const Case c : {Case{true, false, "Play", 0}, Case{false, false, "editor", 0},
                       Case{false, true, "Play", 0}, Case{true, true, "editor", 1}}) {
    StartController();
    if (!c.beforeLoad) Step();
    Ref<Text> label = Label<Localise>([&](Localise& l) {
      l.key = "play";
      l.skipAwaitLocalisation = c.skip;
    });
    Step();
    EXPECT_EQ(label->text, c.shown) << c.beforeLoad << c.skip;
    EXPECT_EQ(TakeReports().size(), c.reports) << c.beforeLoad << c.skip;
    // Shown or not, one that heard the raise or skipped it is gone; one still waiting is not.
    bool waiting = !c.beforeLoad && !c.skip;
    // A component whose lookup failed stays too, hence the test on reports.
    EXPECT_EQ(label->GetComponent<Localise>() != nullptr, waiting || c.reports > 0);
    // Walks a copy of the roots, so that destroying them cannot disturb the loop. The controller
    // goes as well, and the next case starts unloaded.
    for (Object* root : std::vector<Object*>(scene().Roots())) root->Destroy();
    Step();
  }
}

TEST_F(Labels, ALocaliseDisabledBeforeTheLoadNoLongerHearsIt) {
  StartController();
  Ref<Text> label = Label<Localise>([](Localise& l) { l.key = "play"; });
  label->GetComponent<Localise>()->SetEnabled(false);
  Step();
  EXPECT_EQ(label->text, "editor");
  // Disabling removes the subscription itself; the handler is not merely ignored when the raise
  // comes.
  EXPECT_EQ(LocalisationController::onLoaded.Count(), 0u);
}

TEST_F(Labels, LocaliseTextShowsOnReadyOrAtOnceAfterIt) {
  StartController();
  Ref<Text> early = Label<LocaliseText>([](LocaliseText& l) { l.key = "play"; });
  Step();
  EXPECT_EQ(early->text, "Play");
  Ref<Text> late = Label<LocaliseText>([](LocaliseText& l) { l.key = "play"; });
  // Even with Ready already true the text changes in the next step, not while the label is being
  // built.
  EXPECT_EQ(late->text, "editor");
  Step();
  EXPECT_EQ(late->text, "Play");
  Step();
  EXPECT_EQ(early->GetComponent<LocaliseText>(), nullptr);
  EXPECT_EQ(late->GetComponent<LocaliseText>(), nullptr);
}

TEST_F(Labels, LocaliseTextFillsItsArguments) {
  // The evaluator gets both arguments by reference and overwrites a dynamic one with its plain
  // value before formatting.
  LocaliseText::SetArgumentEvaluator([](Object&, Any& arg1, Any& arg2) {
    for (Any* arg : {&arg1, &arg2}) {
      if (arg->Is<std::shared_ptr<FakeDynamic>>())
        *arg = arg->As<std::shared_ptr<FakeDynamic>>()->shown;
    }
  });
  struct Case {
    const char* key;
    Any arg1, arg2;
    const char* shown;
  };
  // Arguments follow the number codes: 7.9 through f rounds down to 7, and the text "1.5" is read
  // as a number and gains a plus sign through V1.
  const Case cases[] = {
      {"dmg", 2.25f, Any(), "+2.3 damage"},
      {"pair", 3, 7.9f, "3 of 7"},
      {"dmg", Any(), 5, "{0:V1} damage"},  // a second argument alone is ignored
      {"dmg", std::make_shared<FakeDynamic>(-4.0f), Any(), "-4 damage"},
      {"pair", 1, std::make_shared<FakeDynamic>(2.5f), "1 of 2"},
      {"dmg", std::string("1.5"), Any(), "+1.5 damage"},
  };
  StartController();
  Step();
  for (const Case& c : cases) {
    Ref<Text> label = Label<LocaliseText>([&](LocaliseText& l) {
      l.key = c.key;
      l.arg1 = c.arg1;
      l.arg2 = c.arg2;
      l.skipAwaitLocalisation = true;
    });
    Step();
    EXPECT_EQ(label->text, c.shown);
  }
  LocaliseText::SetArgumentEvaluator(nullptr);
  Ref<Text> label = Label<LocaliseText>([](LocaliseText& l) {
    l.key = "dmg";
    l.arg1 = std::make_shared<FakeDynamic>(1.0f);
  });
  Step();
  EXPECT_EQ(TakeReports().size(), 1u);  // a dynamic value needs the framework's evaluator
  EXPECT_EQ(label->text, "editor");
}

}  // namespace
}  // namespace tamsel
