/*
 * Checks the audio content of the built pack instead of the code's logic: the sound variants, the
 * title music and the sounds on buttons. Setup loads the pack named by an environment variable and
 * starts the sound and music controllers from it. The tests then read those controllers or walk
 * the pack's documents directly. A change to the game's data alone can therefore make them fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/pack_assets.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "platform/register_types.h"
#include "services/music/music_controller.h"
#include "services/music/music_playlist.h"
#include "services/register_types.h"
#include "services/sound/sound_controller.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

/// The game's own pack, as the build cooked it, with the services started as at start-up.
class DefaultSounds : public testing::EngineTest {
 protected:
  // The order matters: types, audio system and pack resources have to be there before the two
  // controllers are started from them. Skipping here also skips the test body.
  void SetUp() override {
    const char* path = std::getenv("TAMSEL_PACK");
    if (!path) GTEST_SKIP() << "TAMSEL_PACK names no pack";
    platform::RegisterTypes();
    services::RegisterTypes();
    engine().AddSystem<Audio>(Audio::Output::None);
    std::shared_ptr<const Pack> pack = Pack::FromFile(path);
    assets = std::make_unique<PackAssets>(pack);
    resources = std::make_unique<Resources>(pack);
    SoundController::Init();
    MusicController::Init();
  }
  // The scene quits first, while the pack's assets still exist for its objects; then the members
  // go in the reverse of the order they were made. After a skipped setup both pointers are null
  // and the resets do nothing.
  void TearDown() override {
    scene().Quit();
    resources.reset();
    assets.reset();
  }
  std::unique_ptr<PackAssets> assets;
  std::unique_ptr<Resources> resources;
};

TEST_F(DefaultSounds, EverySoundTheGameNeedsIsThereWithItsVariants) {
  struct Case {
    const char* name;
    size_t variants;
  };
  // The counts are exact, so adding or removing a variant in the pack means changing this table
  // too.
  for (const Case& c :
       {Case{"mouseDown", 3}, Case{"mouseUp", 3}, Case{"mouseEnter", 3}, Case{"summon", 1},
        Case{"hit", 5}, Case{"crit", 3}, Case{"slash0_", 4}, Case{"slash1_", 4}, Case{"stab", 4},
        Case{"shootSmallProjectile", 4}, Case{"shootFireSmall", 3}, Case{"coinsSmall", 3},
        Case{"coinsLarge", 3}, Case{"levelUp", 1}, Case{"die", 4}, Case{"startWave", 1},
        Case{"lose", 1}, Case{"startGame", 1}}) {
    const auto* variants = SoundController::I->Variants(c.name);
    // Ends the test for an unknown name, since the lines below follow the pointer.
    ASSERT_TRUE(variants) << c.name;
    EXPECT_EQ(variants->size(), c.variants) << c.name;
    for (const Ref<AudioSource>& source : *variants) {
      ASSERT_TRUE(source->clip) << c.name;
      EXPECT_GT(source->volume, 0.0f) << c.name;
      EXPECT_LE(source->volume, 1.0f) << c.name;
      // Levelled: no clip comes near full scale, so a crowd of them has room.
      EXPECT_LT(source->clip->Peak(), 0.8f) << source->clip->Name();
      // Effects have to stay short, under two and a half seconds.
      EXPECT_LT(source->clip->Length(), 2.5) << source->clip->Name();
    }
  }
}

TEST_F(DefaultSounds, TheTitleThemePlaysFromTheStart) {
  MusicPlaylist* playing = MusicController::ActivePlaylist();
  ASSERT_TRUE(playing);
  EXPECT_EQ(playing->PlaylistName(), "Title");
  AudioSource* theme = MusicController::I->Current();
  // Checks the source and its clip together, because the lines below use both.
  ASSERT_TRUE(theme && theme->clip);
  EXPECT_TRUE(theme->IsPlaying());
  // The long theme is streamed rather than held whole like a short effect.
  EXPECT_TRUE(theme->clip->Streamed());
  EXPECT_GT(theme->clip->Length(), 30.0);
  EXPECT_LT(theme->clip->Length(), 60.0);
}

// A button that a pointer presses without a sound feels dead: every one, in every template and
// scene, carries the press and release sounds beside it.
TEST_F(DefaultSounds, EveryButtonInTheDataHasItsPressSounds) {
  // Paths are collected first and reported together, so one run names each silent button.
  std::vector<std::string> silent;
  // A std::function held by name, because the lambda has to call itself.
  std::function<void(const Doc&, const std::string&)> walk = [&](const Doc& doc,
                                                                 const std::string& path) {
    // The walk goes down through mappings only; a list or a plain value ends that branch.
    if (!doc.IsMapping()) return;
    if (const Doc* components = doc.Find("components"); components && components->IsSequence()) {
      auto has = [&](const char* tag) {
        return std::any_of(components->items.begin(), components->items.end(),
                           [tag](const Doc& component) { return component.tag == tag; });
      };
      // The sounds must sit in the same components list as the button; on a parent or child they
      // do not count.
      if (has("Button") && !has("ButtonSounds")) silent.push_back(path);
    }
    // In a mapping, items and keys run in parallel, so a key gives the next part of the path, as
    // in "scene name/key".
    for (size_t i = 0; i < doc.items.size(); ++i) walk(doc.items[i], path + "/" + doc.keys[i]);
  };
  const Pack& pack = Resources::Active().GetPack();
  for (const auto& [name, doc] : pack.Templates()) walk(doc, "template " + name);
  for (const auto& [name, doc] : pack.Scenes()) walk(doc, "scene " + name);
  std::string list;
  for (const std::string& path : silent) list += "\n  " + path;
  EXPECT_TRUE(silent.empty()) << "buttons without ButtonSounds:" << list;
}

}  // namespace
}  // namespace tamsel
