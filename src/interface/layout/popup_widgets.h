#pragma once

#include <optional>

#include "framework/hierarchy/context.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace tamsel {

class QuadrantPositioner;

/// Opens and closes a popup: a click first closes every open popup ("dismissPopups"); when its
/// popup was not open, it opens it beside the button.
class TogglePopupButton final : public Component {
 public:
  Ref<Object> _popup;

  void Toggle();

  void Created() override;
  void Destroyed() override { _click.Dispose(); }

  static void Describe(Type<TogglePopupButton>& type);

 private:
  Disposable _click;
};

/// Moves one layout property of a panel towards an active or an inactive value, closing a fixed
/// share of the distance each real frame (speed x real frame time), and rests within 0.001.
class Pivot final : public Component {
 public:
  enum class Type { Pivot = 0, Anchor = 1, Offset = 2, Rotation = 3 };
  enum class Axis { X = 0, Y = 1, Z = 2 };

  float inactiveValue = 0, activeValue = 1;
  float speed = 10;
  Type type = Type::Pivot;
  Axis axis = Axis::X;

  void SetActive(bool active) { _dest = active ? activeValue : inactiveValue; }
  /// From the context's "metaValue"; none reads as inactive.
  void ActivationChanged(const ContextPtr& context);
  bool Moving() const { return _dest.has_value(); }

  void Created() override;
  void Frame() override;

  static void Describe(tamsel::Type<Pivot>& type);

 private:
  float Current() const;
  void Write(float value);

  RectTransform* _rect = nullptr;
  float _maxMinusMin = 0;
  std::optional<float> _dest;
};

/// Scales a panel's contents by the interface scale setting (and the camera zoom when asked),
/// while keeping the panel filling its parent.
class InnerScaler final : public Component {
 public:
  bool _scaleWithZoom = false;

  void UpdateScale();

  void FirstFrame() override;
  void Destroyed() override { _watches.Dispose(); }

  static void Describe(Type<InnerScaler>& type);

 private:
  DisposableBag _watches;
};

/// Copies another element's height into its own layout element every frame.
class LayoutMatchHeight final : public Component {
 public:
  Ref<RectTransform> target;

  void FirstFrame() override { _layout = GetObject().GetComponent<LayoutElement>(); }
  void Frame() override;

  static void Describe(Type<LayoutMatchHeight>& type);

 private:
  LayoutElement* _layout = nullptr;
};

/// Shrinks a fixed-size window, never enlarging it, so that it fits inside its parent with a margin
/// on every side: a wide page on a narrow phone.
class FitToParent final : public Component {
 public:
  float margin = 12;

  void LateFrame() override;

  static void Describe(Type<FitToParent>& type);
};

/// A second place for a panel on a screen taller than wide (a phone held upright), where the rows
/// laid out for a wide screen do not fit side by side. The panel takes it whenever the screen is
/// upright and goes back to its own place when the screen turns again.
class UprightPlacement final : public Component {
 public:
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, anchoredPosition{0}, sizeDelta{100};
  /// The panel's uniform scale while upright; left alone when this and the panel's own are 1, so
  /// that a panel which fits itself to its parent keeps doing so.
  float scale = 1;

  /// Whether the upright place is in use, as of the last frame.
  bool Upright() const { return _upright.value_or(false); }

  void FirstFrame() override;
  void LateFrame() override { Apply(); }

  static void Describe(Type<UprightPlacement>& type);

 private:
  struct Place {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float scale = 1;
  };
  void Apply();

  Place _wide;
  std::optional<bool> _upright;
};

/// Shifts a panel that follows something on the field (a hero, a spot being chosen) just enough to
/// keep it whole on the screen with a margin. A position set by other code since the last frame
/// becomes the new place to shift from.
class KeepOnScreen final : public Component {
 public:
  float margin = 8;

  void LateFrame() override;

  static void Describe(Type<KeepOnScreen>& type);

 private:
  std::optional<Vec2> _base, _written;
};

}  // namespace tamsel
