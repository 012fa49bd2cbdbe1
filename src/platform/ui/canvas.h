#pragma once

#include <vector>

#include "platform/ui/ui_component.h"

namespace tamsel {

template <class T>
class Type;

/// The root of a screen-space interface: its rectangle covers the screen, in units that grow with
/// the screen so that a layout made for `referenceResolution` holds on any screen. Put it on a root
/// object; its `RectTransform` and transform are driven.
class Canvas final : public UiComponent {
 public:
  static void Describe(Type<Canvas>& type);
  Vec2 referenceResolution{1920, 1080};
  /// 0 follows the screen's width, 1 its height, and values between blend the two.
  float matchWidthOrHeight = 0.5f;
  /// An extra factor on top, for the player's interface-scale setting.
  float scaleFactor = 1;
  /// The least CSS pixels (device pixels over the screen's density) that one unit takes before
  /// `scaleFactor`, so that text and touch targets keep their size on a small or dense screen,
  /// which then holds fewer units. 0 leaves the scale to the screen alone.
  float minCssScale = 0;
  /// Higher draws later, on top, and is hit first.
  int sortingOrder = 0;

  /// Pixels per canvas unit for a screen of `screen` pixels at `density` pixels per CSS pixel.
  float ScaleFor(Vec2 screen, float density = 1) const;
  /// As of the last layout.
  float Scale() const { return _scale; }

  void Fold(FieldHash& hash) const override;
  void Enabled() override;
  void Disabled() override;
  /// Every enabled canvas on an active object, in the order they were enabled.
  static std::vector<Canvas*> All();

 private:
  friend class UiSystem;
  float _scale = 1;
};

}  // namespace tamsel
