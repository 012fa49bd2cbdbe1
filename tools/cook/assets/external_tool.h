#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel::cook {

/// Whether a program of that name is on the PATH.
bool ToolExists(const std::string& program);

/// Runs a program with its arguments (no shell), with its output discarded. Throws a
/// `std::runtime_error` naming the command and its exit status when it fails or cannot start.
void RunTool(const std::vector<std::string>& arguments);

/// A name for content: the same text always gives the same 16 hex digits.
std::string ContentKey(std::string_view text);

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
/// The whole file as text; a file that cannot be read gives an empty text.
std::string ReadText(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

/// Rendered files kept between cooks, named by a key of what made them, so that cooking again
/// renders only what changed. `Get` gives the file's bytes, running `render(path)` to make it
/// first when it is missing; a render that fails leaves no file behind. Renders of different keys
/// may run at once, and so may two cooks sharing the folder: each renders into files of its own
/// and moves the result into place whole.
class RenderCache {
 public:
  explicit RenderCache(std::filesystem::path folder);
  const std::filesystem::path& Folder() const { return _folder; }

  template <class Render>
  std::vector<uint8_t> Get(const std::string& key, const std::string& extension, Render&& render) {
    std::filesystem::path file = _folder / (key + extension);
    if (!std::filesystem::exists(file)) {
      std::filesystem::path partial = _folder / (key + ".partial" + _process + extension);
      try {
        render(partial);
      } catch (...) {
        std::filesystem::remove(partial);
        throw;
      }
      std::filesystem::rename(partial, file);
      std::filesystem::remove_all(Scratch(key));
      ++_rendered;
    }
    return ReadBytes(file);
  }
  /// A folder for the intermediate files of one render.
  std::filesystem::path Scratch(const std::string& key) const;
  /// How many files were rendered rather than found.
  int Rendered() const { return _rendered; }

 private:
  std::filesystem::path _folder;
  std::string _process;  // this cook's process number, which keeps its partial files apart
  std::atomic<int> _rendered = 0;  // pieces of music render side by side
};

}  // namespace tamsel::cook
