#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

#include "framework/values/value_kinds.h"
#include "platform/core/error.h"
#include "platform/core/math.h"

namespace tamsel {

/// Stored in data by number, so the numbers are part of the format.
enum class GenericComparisonOperator : int { LTE = 0, LT = 1, EQ = 2, NEQ = 3, GT = 4, GTE = 5 };

/// Case-sensitive text order of the game's one fixed culture: letters compare alphabetically
/// before their case does ("a" < "B" < "b"). Negative, zero or positive.
int CompareText(const std::string& a, const std::string& b);

namespace comparison_detail {
template <class T>
struct Family {
  static constexpr bool ordered = false;
};
template <>
struct Family<bool> {
  static constexpr bool ordered = true;
  static int Compare(bool a, bool b) { return int(a) - int(b); }
};
template <>
struct Family<int> {
  static constexpr bool ordered = true;
  static int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
};
template <>
struct Family<MaybeText> {
  static constexpr bool ordered = true;
  static int Compare(const MaybeText& a, const MaybeText& b) { return CompareText(*a, *b); }
};

template <class T>
bool Absent(const T& value) {
  if constexpr (std::is_same_v<T, MaybeText>) {
    return !value.has_value();
  } else if constexpr (IsSharedPtr<T>::value) {
    return !value;
  } else {
    return false;
  }
}
}  // namespace comparison_detail

/// One table a type, from operator to comparison: floats compare approximately for equality and
/// exactly for order; types with an order of their own compare through it with absent values
/// handled; every other type supports only equality.
template <class T>
struct GenericComparisonUtils {
  using Fn = bool (*)(const T&, const T&);

  static const std::array<Fn, 6>& Ops() {
    static const std::array<Fn, 6> ops = Build();
    return ops;
  }
  /// The comparison of `op`; an operator outside the six is refused.
  static Fn Of(GenericComparisonOperator op) {
    int index = static_cast<int>(op);
    if (index < 0 || index > 5)
      throw KeyNotFoundError("no comparison operator " + std::to_string(index));
    return Ops()[static_cast<size_t>(index)];
  }
  static bool Compare(GenericComparisonOperator op, const T& x, const T& y) { return Of(op)(x, y); }

 private:
  static std::array<Fn, 6> Build() {
    using comparison_detail::Absent;
    using F = comparison_detail::Family<T>;
    if constexpr (std::is_same_v<T, float>) {
      return {[](const T& x, const T& y) { return x <= y; },
              [](const T& x, const T& y) { return x < y; },
              [](const T& x, const T& y) { return Approximately(x, y); },
              [](const T& x, const T& y) { return !Approximately(x, y); },
              [](const T& x, const T& y) { return x > y; },
              [](const T& x, const T& y) { return x >= y; }};
    } else if constexpr (F::ordered) {
      return {
          [](const T& x, const T& y) { return !Absent(x) && !Absent(y) && F::Compare(x, y) <= 0; },
          [](const T& x, const T& y) { return !Absent(x) && !Absent(y) && F::Compare(x, y) < 0; },
          [](const T& x, const T& y) { return Equal(x, y); },
          [](const T& x, const T& y) { return !Equal(x, y); },
          [](const T& x, const T& y) { return !Absent(x) && !Absent(y) && F::Compare(x, y) > 0; },
          [](const T& x, const T& y) { return !Absent(x) && !Absent(y) && F::Compare(x, y) >= 0; }};
    } else {
      return {&Unsupported,
              &Unsupported,
              [](const T& x, const T& y) { return Equal(x, y); },
              [](const T& x, const T& y) { return !Equal(x, y); },
              &Unsupported,
              &Unsupported};
    }
  }
  static bool Equal(const T& x, const T& y) {
    using comparison_detail::Absent;
    if (Absent(x) || Absent(y)) return Absent(x) && Absent(y);
    if constexpr (comparison_detail::Family<T>::ordered) {
      return comparison_detail::Family<T>::Compare(x, y) == 0;
    } else {
      return x == y;
    }
  }
  static bool Unsupported(const T&, const T&) {
    throw NotSupportedError("Unsupported comparison.");
  }
};

}  // namespace tamsel
