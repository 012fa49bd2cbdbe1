#include "platform/host/host.h"

#include "platform/core/error.h"

namespace tamsel {
namespace {
Host* g_host = nullptr;
}

Host::Host() { g_host = this; }
Host::~Host() {
  if (g_host == this) g_host = nullptr;
}

Host& Host::Get() {
  if (!g_host) throw InvalidOperationError("There is no host.");
  return *g_host;
}

bool Host::Exists() { return g_host != nullptr; }

}  // namespace tamsel
