/*
 * Keeps members in a flat list without nulls or duplicates; Add and Remove return whether the set
 * changed, and lookups scan the list.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace tamsel {

class HierarchyMember;
using MemberPtr = std::shared_ptr<HierarchyMember>;

/// Members compared by identity, walked in the order they were added.
class MemberSet {
 public:
  bool Add(const MemberPtr& member) {
    if (!member || Contains(member)) return false;
    _members.push_back(member);
    return true;
  }
  bool Remove(const MemberPtr& member) {
    auto found = std::find(_members.begin(), _members.end(), member);
    if (found == _members.end()) return false;
    _members.erase(found);
    return true;
  }
  bool Contains(const MemberPtr& member) const {
    return std::find(_members.begin(), _members.end(), member) != _members.end();
  }
  size_t Size() const { return _members.size(); }
  bool Empty() const { return _members.empty(); }
  const std::vector<MemberPtr>& Members() const { return _members; }
  auto begin() const { return _members.begin(); }
  auto end() const { return _members.end(); }
  // Order counts: the same two members added as A, B and as B, A make unequal sets.
  bool operator==(const MemberSet& other) const { return _members == other._members; }

 private:
  // Strong pointers: a member stays alive at least until it is removed here.
  std::vector<MemberPtr> _members;
};

}  // namespace tamsel
