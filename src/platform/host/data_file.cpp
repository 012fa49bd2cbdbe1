#include "platform/host/data_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/error.h"

namespace tamsel {
namespace {

// The browser edition fetches its served data folder here; until it does, a URL fails plainly
// rather than waiting for ever.
void StartUrlRead(const std::shared_ptr<DataFileRead>& read) {
  read->Fail("reading by URL is not available in this edition");
}

}  // namespace

const std::string& DataFileRead::Text() const {
  if (!_done) throw InvalidOperationError(_location + ": the read has not finished");
  if (!_error.empty()) throw std::runtime_error(_location + ": " + _error);
  return _text;
}

void DataFileRead::Succeed(std::string text) {
  _text = std::move(text);
  _done = true;
}

void DataFileRead::Fail(std::string reason) {
  _error = reason.empty() ? "cannot be read" : std::move(reason);
  _done = true;
}

std::string JoinDataPath(const std::string& folder, const std::string& path) {
  if (folder.empty()) return path;
  if (folder.back() == '/') return folder + path;
  return folder + "/" + path;
}

std::shared_ptr<DataFileRead> ReadDataFile(const std::string& location) {
  auto read = std::make_shared<DataFileRead>(location);
  if (location.find("://") != std::string::npos) {
    StartUrlRead(read);
    return read;
  }
  std::ifstream file(location, std::ios::binary);
  if (!file) {
    read->Fail(std::strerror(errno));
    return read;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) {
    read->Fail("cannot be read");
  } else {
    read->Succeed(text.str());
  }
  return read;
}

}  // namespace tamsel
