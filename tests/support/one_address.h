#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace tamsel::testing {

/// One piece of memory for shared objects: whatever `Make` builds while the piece is free lands at
/// the very address of the last thing built there, so that a test can put a new object where a
/// gone one lay and see whether anything takes the one for the other. The heap may hand an
/// address on only much later, and never while the address checker holds freed memory back.
/// While the piece is taken (the last object, or its control block, is still held), `Make` builds
/// on the heap instead and `LastReused` says so.
class OneAddress {
 public:
  OneAddress() = default;
  OneAddress(const OneAddress&) = delete;
  OneAddress& operator=(const OneAddress&) = delete;

  template <class T, class... Args>
  std::shared_ptr<T> Make(Args&&... args) {
    _lastReused = !_taken && _built > 0;
    std::shared_ptr<T> made;
    if (_taken) {
      made = std::make_shared<T>(std::forward<Args>(args)...);
    } else {
      made = std::allocate_shared<T>(Allocator<T>{this}, std::forward<Args>(args)...);
      ++_built;
    }
    return made;
  }
  /// Whether the last `Make` built at the address of an earlier one.
  bool LastReused() const { return _lastReused; }
  bool Taken() const { return _taken; }

  template <class T>
  struct Allocator {
    using value_type = T;
    OneAddress* piece;
    explicit Allocator(OneAddress* at) : piece(at) {}
    template <class U>
    Allocator(const Allocator<U>& other) : piece(other.piece) {}  // NOLINT: rebinding
    T* allocate(size_t count) {
      if (piece->_taken || count * sizeof(T) > sizeof(piece->_memory)) throw std::bad_alloc();
      piece->_taken = true;
      return reinterpret_cast<T*>(piece->_memory);
    }
    void deallocate(T*, size_t) { piece->_taken = false; }
    template <class U>
    bool operator==(const Allocator<U>& other) const {
      return piece == other.piece;
    }
  };

 private:
  alignas(std::max_align_t) unsigned char _memory[4096];
  bool _taken = false;
  bool _lastReused = false;
  int _built = 0;
};

}  // namespace tamsel::testing
