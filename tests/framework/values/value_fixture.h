#pragma once

#include <memory>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/constant_values.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {

/// Members made here are destroyed at the end of each test.
class ValueTest : public EngineTest {
 protected:
  ~ValueTest() override {
    for (const MemberPtr& member : made) member->Destroy();
  }
  MemberPtr Member(MemberPtr parent = nullptr) {
    auto member = std::make_shared<HierarchyMember>();
    if (parent) member->SetHierarchyParent(parent);
    made.push_back(member);
    return member;
  }
  ContextPtr On(const MemberPtr& dest) { return Context::Make(nullptr, dest); }
  std::vector<MemberPtr> made;
};

template <class T>
DV<T> Const(T value) {
  return std::make_shared<DVConstant<T>>(std::move(value));
}

/// A live node over a reactive value that the test writes.
template <class T>
struct LiveInput {
  std::shared_ptr<ReactiveValue<T>> value;
  std::shared_ptr<DVConstantReactive<T>> node = std::make_shared<DVConstantReactive<T>>();
  explicit LiveInput(T initial) : value(std::make_shared<ReactiveValue<T>>(std::move(initial))) {
    node->value_Propunsafe = value;
  }
};

/// Counts the pushes of a live value after the first.
template <class T>
struct PushCount {
  int count = 0;
  Disposable subscription;
  explicit PushCount(const ReactiveShare<T>& share)
      : subscription(share.obj->SubscribeChanges([this](const T&) { ++count; })) {}
};

}  // namespace tamsel::testing
