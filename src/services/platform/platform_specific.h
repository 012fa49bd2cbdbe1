#pragma once

#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// Keeps its object only on the platforms its flags name (or, inverted, only elsewhere), then
/// removes itself. Acts once, the first time it is enabled.
class PlatformSpecific final : public Component {
 public:
  bool windows = false;
  bool mac = false;
  bool linux = false;
  bool phone = false;
  bool web = false;
  bool invert = false;
  bool enableChildren = false;

  void Enabled() override { Do(); }
  void Do();
  bool ShouldEnable() const;

  static void Describe(Type<PlatformSpecific>& type) {
    type.Field("windows", &PlatformSpecific::windows)
        .Field("mac", &PlatformSpecific::mac)
        .Field("linux", &PlatformSpecific::linux)
        .Field("phone", &PlatformSpecific::phone)
        .Field("web", &PlatformSpecific::web)
        .Field("invert", &PlatformSpecific::invert)
        .Field("enableChildren", &PlatformSpecific::enableChildren);
  }
};

/// Small helpers on names and lists.
struct Helpers {
  /// The object's name without the one "(Clone)" that making a copy of a template adds.
  static std::string StandardName(const std::string& name);
  /// A shuffled copy: one uniform key an item, in order, then a stable sort by key.
  template <class T>
  static std::vector<T> Shuffle_(const std::vector<T>& list);
};

template <class T>
std::vector<T> Helpers::Shuffle_(const std::vector<T>& list) {
  std::vector<std::pair<float, size_t>> keys;
  keys.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) keys.emplace_back(Random::Value(), i);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> out;
  out.reserve(list.size());
  for (const auto& key : keys) out.push_back(list[key.second]);
  return out;
}

}  // namespace tamsel
