#include "platform/host/preference_storage.h"

#ifndef __EMSCRIPTEN__

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tamsel {
namespace {

std::string Problem(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Makes `folder` and any missing folder above it.
bool MakeFolders(const std::string& folder) {
  struct stat info {};
  if (stat(folder.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  size_t slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash)))
    return false;
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> FilePreferenceStorage::Load() {
  std::ifstream file(_path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string FilePreferenceStorage::Save(const std::string& text) {
  size_t slash = _path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : _path.substr(0, slash);
  if (!MakeFolders(folder)) return Problem("cannot make the folder", folder);

  // Only a whole, flushed file is renamed over the old one, so a kill at any point leaves the
  // old file or the new one, never a part. A leftover temporary file is simply overwritten.
  std::string temporary = _path + ".tmp";
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Problem("cannot write", temporary);
  bool written = WriteAll(fd, text) && fsync(fd) == 0;
  std::string problem = written ? "" : Problem("cannot write", temporary);
  if (close(fd) != 0 && problem.empty()) problem = Problem("cannot write", temporary);
  if (problem.empty() && rename(temporary.c_str(), _path.c_str()) != 0) {
    problem = Problem("cannot replace", _path);
  }
  if (!problem.empty()) {
    unlink(temporary.c_str());
    return problem;
  }
  // Make the rename itself durable; a failure here loses at most this one change.
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return {};
}

std::string PreferencesFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (config && config[0] == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
      const passwd* user = getpwuid(getuid());
      home = user ? user->pw_dir : nullptr;
    }
    if (!home || !home[0]) return {};
    base = std::string(home) + "/.config";
  }
  return base + "/tamsel/preferences.json";
}

std::unique_ptr<PreferenceStorage> DefaultPreferenceStorage() {
  std::string path = PreferencesFilePath();
  if (path.empty()) return std::make_unique<MemoryPreferenceStorage>();
  return std::make_unique<FilePreferenceStorage>(path);
}

}  // namespace tamsel

#else

#include <emscripten.h>

#include <cstdlib>

namespace tamsel {
namespace {

// The page's storage may be blocked (private windows, strict settings): then reading finds
// nothing and writing says why, and the game plays on with its defaults.
EM_JS(char*, StoredPreferences, (const char* key), {
  try {
    var text = window.localStorage.getItem(UTF8ToString(key));
    if (text == null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, StorePreferences, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});

constexpr const char* StorageKey = "tamsel.preferences";

class PageStorage final : public PreferenceStorage {
 public:
  std::optional<std::string> Load() override {
    char* text = StoredPreferences(StorageKey);
    if (!text) return std::nullopt;
    std::string result = text;
    std::free(text);
    return result;
  }
  std::string Save(const std::string& text) override {
    if (StorePreferences(StorageKey, text.c_str())) return {};
    return "the page's storage is not available";
  }
};

}  // namespace

std::unique_ptr<PreferenceStorage> DefaultPreferenceStorage() {
  return std::make_unique<PageStorage>();
}

}  // namespace tamsel

#endif
