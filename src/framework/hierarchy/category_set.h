#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/name.h"
#include "platform/core/shared.h"
#include "platform/data/values.h"

namespace tamsel {

/// A member's categories: which stat modifiers apply and which conditions pass. Sets are shared by
/// reference (a temporary effect takes its source's set itself), live stat aggregates are keyed by
/// the set object, and every stat query adds the general category "" to the set it is given.
class CategorySet final : public Shared {
 public:
  CategorySet() = default;
  CategorySet(std::initializer_list<Name> names) {
    for (Name name : names) Add(name);
  }

  bool Add(Name name) {
    if (Contains(name)) return false;
    _names.push_back(name);
    return true;
  }
  void Reserve(size_t count) { _names.reserve(count); }
  bool Remove(Name name) {
    auto found = std::find(_names.begin(), _names.end(), name);
    if (found == _names.end()) return false;
    _names.erase(found);
    return true;
  }
  bool Contains(Name name) const {
    return std::find(_names.begin(), _names.end(), name) != _names.end();
  }
  size_t Size() const { return _names.size(); }
  bool Empty() const { return _names.empty(); }
  const std::vector<Name>& Names() const { return _names; }
  auto begin() const { return _names.begin(); }
  auto end() const { return _names.end(); }

 private:
  std::vector<Name> _names;  // in the order added
};

using CategorySetPtr = std::shared_ptr<CategorySet>;

/// Data writes a category set as a list of names (`[physical, spell]`); each instance gets its own
/// set, since members add to the set they are given.
template <>
struct Value<CategorySetPtr> {
  static constexpr bool Deep = true;
  static void Read(CategorySetPtr& out, const Doc& node, ReadContext& c) {
    out = nullptr;
    if (node.IsNull()) return;
    OrderedSet names;
    data::ReadSet(names, node, c);
    out = std::make_shared<CategorySet>();
    for (const std::string& name : names) out->Add(Name(name));
  }
  static void Copy(CategorySetPtr& out, const CategorySetPtr& in, CopyContext&) {
    out = in ? std::make_shared<CategorySet>(*in) : nullptr;
  }
};

}  // namespace tamsel
