/*
 * Cooks small data folders into packs and reads icons, sounds, music, fonts and credits back by
 * name. A test writes its files with Write, and CookFolder lists the assets, cooks the data,
 * renders what is needed and passes the pack through its bytes. A PackAssets made from that pack
 * then has to stay alive while Sprites, AudioClips and Fonts are asked for names. Faults gather in
 * `errors` and counts in `figures`, both from the latest cook.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "assets/audio_recipes.h"
#include "assets/cooked_assets.h"
#include "assets/external_tool.h"
#include "assets/icon_atlas.h"
#include "cook.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/pack_assets.h"
#include "platform/core/error.h"
#include "platform/data/type.h"
#include "platform/register_types.h"
#include "platform/render/textures.h"
#include "support/engine_fixture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace tamsel {
namespace {
namespace fs = std::filesystem;

/// Names icons the way game data will.
struct IconUser : Component {
  // One single reference and one list, so that names are gathered from both kinds of field.
  AssetRef<Sprite> icon;
  std::vector<AssetRef<Sprite>> more;
  static void Describe(Type<IconUser>& type) {
    type.Field("icon", &IconUser::icon).Field("more", &IconUser::more);
  }
};

const fs::path Root = fs::path(TAMSEL_TESTS_DIR).parent_path();
const fs::path IconSet = Root / "node_modules/@iconify-json/game-icons/icons.json";

/// A small data folder of its own in a fresh temporary folder, cooked with a cache that each
/// test keeps or drops; the tools are skipped for when they are missing.
class CookedAssetsTest : public testing::EngineTest {
 protected:
  CookedAssetsTest() {
    platform::RegisterTypes();
    RegisterType<IconUser>();
    // The test's name keeps tests apart. A folder left by an earlier run is removed first, because
    // its cache would spoil the counts of rendered assets.
    folder = fs::temp_directory_path() /
             ("tamsel-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  ~CookedAssetsTest() override { fs::remove_all(folder); }

  void Need(std::initializer_list<const char*> tools) {
    for (const char* tool : tools) {
      if (!cook::ToolExists(tool)) GTEST_SKIP() << tool << " is not installed";
    }
  }
  void Write(const std::string& path, const std::string& text) {
    // The path may name a subfolder that does not exist yet. Writing a path again replaces the
    // file, which is how a test changes a recipe.
    fs::create_directories((folder / "data" / path).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a cook reads it.
    std::ofstream(folder / "data" / path) << text;
  }
  cook::AssetOptions Options() {
    cook::AssetOptions options;
    options.data = folder / "data";
    options.iconSet = withIconSet ? IconSet : fs::path();
    // The cache lies beside the data folder and not in it, so it is never read as data. It lasts
    // from one CookFolder to the next within a test.
    options.cache = folder / "cache";
    options.iconSize = 32;
    return options;
  }
  /// Cooks the folder as the build does; the pack goes through its bytes like the game's.
  std::shared_ptr<const Pack> CookFolder() {
    // The assets are listed before the data is cooked, so a name in the data can be checked
    // against them. The cook then reports in `result.used` which names the data holds, and
    // CookInto works from that.
    cook::CookedAssets assets(Options());
    cook::CookInput input = cook::ReadDataFolder(folder / "data");
    errors.clear();
    assets.ListInto(input.assets, errors);
    cook::CookResult result = cook::Cook(input);
    errors.insert(errors.end(), result.errors.begin(), result.errors.end());
    // Faults in the listing or the data end here with null, and `figures` keeps its earlier
    // values. Faults met later by CookInto are added to `errors` while a pack is still returned.
    if (!errors.empty()) return nullptr;
    figures = assets.CookInto(*result.pack, result.used, errors);
    return Pack::FromBytes(result.pack->ToBytes());
  }

  fs::path folder;
  bool withIconSet = false;  // reading its four thousand icons takes a while
  std::vector<std::string> errors;
  cook::AssetFigures figures;
};

// Twice as wide as high and not white, so both the kept aspect and the whitening of the atlas can
// be seen.
const char* const Ring =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
    "<rect x='0' y='0' width='20' height='10' fill='#c04020'/></svg>";

TEST_F(CookedAssetsTest, PacksOnlyTheIconsThatDataNamesAndFindsThemByName) {
  Need({"rsvg-convert"});
  if (!fs::exists(IconSet)) GTEST_SKIP() << "the icon set is not installed (npm ci)";
  withIconSet = true;
  Write("icons/banner.svg", Ring);
  // The swords are named twice but packed once, which makes three icons, listed in the order they
  // are first named.
  Write("templates/panel.yaml",
        "components: [!IconUser {icon: icons/crossed-swords, more: [icons/banner, "
        "icons/crossed-swords, icons/heart-plus]}]\n");
  std::shared_ptr<const Pack> pack = CookFolder();
  ASSERT_TRUE(pack) << ::testing::PrintToString(errors);
  EXPECT_EQ(figures.icons, 3);
  EXPECT_EQ(pack->Assets().Names(AssetNames::SpriteKind)->Items(),
            (std::vector<std::string>{"icons/crossed-swords", "icons/banner", "icons/heart-plus"}));

  PackAssets assets(pack);
  const Sprite& swords = Sprites::Get("icons/crossed-swords");
  const Sprite& banner = Sprites::Get("icons/banner");
  EXPECT_NE(swords.texture, 0u);
  EXPECT_EQ(swords.texture, banner.texture) << "one atlas";
  EXPECT_EQ(swords.size, Vec2(32, 32));
  // The icon size of 32 sets the height; 20 by 10 then becomes 64 by 32.
  EXPECT_EQ(banner.size, Vec2(64, 32)) << "our own SVG keeps its aspect";
  int width = Textures::Width(swords.texture), height = Textures::Height(swords.texture);
  for (const Sprite* sprite : {&swords, &banner}) {
    // The uv holds left, top, right and bottom as fractions of the atlas, so its extent times the
    // atlas size gives the pixels of the sprite.
    EXPECT_FLOAT_EQ((sprite->uv.z - sprite->uv.x) * width, sprite->size.x);
    EXPECT_FLOAT_EQ((sprite->uv.w - sprite->uv.y) * height, sprite->size.y);
  }
  // Two rectangles are apart when one ends before the other begins on at least one axis.
  bool apart = swords.uv.z <= banner.uv.x || banner.uv.z <= swords.uv.x ||
               swords.uv.w <= banner.uv.y || banner.uv.w <= swords.uv.y;
  EXPECT_TRUE(apart) << "icons do not overlap in the atlas";
  EXPECT_THROW(Sprites::Get("icons/skull"), KeyNotFoundError) << "in the set, but not named";
}

TEST_F(CookedAssetsTest, AtlasIsWhiteWithTheShapesInItsAlphaAndComesFromTheCacheAgain) {
  Need({"rsvg-convert"});
  Write("icons/banner.svg", Ring);
  Write("icons/dot.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
        "<circle cx='5' cy='5' r='2' fill='black'/></svg>");
  // Works on the atlas directly, without CookFolder, so the test holds the cache and can read its
  // count. The icon set's path does not exist, so both icons come from the test's own SVG files.
  cook::RenderCache cache(folder / "cache");
  cook::IconSources sources(folder / "missing.json", folder / "data/icons");
  cook::IconAtlas atlas = cook::BuildIconAtlas(sources, {"icons/banner", "icons/dot"}, 32, cache);
  ASSERT_EQ(atlas.rects.size(), 2u);
  int width = 0, height = 0, channels = 0;
  // The 4 asks for RGBA whatever the PNG holds, so the offsets below can count on four bytes a
  // pixel.
  stbi_uc* pixels = stbi_load_from_memory(atlas.png.data(), static_cast<int>(atlas.png.size()),
                                          &width, &height, &channels, 4);
  ASSERT_TRUE(pixels);
  auto at = [&](const cook::AtlasRect& rect, int x, int y) {
    // Row times width plus column, times four bytes; index 3 of the result is the alpha.
    return pixels + ((rect.y + y) * width + rect.x + x) * 4;
  };
  bool white = true;
  // Covers the whole atlas, the transparent pixels between the shapes too.
  for (int i = 0; i < width * height; ++i) {
    white = white && pixels[i * 4] == 255 && pixels[i * 4 + 1] == 255 && pixels[i * 4 + 2] == 255;
  }
  EXPECT_TRUE(white) << "the interface tints icons by kind";
  const cook::AtlasRect &banner = atlas.rects[0], &dot = atlas.rects[1];
  EXPECT_EQ(banner.width, 64);
  EXPECT_EQ(at(banner, 32, 16)[3], 255);
  // The dot is scaled by 3.2, to a radius of 6.4 around (16, 16). The point (2, 2) lies almost 20
  // pixels from there, well outside.
  EXPECT_EQ(at(dot, 16, 16)[3], 255) << "the dot's middle";
  EXPECT_EQ(at(dot, 2, 2)[3], 0) << "around the dot";
  stbi_image_free(pixels);

  EXPECT_EQ(cache.Rendered(), 2);
  // A different set of icons makes a different atlas, yet the dot itself was rendered before and
  // is taken from the cache.
  cook::BuildIconAtlas(sources, {"icons/dot"}, 32, cache);
  EXPECT_EQ(cache.Rendered(), 2) << "the second time comes from the cache";
}

TEST_F(CookedAssetsTest, ANameThatIsNeitherInTheSetNorOursFailsWithItsPlace) {
  Write("templates/panel.yaml", "components:\n  - !IconUser {icon: icons/no-such-icon}\n");
  CookFolder();
  ASSERT_FALSE(errors.empty());
  // The last error is looked at because faults of the listing, if there are any, come before those
  // of the data.
  EXPECT_NE(errors.back().find("panel.yaml:2"), std::string::npos) << errors.back();
  EXPECT_NE(errors.back().find("icons/no-such-icon"), std::string::npos) << errors.back();
}

float PeakOf(const AudioClip& clip) {
  float peak = 0;
  // Dividing by 32768 maps the lowest sample to exactly -1. A clip without samples has peak 0.
  for (int16_t sample : clip.Samples()) peak = std::max(peak, std::abs(sample / 32768.0f));
  return peak;
}

TEST_F(CookedAssetsTest, SoundRecipesGiveLevelledVariantsAndRenderOnlyWhatChanged) {
  Need({"sox"});
  // Two variants make two sounds: the plain one keeps the name, and the second, at double speed,
  // becomes "blip1" and lasts 0.1 instead of 0.2 seconds.
  Write("sounds/blip.yaml",
        "layers:\n  - synth 0.2 sine 440 fade q 0.01 0.2 0.1\n"
        "  - synth 0.1 whitenoise gain -12\n"
        "variants: ['', speed 2]\n");
  Write("sounds/soft.yaml", "layers: [synth 0.1 sine 880]\npeak: -12\n");
  std::shared_ptr<const Pack> pack = CookFolder();
  ASSERT_TRUE(pack) << ::testing::PrintToString(errors);
  EXPECT_EQ(figures.sounds, 3);
  EXPECT_EQ(figures.rendered, 3);
  PackAssets assets(pack);
  struct Case {
    const char* name;
    double seconds;
    float peak;
  };
  // The peaks are decibels turned into amplitude: 10^(-12 / 20) = 0.251 for the recipe that asks
  // for -12, and 0.708, about -3 dB, for the one that names no peak.
  for (const Case& c : {Case{"sounds/blip", 0.2, 0.708f}, Case{"sounds/blip1", 0.1, 0.708f},
                        Case{"sounds/soft", 0.1, 0.251f}}) {
    const AudioClip& clip = *AudioClips::Get(c.name);
    EXPECT_EQ(clip.Channels(), 1) << c.name;
    EXPECT_NEAR(clip.Length(), c.seconds, 0.01) << c.name;
    EXPECT_NEAR(PeakOf(clip), c.peak, 0.08f) << c.name;  // within 1 dB after encoding
  }

  // Only the pitch of this recipe changes; the two variants of the other one come from the cache.
  Write("sounds/soft.yaml", "layers: [synth 0.1 sine 660]\npeak: -12\n");
  ASSERT_TRUE(CookFolder());
  EXPECT_EQ(figures.rendered, 1) << "only the changed recipe is rendered again";
}

TEST_F(CookedAssetsTest, FaultsOfARecipeSayWhere) {
  Need({"sox"});
  // The unknown field is found while reading the file, so the error can give its line. The wave in
  // the next recipe is part of the text of a layer, and its error names only the file.
  Write("sounds/a.yaml", "layers: [synth 0.1 sine 440]\nvolume: 2\n");
  Write("sounds/b.yaml", "layers: [synth 0.1 no-such-wave 440]\n");
  CookFolder();
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0].rfind("data/sounds/a.yaml:2: ", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("data/sounds/b.yaml: ", 0), 0u) << errors[1];
}

TEST_F(CookedAssetsTest, MusicIsRenderedFromAbcAndBroughtUpToItsPeak) {
  Need({"abc2midi", "fluidsynth", "sox"});
  if (cook::FindSoundfont().empty()) GTEST_SKIP() << "no soundfont is installed";
  // Two voices of two bars: eight beats at 120 a minute last 4 seconds, and the last notes may
  // ring on after that.
  Write("music/tune.abc",
        "X:1\nT:Tune\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\nC E G c | c4 |]\nV:2\nC,4 | C,4 |]\n");
  std::shared_ptr<const Pack> pack = CookFolder();
  ASSERT_TRUE(pack) << ::testing::PrintToString(errors);
  PackAssets assets(pack);
  std::shared_ptr<const AudioClip> clip =
      AudioClip::Load("tune", *pack->FindBytes("music/tune"), AudioClip::Decode::Whole);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_GT(clip->Length(), 4.0 - 0.1) << "two bars of four beats at 120";
  EXPECT_LT(clip->Length(), 9.0) << "the silent tail is trimmed";
  EXPECT_NEAR(PeakOf(*clip), 0.708f, 0.05f);
}

TEST_F(CookedAssetsTest, FontsAndCreditsComeByName) {
  Write("CREDITS", "Icons: someone, CC BY 3.0\n");
  std::shared_ptr<const Pack> pack = CookFolder();
  if (!pack && figures.fonts == 0 && !errors.empty()) {
    GTEST_SKIP() << "the font packages are not installed: " << errors.front();
  }
  ASSERT_TRUE(pack) << ::testing::PrintToString(errors);
  PackAssets assets(pack);
  for (const char* name : {"fonts/cabin", "fonts/cabin-bold", "fonts/vollkorn"}) {
    // A rough lower bound that shows the font has real glyph widths, without tying the test to
    // exact metrics.
    EXPECT_GT(Fonts::Get(name)->Advance('A', 20), 5.0f) << name;
  }
  // Comparing addresses shows that both calls return the same font object.
  EXPECT_EQ(&Fonts::Get("fonts/cabin"), &Fonts::Get("fonts/cabin")) << "made once";
  EXPECT_THROW(Fonts::Get("fonts/comic"), KeyNotFoundError);
  EXPECT_THROW(AudioClips::Get("sounds/none"), KeyNotFoundError);
  // The text has to come back unchanged, with its line end.
  EXPECT_EQ(assets.Credits(), "Icons: someone, CC BY 3.0\n");
}

}  // namespace
}  // namespace tamsel
