/*
 * Runs outside programs, reads and writes whole files, and sets up the folder where rendered files
 * are kept. In a typical render, ContentKey names the result, Scratch gives a folder for
 * intermediate files, WriteBytes puts the input there and RunTool waits for the program that makes
 * the output. Failures throw, except in ReadText, which gives an empty text.
 */
#include "assets/external_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace tamsel::cook {
namespace fs = std::filesystem;

bool ToolExists(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string folders = path;
  size_t start = 0;
  // With "/usr/bin:/bin", `start` is 0, then 9, then 14, which is past the size of 13 and ends the
  // loop. Equality is let through so that an empty last entry is tried too; an empty entry means
  // the current folder.
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    fs::path candidate = fs::path(folders.substr(start, end - start)) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// `arguments` must hold at least the program's name, since argv[0] is what gets started. The
// joined command serves the message only.
void RunTool(const std::vector<std::string>& arguments) {
  std::string command;
  for (const std::string& argument : arguments) command += (command.empty() ? "" : " ") + argument;
  std::vector<char*> argv;
  // The pointers lead into the caller's strings, which stay in place until the child has ended.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // Quiet tools: what they print is noise in the build's log, and a failure says its command.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) {
    throw std::runtime_error("cannot run " + arguments[0] + " (install it with tools/setup)");
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit status and is shown as -1.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("`" + command + "` failed (status " +
                             std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
  }
}

std::string ContentKey(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;  // 64-bit FNV-1a
  // Unsigned, since where char is signed a byte such as 0xE9 would be sign-extended and flip the
  // upper bits of the hash too.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  static const char* digits = "0123456789abcdef";
  std::string key(16, '0');
  // Fills from the right, four bits a digit, so a small hash keeps its leading zeros.
  for (int i = 15; i >= 0; --i, hash >>= 4) key[i] = digits[hash & 15];
  return key;
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // One check covers both steps: a stream that failed to open stays failed through the write.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// `_process` becomes something like ".4321", so a partial file is called KEY.partial.4321.ogg. The
// real extension stays last, where sox looks for the format.
RenderCache::RenderCache(fs::path folder) : _folder(std::move(folder)), _process(".") {
  _process += std::to_string(::getpid());
  fs::create_directories(_folder);
}

// Makes the folder if needed, and gives the same one again for the same key; `Get` relies on that
// to find what to delete.
fs::path RenderCache::Scratch(const std::string& key) const {
  fs::path scratch = _folder / "scratch" / (key + _process);
  fs::create_directories(scratch);
  return scratch;
}

}  // namespace tamsel::cook
