/*
 * Checks how sounds are registered under names, picked among variants and played, on an audio
 * system without output. The test class starts the controller for each test and builds a library
 * object whose children are the sounds; the library component registers them, and the controller
 * then finds them by name. Tests reach the same sources through the library's children, so the
 * order of the names given matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_bytes.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "services/sound/sound_controller.h"
#include "services/sound/sound_library.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

class Sounds : public testing::EngineTest {
 protected:
  Sounds() {
    engine().AddSystem<Audio>(Audio::Output::None);
    SoundController::Init();
  }

  /// A sound object made whole, then placed under `parent`, as a copy of a template would be.
  AudioSource& Sound(Object& parent, const std::string& name) {
    auto& source = scene().CreateObject(name).AddComponent<AudioSource>();
    source.clip = testing::Tone(0.5);
    source.GetObject().SetParent(&parent);
    return source;
  }
  Object& Library(std::initializer_list<const char*> names) {
    Object& object = scene().CreateObject("Library");
    // The children are in place before the component is added, so here the component's arrival
    // registers them; a later Sound() under the same library registers through the change of
    // children.
    for (const char* name : names) Sound(object, name);
    object.AddComponent<SoundLibrary>();
    return object;
  }
  size_t Count(const std::string& name) {
    auto* variants = SoundController::I->Variants(name);
    return variants ? variants->size() : 0;
  }
};

TEST_F(Sounds, NamesDropOneCloneSuffixAndTrailingDigits) {
  Object& holder = scene().CreateObject("holder");
  struct Case {
    const char* object;
    const char* sound;
  };
  // The suffix goes first, then the digits: "hit2(Clone)" becomes "hit2", then "hit". Digits
  // inside a name stay, and "stab (1)" ends in a bracket, so nothing is cut.
  for (const Case& c : {Case{"die", "die"}, Case{"die12", "die"}, Case{"slash0_(Clone)", "slash0_"},
                        Case{"hit2(Clone)", "hit"}, Case{"stab (1)", "stab (1)"},
                        Case{"a(Clone)(Clone)", "a(Clone)"}, Case{"42", ""}}) {
    EXPECT_EQ(SoundController::GetName(Sound(holder, c.object)), c.sound) << c.object;
  }
}

TEST_F(Sounds, PlayPicksEachVariantAboutEquallyAndPlaysItFromTheStart) {
  Random::Seed(7);
  Object& library = Library({"die", "die1", "die2", "hit"});
  ASSERT_EQ(Count("die"), 3u);
  std::map<std::string, int> picks;
  for (int i = 0; i < 600; ++i) {
    AudioSource& picked = SoundController::Get("die");
    ++picks[picked.GetObject().GetName()];
  }
  // 600 draws over three variants average 200 each with a standard deviation of about 11.5, so 45
  // allows nearly four of them.
  for (const char* name : {"die", "die1", "die2"}) {
    EXPECT_NEAR(picks[name], 200, 45) << name;
  }

  AudioSource& hit = *library.Children()[3]->GetComponent<AudioSource>();
  SoundController::Play("hit");
  Step(3, 0.1f);
  // Restarted 0.3 seconds in, the clip still plays 0.4 seconds later, although 0.7 have passed
  // since the first call, and has ended at 0.6.
  SoundController::Play("hit");
  EXPECT_NEAR(hit.GetTime(), 0.0, 1e-6) << "playing again restarts it";
  Step(4, 0.1f);
  EXPECT_TRUE(hit.IsPlaying()) << "a clip of half a second";
  Step(2, 0.1f);
  EXPECT_FALSE(hit.IsPlaying());
}

TEST_F(Sounds, LibraryFollowsItsChildrenButNotTheirActivation) {
  Object& library = Library({"hit", "hit1"});
  Object& added = Sound(library, "hit2").GetObject();
  EXPECT_EQ(Count("hit"), 3u) << "a new child registers at once";

  added.SetParent(nullptr);
  EXPECT_EQ(Count("hit"), 2u) << "one moved away deregisters";

  library.Children()[0]->SetActive(false);
  EXPECT_EQ(Count("hit"), 2u) << "deactivating without a change of children keeps it";
  library.Children()[0]->SetActive(true);

  auto* component = library.GetComponent<SoundLibrary>();
  component->SetEnabled(false);
  EXPECT_EQ(Count("hit"), 0u);
  component->SetEnabled(true);
  EXPECT_EQ(Count("hit"), 2u) << "enabled again, each once";
}

TEST_F(Sounds, UnknownNamesFailAndTheLastVariantTakesItsNameAlong) {
  Object& library = Library({"leak"});
  EXPECT_THROW(SoundController::Play("lake"), KeyNotFoundError);
  // The only variant goes, so the lookup must give null and not an empty list.
  library.Children()[0]->Destroy();
  Step();
  EXPECT_EQ(SoundController::I->Variants("leak"), nullptr);
  EXPECT_THROW(SoundController::Play("leak"), KeyNotFoundError);

  Object& renamed = Library({"coin"});
  // Deregistering goes by the object's present name, and nothing is registered as "gold".
  renamed.Children()[0]->SetName("gold");
  AudioSource& coin = *renamed.Children()[0]->GetComponent<AudioSource>();
  EXPECT_THROW(SoundController::DeregisterSound(coin), KeyNotFoundError);
  // The name matches the registration again before teardown, where a reported error would still
  // fail the test.
  renamed.Children()[0]->SetName("coin");
}

TEST_F(Sounds, ButtonsPlayPressAndRelease) {
  Object& library = Library({"mouseDown", "mouseUp"});
  auto& button = scene().CreateObject("Button").AddComponent<ButtonSounds>();
  PointerEvent event;
  button.PointerDown(event);
  EXPECT_TRUE(library.Children()[0]->GetComponent<AudioSource>()->IsPlaying());
  EXPECT_FALSE(library.Children()[1]->GetComponent<AudioSource>()->IsPlaying());
  button.PointerUp(event);
  EXPECT_TRUE(library.Children()[1]->GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace tamsel
