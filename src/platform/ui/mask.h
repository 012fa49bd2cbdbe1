#pragma once

#include "platform/ui/ui_component.h"

namespace tamsel {

template <class T>
class Type;

/// Clips everything below its object to its rectangle (its axis-aligned bounds on screen), for
/// drawing and for the pointer alike.
class Mask final : public UiComponent {
 public:
  static void Describe(Type<Mask>& type);
  void Fold(FieldHash& hash) const override { hash.Add(true); }
};

}  // namespace tamsel
