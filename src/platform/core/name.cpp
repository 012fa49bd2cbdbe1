/*
 * Interns texts in one process-wide table, where a Name's id is the index of its text.
 */
#include "platform/core/name.h"

#include <deque>
#include <unordered_map>

namespace tamsel {
namespace {

struct NameTable {
  std::deque<std::string> texts{std::string()};  // a deque keeps references stable as it grows
  std::unordered_map<std::string_view, uint32_t> ids{{std::string_view(), 0}};
};

// Built on first use, so Names constructed during static initialisation find it ready.
NameTable& TheNameTable() {
  static NameTable table;
  return table;
}

}  // namespace

Name::Name(std::string_view text) {
  if (text.empty()) return;
  NameTable& table = TheNameTable();
  auto found = table.ids.find(text);
  if (found != table.ids.end()) {
    _id = found->second;
    return;
  }
  _id = static_cast<uint32_t>(table.texts.size());
  // The map's key must view the stored copy, because the caller's text may not outlive this call.
  const std::string& stored = table.texts.emplace_back(text);
  table.ids.emplace(stored, _id);
}

const std::string& Name::Str() const { return TheNameTable().texts[_id]; }

}  // namespace tamsel
