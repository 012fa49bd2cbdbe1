#pragma once

#include "platform/ui/rect_transform.h"

namespace tamsel {

template <class T>
class Type;

/// Overrides the sizes that layout groups see for this element; a negative value leaves the one
/// its content gives.
class LayoutElement final : public UiComponent {
 public:
  static void Describe(Type<LayoutElement>& type);
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  void Fold(FieldHash& hash) const override {
    hash.Add(ignoreLayout), hash.Add(minWidth), hash.Add(minHeight), hash.Add(preferredWidth);
    hash.Add(preferredHeight), hash.Add(flexibleWidth), hash.Add(flexibleHeight);
  }
};

/// Sizes its own rectangle to its content: the minimum or preferred size of its layout group or
/// text.
class ContentSizeFitter final : public UiComponent {
 public:
  static void Describe(Type<ContentSizeFitter>& type);
  enum class Fit { Unconstrained, MinSize, PreferredSize };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;

  Fit OnAxis(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }
  void Fold(FieldHash& hash) const override {
    hash.Add(static_cast<int>(horizontalFit)), hash.Add(static_cast<int>(verticalFit));
  }
};

}  // namespace tamsel
