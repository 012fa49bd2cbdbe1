#include "framework/values/generic_comparison.h"

#include <algorithm>
#include <cctype>

namespace tamsel {

int CompareText(const std::string& a, const std::string& b) {
  // First without case, then lower case before upper at the first difference.
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int la = std::tolower(static_cast<unsigned char>(a[i]));
    int lb = std::tolower(static_cast<unsigned char>(b[i]));
    if (la != lb) return la < lb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
  }
  return 0;
}

}  // namespace tamsel
