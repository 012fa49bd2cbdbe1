#pragma once

#include <memory>

namespace tamsel {

/// The base of every plain object that is shared by pointer and may be held in an `Any`: members,
/// contexts, outcomes, dynamic values. It gives them a common root for instance-of tests.
class Shared : public std::enable_shared_from_this<Shared> {
 public:
  virtual ~Shared() = default;
  /// Equality as `Any` sees it: identity, unless a class defines its own.
  virtual bool Equals(const Shared& other) const { return this == &other; }
};

template <class T>
std::shared_ptr<T> SharedFrom(T* object) {
  return std::static_pointer_cast<T>(object->shared_from_this());
}

}  // namespace tamsel
