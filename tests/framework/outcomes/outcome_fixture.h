/*
 * Supplies the outcome tests with dynamic values and with a fixture that makes members and reads
 * or writes their stats, resources and meta. Fn and Constant fill an outcome's computed fields
 * from a function or a fixed value, while LiveValue is for tests that change a value after it is
 * being watched. The fixture keeps each member from Make in `made` and destroys them in its
 * destructor; members got elsewhere must be added there or destroyed by their owner.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/values/dynamic_value.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {

/// A dynamic value computed by a function of the context: the tests' stand-in for data's values.
template <class T>
class FnValue final : public DynamicValueReactive<T> {
 public:
  explicit FnValue(std::function<T(const ContextPtr&)> fn) : _fn(std::move(fn)) {}

 protected:
  T _Get(const ContextPtr& context) override { return _fn(context); }
  // The function runs once, when the reactive value is asked for, so later changes in what it
  // reads do not reach watchers. Use LiveValue for that.
  ReactiveShare<T> _GetReactive(const ContextPtr& context) override {
    return live::Snapshot<T>(_fn(context));
  }

 private:
  std::function<T(const ContextPtr&)> _fn;
};

template <class T>
std::shared_ptr<FnValue<T>> Fn(std::function<T(const ContextPtr&)> fn) {
  return std::make_shared<FnValue<T>>(std::move(fn));
}
template <class T>
std::shared_ptr<FnValue<T>> Constant(T value) {
  // The explicit T is needed: a lambda is not a std::function, so Fn could not deduce its type
  // from the argument.
  return Fn<T>([value](const ContextPtr&) { return value; });
}

/// A live value that tests change by hand, as a watched dynamic value.
template <class T>
class LiveValue final : public DynamicValueReactive<T> {
 public:
  explicit LiveValue(T initial) : value(std::make_shared<ReactiveValue<T>>(std::move(initial))) {}
  std::shared_ptr<ReactiveValue<T>> value;

 protected:
  T _Get(const ContextPtr&) override { return value->Value(); }
  // Watchers share the very object in `value`, so a Set on it reaches them.
  ReactiveShare<T> _GetReactive(const ContextPtr&) override { return live::PassThrough<T>(value); }
};

/// Members made here are destroyed when the test ends: a live parent and child hold each other.
class OutcomeTest : public EngineTest {
 protected:
  ~OutcomeTest() override {
    for (const MemberPtr& member : made) member->Destroy();
  }
  MemberPtr Make(const MemberPtr& parent = nullptr) {
    auto member = std::make_shared<HierarchyMember>();
    if (parent) member->SetHierarchyParent(parent);
    made.push_back(member);
    return member;
  }
  static void SetStat(const MemberPtr& member, const char* key, float value,
                      const char* resource = "") {
    member->Ivs().Set(key, std::make_shared<ReactiveValue<float>>(value), Name(), resource);
  }
  static float Resource(const MemberPtr& member, const char* resource) {
    const FloatValue* value = member->Resources().Peek(resource);
    // A resource that was never set reads as 0, the same as one that is spent.
    return value ? (*value)->Value() : 0.0f;
  }
  static void SetResource(const MemberPtr& member, const char* resource, float value) {
    Share<FloatValue> share = member->Resources().Get(resource);
    share.obj->Set(value);
  }
  static void SetMeta(const MemberPtr& member, const char* key, Any value) {
    // Get also serves a key that has no entry yet, where Peek would give null, and what is written
    // stays readable after the Share has gone.
    Share<AnyValue> share = member->Meta().Get(key);
    share.obj->Set(std::move(value));
  }

  std::vector<MemberPtr> made;
};

}  // namespace tamsel::testing
