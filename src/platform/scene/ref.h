#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/core/error.h"

namespace tamsel {

/// The base of what the scene owns: objects and components. Each has a slot in one table; a `Ref`
/// names the slot and the generation it held, so a reference outliving its target turns to none.
class SceneEntity {
 public:
  SceneEntity(const SceneEntity&) = delete;
  SceneEntity& operator=(const SceneEntity&) = delete;
  uint32_t SlotIndex() const { return _slot; }
  uint32_t SlotGeneration() const;

 protected:
  SceneEntity();
  virtual ~SceneEntity();

 private:
  uint32_t _slot;
};

namespace detail {
SceneEntity* ResolveSlot(uint32_t index, uint32_t generation);
size_t LiveEntityCount();
}  // namespace detail

/// A weak reference to a scene object or component. It equals none once its target is destroyed;
/// reaching through it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target) {        // NOLINT: a live pointer converts
    if (target) {
      const SceneEntity* entity = target;
      _index = entity->SlotIndex();
      _generation = entity->SlotGeneration();
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  /// The target, or nullptr once it is destroyed.
  T* Get() const {
    if (_generation == 0) return nullptr;
    return static_cast<T*>(detail::ResolveSlot(_index, _generation));
  }
  T& operator*() const { return *Checked(); }
  T* operator->() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Alive() const { return Get() != nullptr; }

  /// The target as a U, or none when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

  /// Identity of the slot, for keyed maps; stable while the target lives.
  uint64_t Key() const { return (static_cast<uint64_t>(_generation) << 32) | _index; }

 private:
  T* Checked() const {
    T* target = Get();
    if (!target) throw DeadReferenceError("The object has been destroyed but is still being used.");
    return target;
  }

  uint32_t _index = 0;
  uint32_t _generation = 0;  // 0 is none
};

}  // namespace tamsel

template <class T>
struct std::hash<tamsel::Ref<T>> {
  size_t operator()(const tamsel::Ref<T>& ref) const noexcept {
    return std::hash<uint64_t>()(ref.Key());
  }
};
