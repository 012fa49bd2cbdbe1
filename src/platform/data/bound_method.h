#pragma once

#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/core/error.h"
#include "platform/data/type_info.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// A described method of one component, chosen in data:
/// `action: {ref: Spawner, component: WaveSpawner, method: StartWave}`. Calling it with no
/// arguments works for any method without parameters; calling it with arguments needs their types
/// to be exactly the method's (decayed). A method without parameters ignores the arguments given,
/// so one field can hold either kind.
class BoundMethod {
 public:
  BoundMethod() = default;
  BoundMethod(Ref<Component> target, const MethodInfo* method) : _target(target), _method(method) {}

  /// Bound, and its component still exists.
  explicit operator bool() const { return _method && _target.Alive(); }
  Ref<Component> Target() const { return _target; }
  const MethodInfo* Method() const { return _method; }
  const std::string& MethodName() const;

  template <class... Args>
  void operator()(Args&&... args) const {
    if (!_method) throw NullReferenceError("The bound method is not set.");
    Component& target = *_target;
    if (_method->parameters.empty()) {
      _method->call(target, nullptr);
      return;
    }
    const std::type_index given[] = {std::type_index(typeid(void)),
                                     std::type_index(typeid(std::decay_t<Args>))...};
    if (_method->parameters.size() != sizeof...(Args)) ThrowMismatch(sizeof...(Args));
    for (size_t i = 0; i < sizeof...(Args); ++i) {
      if (_method->parameters[i] != given[i + 1]) ThrowMismatch(sizeof...(Args));
    }
    void* pointers[] = {nullptr, const_cast<void*>(static_cast<const void*>(&args))...};
    _method->call(target, pointers + 1);
  }

  bool operator==(const BoundMethod& other) const {
    return _method == other._method && _target == other._target;
  }

 private:
  [[noreturn]] void ThrowMismatch(size_t count) const;

  Ref<Component> _target;
  const MethodInfo* _method = nullptr;
};

}  // namespace tamsel
