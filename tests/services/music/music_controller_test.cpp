/*
 * Drives the music controller with generated tones and no sound output, and checks which track
 * plays in which frame. Playlists register under their object's name when they become active, and
 * are started by name or by their own autoStart flag. The controller then moves from track to
 * track as frames are stepped. The helpers build playlists with one-letter track names, so that a
 * run of tracks can be compared as a short string.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_bytes.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "services/music/music_controller.h"
#include "services/music/music_playlist.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

/// Frames of a tenth of a second; each track lasts three of them unless it has no clip.
class Music : public testing::EngineTest {
 protected:
  Music() {
    // The audio system is added before the controller is started and before a test creates any
    // audio source.
    engine().AddSystem<Audio>(Audio::Output::None);
    MusicController::Init();
  }

  MusicPlaylist& Playlist(const std::string& name, std::initializer_list<const char*> tracks,
                          bool autoStart = false, bool shuffle = false, Object* parent = nullptr) {
    Object& object = scene().CreateObject(name, parent);
    // Kept inactive until its tracks and flags are in place, because a playlist with autoStart
    // begins as soon as it becomes active.
    object.SetActive(false);
    for (const char* track : tracks) {
      auto& source = scene().CreateObject(track, &object).AddComponent<AudioSource>();
      // A leading dash in the name makes a track without a clip, one that cannot play.
      if (track[0] != '-') source.clip = testing::Tone(0.3);
    }
    auto& playlist = object.AddComponent<MusicPlaylist>();
    playlist.autoStart = autoStart;
    playlist.shuffle = shuffle;
    object.SetActive(true);
    return playlist;
  }
  /// The track playing now, by its object's name; "" for silence.
  std::string Playing() {
    AudioSource* current = MusicController::I->Current();
    return current && current->IsPlaying() ? current->GetObject().GetName() : "";
  }
  /// The first `count` tracks heard from now on, in order.
  std::string Heard(int count) {
    // Polls once a frame and notes a track when the index changes, so a playlist with a single
    // playable track would add nothing after its first letter. The limit of 10 frames a track
    // leaves room over the three that a track lasts, and ends the loop if the music is silent.
    std::string heard = Playing();
    int index = MusicController::I->TrackIndex();
    for (int frame = 0; frame < 10 * count && static_cast<int>(heard.size()) < count; ++frame) {
      Step(1, 0.1f);
      if (MusicController::I->TrackIndex() != index) {
        index = MusicController::I->TrackIndex();
        heard += Playing();
      }
    }
    return heard;
  }
};

TEST_F(Music, TracksPlayInHierarchyOrderWithoutEnd) {
  Playlist("Title", {"a", "b", "c"}, true);
  EXPECT_EQ(Heard(7), "abcabca");
}

TEST_F(Music, ShuffleDrawsAnOrderEachTimeAndKeepsItWhileLooping) {
  // A fixed seed makes the drawn orders the same in every run.
  Random::Seed(3);
  MusicPlaylist& playlist = Playlist("Fight", {"a", "b", "c", "d", "e"}, false, true);
  std::set<std::string> orders;
  for (int i = 0; i < 6; ++i) {
    MusicController::PlayPlaylist("Fight");
    // Ten tracks are two rounds of five, so the halves can be compared.
    std::string heard = Heard(10);
    EXPECT_EQ(heard.substr(0, 5), heard.substr(5)) << "the order stays while it loops";
    orders.insert(heard.substr(0, 5));
  }
  // Six draws may repeat an order by chance, so four different ones are enough.
  EXPECT_GT(orders.size(), 3u);
  EXPECT_EQ(playlist.tracks.size(), 5u) << "the playlist's own order is left alone";
}

TEST_F(Music, TheLastPlaylistToStartByItselfWinsAndAnotherTakesOverAtOnce) {
  Object& holder = scene().CreateObject("DefaultMusic");
  // With the holder inactive neither playlist starts while it is built; activating the holder then
  // starts both in one call, in order.
  holder.SetActive(false);
  Playlist("First", {"a"}, true, false, &holder);
  Playlist("Second", {"b"}, true, false, &holder);
  holder.SetActive(true);
  EXPECT_EQ(MusicController::ActivePlaylist()->PlaylistName(), "Second");
  EXPECT_EQ(Playing(), "b");

  AudioSource* before = MusicController::I->Current();
  MusicController::PlayPlaylist("First");
  EXPECT_FALSE(before->IsPlaying()) << "the old track stops in the same call";
  EXPECT_EQ(Playing(), "a");
  EXPECT_THROW(MusicController::PlayPlaylist("Third"), KeyNotFoundError);
}

TEST_F(Music, DisablingPlaylistsOnlyStopsTheActiveOne) {
  MusicPlaylist& title = Playlist("Title", {"a"}, true);
  MusicPlaylist& other = Playlist("Other", {"b"});
  // Going inactive takes the name out of the controller, but the music belongs to another playlist
  // and plays on.
  other.GetObject().SetActive(false);
  EXPECT_FALSE(MusicController::I->Has("Other"));
  EXPECT_EQ(Playing(), "a");

  title.SetEnabled(false);
  EXPECT_EQ(MusicController::ActivePlaylist(), nullptr);
  EXPECT_EQ(Playing(), "");
  // Half a second is longer than the 0.3 second track, so a routine still running would have
  // started the next one by now.
  Step(5, 0.1f);
  EXPECT_EQ(Playing(), "") << "nothing plays until a playlist is played";
}

TEST_F(Music, ASecondPlaylistOfTheSameNameReplacesTheFirst) {
  MusicPlaylist& first = Playlist("Title", {"a"});
  Playlist("Title", {"b"});
  MusicController::PlayPlaylist("Title");
  EXPECT_EQ(Playing(), "b");
  // Names are removed without checking who holds them, so the first playlist takes the second
  // one's entry away. The second is still active and keeps playing.
  first.SetEnabled(false);
  EXPECT_FALSE(MusicController::I->Has("Title")) << "deregistering either removes the name";
  EXPECT_EQ(Playing(), "b");
}

TEST_F(Music, TracksThatCannotPlayAreSkippedAndAPlaylistOfOnlySuchFallsSilent) {
  Playlist("Mixed", {"-x", "a", "-y", "b"}, true);
  EXPECT_EQ(Heard(4), "abab");

  MusicPlaylist& mute = Playlist("Mute", {"-x", "-y"}, true);
  EXPECT_EQ(Playing(), "");
  Step(5, 0.1f);  // would hang here if the routine retried within the frame
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(MusicController::ActivePlaylist(), &mute) << "it stays the active one, silent";
  // A playlist without tracks can also become the active one.
  Playlist("Empty", {}, true);
  EXPECT_EQ(MusicController::ActivePlaylist()->PlaylistName(), "Empty");
}

}  // namespace
}  // namespace tamsel
