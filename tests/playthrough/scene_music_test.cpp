// The music follows the scenes: the title theme on the title screen, the run's own pieces during
// a run, and the theme again when the run is left.

#include <memory>
#include <string>
#include <vector>

#include "game/controller/tamsel_game_controller.h"
#include "interface/settings/settings.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/scene/scene.h"
#include "services/music/music_controller.h"
#include "services/music/music_playlist.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
namespace {

class SceneMusic : public GameTest {
 protected:
  SceneMusic() : GameTest(true) {
    host().screenSize = Vec2(1280, 720);
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::Init();
  }

  void Load(const char* name) {
    Scene::Active().Load(name);
    Step(3);
  }
  static std::string Playing() {
    MusicPlaylist* playlist = MusicController::ActivePlaylist();
    return playlist ? playlist->PlaylistName() : "(nothing)";
  }
  static std::string Track() {
    AudioSource* track = MusicController::I->Current();
    if (!track || !track->clip || !track->IsPlaying()) return "(silence)";
    return track->clip->Name();
  }
};

TEST_F(SceneMusic, TheTitleThemeFramesARunOfItsOwnPieces) {
  Load(TamselGameController::MenuSceneName);
  EXPECT_EQ(Playing(), "TitleMusic");
  EXPECT_EQ(Track(), "music/title");

  Load(TamselGameController::GameSceneName);
  EXPECT_EQ(Playing(), "RunMusic");
  const std::vector<Ref<AudioSource>>& tracks = MusicController::I->Tracks();
  EXPECT_GE(tracks.size(), 3u);
  for (const Ref<AudioSource>& track : tracks) {
    ASSERT_TRUE(track->clip);
    EXPECT_NE(track->clip->Name(), "music/title");
    EXPECT_TRUE(track->clip->Streamed()) << track->clip->Name();
    EXPECT_GE(track->clip->Length(), 60.0) << track->clip->Name();
  }
  EXPECT_NE(Track(), "(silence)");

  // Playing again starts a fresh run and its music; leaving brings the theme back.
  Load(TamselGameController::GameSceneName);
  EXPECT_EQ(Playing(), "RunMusic");
  EXPECT_NE(Track(), "(silence)");
  Load(TamselGameController::MenuSceneName);
  EXPECT_EQ(Playing(), "TitleMusic");
  EXPECT_EQ(Track(), "music/title");
}

}  // namespace
}  // namespace tamsel::testing
