/*
 * Counts reported errors and passes each to one replaceable sink, which writes to stderr until
 * another is set.
 */
#include "platform/core/error.h"

#include <cstdio>

namespace tamsel {
namespace {

int g_reported = 0;

ErrorSink& Sink() {
  static ErrorSink sink = [](std::string_view where, std::string_view message) {
    std::fprintf(stderr, "error: %.*s: %.*s\n", static_cast<int>(where.size()), where.data(),
                 static_cast<int>(message.size()), message.data());
  };
  return sink;
}

}  // namespace

ErrorSink SetErrorSink(ErrorSink sink) {
  ErrorSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

void ReportError(std::string_view where, std::string_view message) {
  ++g_reported;
  // An empty sink silences the output, but the error has already been counted.
  if (Sink()) Sink()(where, message);
}

int ReportedErrorCount() { return g_reported; }

}  // namespace tamsel
