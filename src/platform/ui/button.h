#pragma once

#include <vector>

#include "platform/core/callbacks.h"
#include "platform/data/bound_method.h"
#include "platform/ui/image.h"

namespace tamsel {

template <class T>
class Type;

/// A clickable widget: raises `onClick` on a click while interactable, and shows its state on its
/// target image by tint or by sprite.
class Button final : public UiComponent {
 public:
  static void Describe(Type<Button>& type);
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  /// The image that shows the state; the button's own image when none.
  Ref<Image> targetGraphic;
  Vec4 normalColor{1, 1, 1, 1};
  Vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
  Vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// For sprite swaps; a sprite of size 0 keeps the normal one.
  Sprite highlightedSprite, pressedSprite, disabledSprite;
  Callbacks<> onClick;
  /// Methods that data binds to a click; called after `onClick`.
  std::vector<BoundMethod> clickMethods;

  State CurrentState() const;

  void PointerEnter(PointerEvent& event) override { _hovered = true; }
  void PointerExit(PointerEvent& event) override { _hovered = false; }
  void PointerDown(PointerEvent& event) override { _pressed = true; }
  void PointerUp(PointerEvent& event) override { _pressed = false; }
  void PointerClick(PointerEvent& event) override;
  void Disabled() override { _hovered = _pressed = false; }

  void Refresh() override;
  bool AffectsLayout() const override { return false; }
  void Fold(FieldHash& hash) const override;

 private:
  Image* Target() const;
  bool _hovered = false, _pressed = false;
  Sprite _normalSprite;
  bool _swapped = false;
};

}  // namespace tamsel
