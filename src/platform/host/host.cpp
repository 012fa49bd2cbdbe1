/*
 * Keeps a pointer to the current host for engine code to reach, and turns system language codes
 * into English names by a table lookup. Constructing a host registers it, so one must exist before
 * Get is called.
 */
#include "platform/host/host.h"

#include <cctype>

#include "platform/core/error.h"

namespace tamsel {
namespace {

Host* g_host = nullptr;

// Language codes as systems give them, with the English names the game knows them by.
constexpr const char* LanguageNames[][2] = {
    {"en", "English"},   {"de", "German"},     {"fr", "French"},   {"es", "Spanish"},
    {"it", "Italian"},   {"pt", "Portuguese"}, {"nl", "Dutch"},    {"ru", "Russian"},
    {"pl", "Polish"},    {"cs", "Czech"},      {"sv", "Swedish"},  {"da", "Danish"},
    {"nb", "Norwegian"}, {"no", "Norwegian"},  {"fi", "Finnish"},  {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"ja", "Japanese"},   {"ko", "Korean"},   {"zh", "Chinese"},
    {"ar", "Arabic"},    {"hu", "Hungarian"},  {"ro", "Romanian"}, {"el", "Greek"},
};

}  // namespace

std::string LanguageName(std::string_view code) {
  std::string language;
  for (char c : code) {
    // Only the part before the region counts: "pt-BR" stops at the dash and looks up "pt".
    if (c == '-' || c == '_') break;
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const auto& entry : LanguageNames) {
    if (language == entry[0]) return entry[1];
  }
  return {};
}

Host::Host() { g_host = this; }
Host::~Host() {
  // If a second host was built after this one, it stays registered.
  if (g_host == this) g_host = nullptr;
}

Host& Host::Get() {
  if (!g_host) throw InvalidOperationError("There is no host.");
  return *g_host;
}

bool Host::Exists() { return g_host != nullptr; }

}  // namespace tamsel
