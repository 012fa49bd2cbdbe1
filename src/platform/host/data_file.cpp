/*
 * Reads whole text files into a `DataFileRead`, which ends in either text or a reason for failure.
 * `ReadDataFile` finishes disk reads before it returns, while a URL goes to `StartUrlRead`, which
 * in the browser completes later through `FetchEnded`. Failures are recorded in the read and
 * surface as exceptions once `Text` is called.
 */
#include "platform/host/data_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/error.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include "platform/host/web/web_host.h"
#endif

namespace tamsel {
namespace {

#ifdef __EMSCRIPTEN__
// The browser fetches in the background; the read is kept alive by the fetch until it ends.
void FetchEnded(emscripten_fetch_t* fetch) {
  // `userData` is the heap-held shared pointer made in `StartUrlRead`. Success and error both end
  // here, so this is where it is deleted.
  auto* read = static_cast<std::shared_ptr<DataFileRead>*>(fetch->userData);
  if (fetch->status >= 200 && fetch->status < 300) {
    (*read)->Succeed(std::string(fetch->data, static_cast<size_t>(fetch->numBytes)));
  } else {
    std::string reason = fetch->status == 0
                             ? std::string("no answer from the server")
                             : "the server answered " + std::to_string(fetch->status);
    ShowPageProblem("Could not load " + (*read)->Location() + ": " + reason + ".");
    (*read)->Fail(reason);
  }
  // Closing releases the downloaded bytes, so it must follow the copy into the string above.
  emscripten_fetch_close(fetch);
  delete read;
}

void StartUrlRead(const std::shared_ptr<DataFileRead>& read) {
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "GET");
  // Without this flag the body would not be in `fetch->data` when the fetch succeeds.
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.onsuccess = FetchEnded;
  attributes.onerror = FetchEnded;
  attributes.userData = new std::shared_ptr<DataFileRead>(read);
  emscripten_fetch(&attributes, read->Location().c_str());
}
#else
// Only the browser edition is served its data folder; elsewhere a URL fails plainly rather than
// waiting for ever.
void StartUrlRead(const std::shared_ptr<DataFileRead>& read) {
  read->Fail("reading by URL is not available in this edition");
}
#endif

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
  // An empty `_error` is what marks success, so a failure without a reason is given one.
  _error = reason.empty() ? "cannot be read" : std::move(reason);
  _done = true;
}

std::string JoinDataPath(const std::string& folder, const std::string& path) {
  // "data" and "a.txt" give "data/a.txt", as do "data/" and "a.txt".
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
  // Tests the file and not `text`: an empty file sets the fail bit on `text`, yet counts as a
  // successful read of an empty string.
  if (file.bad()) {
    read->Fail("cannot be read");
  } else {
    read->Succeed(text.str());
  }
  return read;
}

}  // namespace tamsel
