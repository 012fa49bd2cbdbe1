#pragma once

#include <memory>
#include <string>

namespace tamsel {

/// A read of one text file from the program's read-only data folder (`Host::DataFolder`). A file
/// on disk is read at once; a location that is a URL (a browser whose data folder is served) is
/// fetched in the background and is done on a later frame, so a caller polls `Done` once a frame.
class DataFileRead {
 public:
  explicit DataFileRead(std::string location) : _location(std::move(location)) {}

  const std::string& Location() const { return _location; }
  bool Done() const { return _done; }
  bool Failed() const { return _done && !_error.empty(); }
  /// The whole file; throws, naming the location and the reason, when the read failed or is not
  /// done yet.
  const std::string& Text() const;

  // What a reader calls when the read ends, once.
  void Succeed(std::string text);
  void Fail(std::string reason);

 private:
  std::string _location;
  std::string _text;
  std::string _error;
  bool _done = false;
};

/// `folder` and `path` joined by one slash; `path` alone when `folder` is empty.
std::string JoinDataPath(const std::string& folder, const std::string& path);

/// Starts reading `location`: a file path, or a URL when it holds "://".
std::shared_ptr<DataFileRead> ReadDataFile(const std::string& location);

}  // namespace tamsel
