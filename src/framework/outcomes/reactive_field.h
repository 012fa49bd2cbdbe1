#pragma once

#include <memory>
#include <utility>

#include "platform/data/values.h"
#include "platform/reactive/reactive_value.h"

namespace tamsel {

/// An editor value that can change while the game runs: data sets its starting value, code writes
/// it later, and whoever uses it watches it. Each instance of a template gets a value of its own.
template <class T>
class ReactiveField {
 public:
  ReactiveField() : value(std::make_shared<ReactiveValue<T>>()) {}
  ReactiveField(T initial)  // NOLINT: a field is written as its value
      : value(std::make_shared<ReactiveValue<T>>(std::move(initial))) {}

  std::shared_ptr<ReactiveValue<T>> value;

  ReactiveValue<T>* operator->() const { return value.get(); }
  void Set(T next) const { value->Set(std::move(next)); }
};

template <class T>
struct Value<ReactiveField<T>> {
  static constexpr bool Deep = true;
  static void Read(ReactiveField<T>& out, const Doc& node, ReadContext& c) {
    T read{};
    Value<T>::Read(read, node, c);
    out = ReactiveField<T>(std::move(read));
  }
  static void Copy(ReactiveField<T>& out, const ReactiveField<T>& in, CopyContext&) {
    out = ReactiveField<T>(in.value->Value());
  }
};

}  // namespace tamsel
