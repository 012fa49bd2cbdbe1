/*
 * Checks that values set through Preferences come back with their types after a simulated restart,
 * and that damaged files, failed writes and blocked folders cost a warning at most. The fixture
 * points XDG_CONFIG_HOME at a temporary folder, and NextRun installs fresh default storage, so
 * whatever is read after it has come from the file and not from memory. Storage and environment
 * belong to the whole process, so the fixture's destructor puts both back in a set order.
 */
#include "platform/host/preferences.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tamsel {
namespace {

namespace fs = std::filesystem;

// Copies the value at once, because a later setenv or unsetenv may invalidate the pointer getenv
// returned.
std::optional<std::string> EnvOrNone(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// Without a value the variable is removed, so one that was unset before a test is unset again
// after it.
void SetEnv(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

// Reads in binary so that two results can be compared byte for byte. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The unnamed stream dies at the end of the statement, which flushes and closes the file before
  // the caller reads it.
  std::ofstream(path, std::ios::binary) << text;
}

/// Points the configuration folder at a fresh temporary one, and back afterwards.
class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() : _savedConfig(EnvOrNone("XDG_CONFIG_HOME")), _savedHome(EnvOrNone("HOME")) {
    // The process id and the test's name keep the folders apart when several test programs or
    // tests run at once.
    _root = fs::temp_directory_path() /
            ("preferences-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_root);
    fs::create_directories(_root);
    // Must come before NextRun, so that the new storage finds the temporary folder and not the
    // user's own.
    SetEnv("XDG_CONFIG_HOME", _root.string());
    NextRun();
  }
  ~PreferencesTest() override {
    // Memory storage goes in before the variables are restored, so no later write in this process
    // can reach the user's real preferences.
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    SetEnv("XDG_CONFIG_HOME", _savedConfig);
    SetEnv("HOME", _savedHome);
    // The overloads that take an error code do not throw on a file system error; an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    fs::permissions(_root, fs::perms::owner_all, ignored);
    fs::remove_all(_root, ignored);
  }

  /// Forgets what is in memory, as a new run of the game would, and reads the file again.
  void NextRun() { Preferences::UseStorage(DefaultPreferenceStorage()); }
  fs::path File() const { return _root / "tamsel" / "preferences.json"; }
  fs::path Temporary() const { return _root / "tamsel" / "preferences.json.tmp"; }
  const fs::path& Root() const { return _root; }

 private:
  fs::path _root;
  std::optional<std::string> _savedConfig, _savedHome;
};

TEST_F(PreferencesTest, ValuesSurviveTheNextRunWithTheirTypes) {
  struct Text {
    const char* key;
    std::string value;
  };
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  const int ints[] = {0, 1, -1, 2147483647, -2147483647 - 1};
  // 0.1f and 1/3 have no exact short decimal form, so the exact comparison below fails if the file
  // keeps too few digits. 40 and 1e20 are whole numbers that must still come back as floats.
  const float floats[] = {40.0f, 0.1f, -1e-30f, 1e20f, 1.0f / 3.0f};
  // Covers bytes outside ASCII and characters that JSON has to escape. The last "e" is a literal
  // of its own because a hex escape takes in every hex digit that follows it.
  const Text texts[] = {{"empty", ""},
                        {"accents",
                         "Gr\xc3\xb6\xc3\x9f"
                         "e"},
                        {"marks", "a \"b\"\n\\c"}};
  for (size_t i = 0; i < std::size(ints); ++i)
    Preferences::SetInt("i" + std::to_string(i), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i) {
    Preferences::SetFloat("f" + std::to_string(i), floats[i]);
  }
  for (const Text& text : texts) Preferences::SetString(text.key, text.value);

  NextRun();
  for (size_t i = 0; i < std::size(ints); ++i) {
    std::string key = "i" + std::to_string(i);
    // The default of 7 is in neither list, so a value that was lost cannot pass for one that was
    // kept.
    EXPECT_EQ(Preferences::GetInt(key, 7), ints[i]) << key;
    EXPECT_EQ(Preferences::GetFloat(key, 7.0f), 7.0f) << key << " is an int, not a float";
  }
  for (size_t i = 0; i < std::size(floats); ++i) {
    std::string key = "f" + std::to_string(i);
    EXPECT_EQ(Preferences::GetFloat(key, 7.0f), floats[i]) << key;
    EXPECT_EQ(Preferences::GetInt(key, 7), 7) << key << " is a float, not an int";
  }
  for (const Text& text : texts) {
    EXPECT_EQ(Preferences::GetString(text.key, "none"), text.value) << text.key;
    EXPECT_EQ(Preferences::GetInt(text.key, 7), 7) << text.key;
  }
}

TEST_F(PreferencesTest, MissingKeysGiveTheDefaultAndDeletingIsKept) {
  EXPECT_FALSE(Preferences::HasKey("cameraZoom"));
  EXPECT_EQ(Preferences::GetFloat("cameraZoom", 40.0f), 40.0f);
  EXPECT_EQ(Preferences::GetString("name", "guest"), "guest");

  Preferences::SetInt("fpsOn", 1);
  Preferences::SetInt("shadowsOn", 1);
  Preferences::SetFloat("fpsOn", 0.5f);  // a key holds one type: the latest
  Preferences::DeleteKey("shadowsOn");
  Preferences::DeleteKey("neverSet");
  NextRun();
  EXPECT_EQ(Preferences::GetFloat("fpsOn", 0), 0.5f);
  // The float replaced the int under the same key, so asking for an int gives the default, 3.
  EXPECT_EQ(Preferences::GetInt("fpsOn", 3), 3);
  EXPECT_FALSE(Preferences::HasKey("shadowsOn"));
  EXPECT_EQ(Preferences::GetInt("shadowsOn", 0), 0);
}

TEST_F(PreferencesTest, BadFilesReadAsDefaultsAndAreReplacedByTheNextWrite) {
  struct Case {
    const char* name;
    std::string text;
    int uiScale;  // what "uiScale" reads as, with a default of -1
  };
  // A text that does not parse to its end gives nothing: the truncated one holds uiScale 2 but
  // reads as -1. In a sound object, entries of unsupported kinds are skipped one by one and
  // uiScale 2 is kept. The garbage text passes its length, 5, because it starts with a zero byte
  // that would otherwise end it.
  const Case cases[] = {
      {"empty", "", -1},
      {"truncated", "{\"uiScale\": 2, \"cameraZoom\": 4", -1},
      {"garbage", std::string("\x00\xff\xfe{]", 5), -1},
      {"a list", "[1, 2, 3]", -1},
      {"a number", "42", -1},
      {"null", "null", -1},
      {"odd entries skipped", "{\"a\": [1], \"b\": {}, \"c\": true, \"d\": null, \"uiScale\": 2}",
       2},
      {"out of range", "{\"uiScale\": 9999999999}", -1},
  };
  for (const Case& c : cases) {
    WriteFile(File(), c.text);
    NextRun();
    EXPECT_EQ(Preferences::GetInt("uiScale", -1), c.uiScale) << c.name;
    EXPECT_EQ(Preferences::GetFloat("cameraZoom", 40.0f), 40.0f) << c.name;

    // One write has to turn the bad file into a readable one. It also keeps what was read before:
    // uiScale is still 2 in the case with odd entries.
    Preferences::SetInt("hasScanned", 1);
    NextRun();
    EXPECT_EQ(Preferences::GetInt("hasScanned", 0), 1) << c.name;
    EXPECT_EQ(Preferences::GetInt("uiScale", -1), c.uiScale) << c.name;
  }
  fs::remove(File());
  NextRun();
  EXPECT_FALSE(Preferences::HasKey("hasScanned")) << "missing file";
}

TEST_F(PreferencesTest, ALeftoverTemporaryFileIsNeitherReadNorInTheWay) {
  // What a kill in the middle of a write leaves behind.
  WriteFile(File(), "{\"cameraZoom\": 25.0}");
  // Holds another, cut-off zoom, so reading 25 below shows which of the two files was used.
  WriteFile(Temporary(), "{\"cameraZoom\": 9");
  NextRun();
  EXPECT_EQ(Preferences::GetFloat("cameraZoom", 40.0f), 25.0f);

  // This write has to get past the leftover, and no temporary file may remain once it is done.
  Preferences::SetInt("fpsOn", 1);
  EXPECT_FALSE(fs::exists(Temporary()));
  NextRun();
  EXPECT_EQ(Preferences::GetFloat("cameraZoom", 40.0f), 25.0f);
  EXPECT_EQ(Preferences::GetInt("fpsOn", 0), 1);
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileWholeAndWarnsOnce) {
  Preferences::SetInt("fpsOn", 1);
  const std::string before = ReadFile(File());
  // A folder in the file's place stops the write even for a user whom permissions would not stop.
  fs::create_directories(Temporary());  // nothing can be written where the new file goes

  ::testing::internal::CaptureStderr();
  Preferences::SetInt("fpsOn", 0);
  Preferences::SetFloat("cameraZoom", 30.0f);
  Preferences::DeleteKey("fpsOn");
  std::string warnings = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_EQ(Preferences::GetFloat("cameraZoom", 40.0f), 30.0f) << "the game goes on in memory";
  EXPECT_NE(warnings.find("warning:"), std::string::npos) << warnings;
  // The first and last match are at the same place only if the text occurs once; the line before
  // rules out that it is absent. Three failed changes thus share one warning.
  EXPECT_EQ(warnings.find("warning:"), warnings.rfind("warning:")) << warnings;
  // The changes lived in memory alone, so the next run sees the old file's 1 and not the deleted
  // key.
  NextRun();
  EXPECT_EQ(Preferences::GetInt("fpsOn", 0), 1);
}

TEST_F(PreferencesTest, AnUnwritableFolderWarnsOnceAndKeepsValuesInMemory) {
  // A plain file stands where the configuration folder should be, so no folder can be made beneath
  // it.
  WriteFile(Root() / "blocked", "not a folder");
  SetEnv("XDG_CONFIG_HOME", (Root() / "blocked").string());
  NextRun();
  EXPECT_EQ(Preferences::GetInt("uiScale", 0), 0);

  ::testing::internal::CaptureStderr();
  for (int i = 1; i <= 3; ++i) Preferences::SetInt("uiScale", i);
  std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Preferences::GetInt("uiScale", 0), 3);
  EXPECT_NE(warnings.find("blocked"), std::string::npos) << "says where: " << warnings;
  EXPECT_EQ(warnings.find("warning:"), warnings.rfind("warning:")) << warnings;
}

TEST_F(PreferencesTest, TheFileLivesInTheConfigurationFolder) {
  const std::string home = (Root() / "home").string();
  struct Case {
    std::optional<std::string> config;
    std::string path;
  };
  // An absolute XDG_CONFIG_HOME is used as it is. An unset or relative one gives way to .config
  // under HOME.
  const Case cases[] = {
      {Root().string(), Root().string() + "/tamsel/preferences.json"},
      {std::nullopt, home + "/.config/tamsel/preferences.json"},
      {"", home + "/.config/tamsel/preferences.json"},
      {"relative/folder", home + "/.config/tamsel/preferences.json"},
  };
  SetEnv("HOME", home);
  for (const Case& c : cases) {
    SetEnv("XDG_CONFIG_HOME", c.config);
    EXPECT_EQ(PreferencesFilePath(), c.path) << c.config.value_or("unset");
  }

  SetEnv("XDG_CONFIG_HOME", std::nullopt);
  NextRun();
  Preferences::SetString("language", "German");
  EXPECT_TRUE(fs::exists(home + "/.config/tamsel/preferences.json")) << "folders are made";
}

TEST_F(PreferencesTest, TextThatIsNotUtf8DoesNotStopTheWrite) {
  // The byte 0xff cannot occur in UTF-8. The test asks that the key exists and that a later value
  // is saved too, not that the text comes back unchanged.
  Preferences::SetString("name", "bad \xff byte");
  Preferences::SetInt("fpsOn", 1);
  NextRun();
  EXPECT_EQ(Preferences::GetInt("fpsOn", 0), 1);
  EXPECT_TRUE(Preferences::HasKey("name"));
}

}  // namespace
}  // namespace tamsel
