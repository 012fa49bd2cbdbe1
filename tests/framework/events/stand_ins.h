#pragma once

// Small stand-ins for the kinds of other folders that the event tests need.

#include <memory>
#include <vector>

#include "framework/events/event.h"
#include "framework/values/dynamic_value.h"

namespace tamsel::testing {

/// A live value that the test sets, the same for every context.
template <class T>
class Switch final : public DynamicValueReactive<T> {
 public:
  explicit Switch(T initial = T{}) : value(std::make_shared<ReactiveValue<T>>(initial)) {}
  std::shared_ptr<ReactiveValue<T>> value;
  void Set(T v) { value->Set(v); }

 protected:
  T _Get(const ContextPtr&) override { return value->Value(); }
  ReactiveShare<T> _GetReactive(const ContextPtr&) override { return live::PassThrough<T>(value); }
};

/// A live value per member, so that each member inside a volume can be given its own.
template <class T>
class PerMember final : public DynamicValueReactive<T> {
 public:
  std::shared_ptr<ReactiveValue<T>>& Of(const MemberPtr& member) {
    for (auto& [m, v] : values) {
      if (m == member) return v;
    }
    values.emplace_back(member, std::make_shared<ReactiveValue<T>>(T{}));
    return values.back().second;
  }
  std::vector<std::pair<MemberPtr, std::shared_ptr<ReactiveValue<T>>>> values;

 protected:
  T _Get(const ContextPtr& c) override { return Of(c->dest)->Value(); }
  ReactiveShare<T> _GetReactive(const ContextPtr& c) override {
    return live::PassThrough<T>(Of(c->dest));
  }
};

/// A condition read once, from a flag the test sets.
class Flag final : public DynamicValue<bool> {
 public:
  bool value = true;
  int asked = 0;

 protected:
  bool _Get(const ContextPtr&) override {
    ++asked;
    return value;
  }
};

/// An event the test drives by hand.
class Manual final : public Event {
 public:
  void Fire(const ContextPtr& context) { Pulse(context); }
  void Keep(const ContextPtr& context) { Hold(context); }
};

/// Every context an event offers, in order; none is recorded for a write of null.
class Seen {
 public:
  explicit Seen(Event& event) {
    _watch = event.Context()->SubscribeChanges([this](const ContextPtr& c) {
      if (c) contexts.push_back(c);
    });
  }
  size_t Count() const { return contexts.size(); }
  std::vector<ContextPtr> contexts;

 private:
  Disposable _watch;
};

}  // namespace tamsel::testing
