#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tamsel {

// The kinds of failure that the game's contracts raise. Game code throws them and never catches;
// the engine catches at each call into game code and reports.
struct NotSupportedError : std::runtime_error {
  explicit NotSupportedError(const std::string& what = "Specified method is not supported.")
      : std::runtime_error(what) {}
};
struct InvalidOperationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct ArgumentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct ArgumentMissingError : ArgumentError {
  using ArgumentError::ArgumentError;
};
struct NullReferenceError : std::runtime_error {
  explicit NullReferenceError(
      const std::string& what = "Object reference not set to an instance of an object.")
      : std::runtime_error(what) {}
};
/// A text that should have held a number or a format item did not.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
/// A key that a table does not hold.
struct KeyNotFoundError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
/// A reference to a destroyed scene object or component was used.
struct DeadReferenceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Where reports of caught errors go. The default prints to standard error; tests install a sink
/// that fails the test. Returns the previous sink.
using ErrorSink = std::function<void(std::string_view where, std::string_view message)>;
ErrorSink SetErrorSink(ErrorSink sink);

/// Reports one caught error: the object path or call site, and the message.
void ReportError(std::string_view where, std::string_view message);

/// How many errors have been reported in this process.
int ReportedErrorCount();

/// Runs `body`, and reports instead of letting an exception escape. `where` is built only on
/// failure.
template <class Body, class Where>
bool Guarded(Body&& body, Where&& where) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    ReportError(where(), e.what());
  } catch (...) {
    ReportError(where(), "unknown exception");
  }
  return false;
}

}  // namespace tamsel
