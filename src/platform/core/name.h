#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tamsel {

/// An interned string: equal texts share one id, so comparing and hashing a Name costs an integer.
/// Build Names once, where the text comes in (data, constants), never on a hot path.
class Name {
 public:
  Name() = default;
  Name(std::string_view text);  // NOLINT: a Name stands in for its text
  Name(const char* text) : Name(std::string_view(text)) {}
  Name(const std::string& text) : Name(std::string_view(text)) {}

  const std::string& Str() const;
  uint32_t Id() const { return _id; }
  bool Empty() const { return _id == 0; }

  bool operator==(const Name& other) const { return _id == other._id; }
  bool operator!=(const Name& other) const { return _id != other._id; }
  /// Orders by text, so that sorted output does not depend on the order of interning.
  bool operator<(const Name& other) const { return Str() < other.Str(); }

 private:
  uint32_t _id = 0;  // 0 is the empty text
};

}  // namespace tamsel

template <>
struct std::hash<tamsel::Name> {
  size_t operator()(const tamsel::Name& name) const noexcept { return name.Id(); }
};
