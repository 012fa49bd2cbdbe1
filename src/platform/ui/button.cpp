/*
 * Turns pointer events into clicks and a visible state. The pointer hooks set flags, CurrentState
 * ranks them into one state, and Refresh shows it on the target image as a tint or a swapped
 * sprite. The image's own sprite is remembered while another is shown, and Fold hashes the state
 * along with the settings behind it.
 */
#include "platform/ui/button.h"
#include "platform/data/type.h"
#include "platform/ui/asset_values.h"

#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel {

Button::State Button::CurrentState() const {
  // The order is the ranking: a button both hovered and pressed reads as Pressed, and one that is
  // not interactable as Disabled.
  if (!interactable) return State::Disabled;
  if (_pressed) return State::Pressed;
  if (_hovered) return State::Highlighted;
  return State::Normal;
}

void Button::PointerClick(PointerEvent& event) {
  if (!interactable || !IsActiveAndEnabled()) return;
  onClick.Invoke();
  std::vector<BoundMethod> methods = clickMethods;  // a handler may change the list
  for (const BoundMethod& method : methods) {
    if (method) method();
  }
}

Image* Button::Target() const {
  if (Image* image = targetGraphic.Get()) return image;
  return GetComponent<Image>();
}

void Button::Refresh() {
  Image* image = Target();
  if (!image) return;
  State state = CurrentState();
  if (transition == Transition::ColorTint) {
    // The state's number is the index, so both tables must follow the order of `State`: Pressed is
    // 2 and picks `pressedColor`.
    const Vec4* tint[] = {&normalColor, &highlightedColor, &pressedColor, &disabledColor};
    image->SetTint(*tint[static_cast<int>(state)]);
  } else if (transition == Transition::SpriteSwap) {
    const Sprite* sprites[] = {nullptr, &highlightedSprite, &pressedSprite, &disabledSprite};
    const Sprite* wanted = sprites[static_cast<int>(state)];
    if (wanted && wanted->size == Vec2(0)) wanted = nullptr;
    if (!_swapped) _normalSprite = image->sprite;  // follows changes made while not swapped
    // Going from Highlighted to Pressed replaces one swap with another and leaves `_normalSprite`
    // alone, so the original still returns at Normal.
    if (wanted) {
      image->sprite = *wanted;
      _swapped = true;
    } else if (_swapped) {
      image->sprite = _normalSprite;
      _swapped = false;
    }
  }
}

void Button::Fold(FieldHash& hash) const {
  hash.Add(interactable), hash.Add(static_cast<int>(transition)),
      hash.Add(static_cast<int>(CurrentState()));
}

void Button::Describe(Type<Button>& type) {
  // The data name `onClick` fills `clickMethods`, not the `onClick` callbacks.
  type.Field("interactable", &Button::interactable)
      .Field("transition", &Button::transition)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("highlightedColor", &Button::highlightedColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Field("highlightedSprite", &Button::highlightedSprite)
      .Field("pressedSprite", &Button::pressedSprite)
      .Field("disabledSprite", &Button::disabledSprite)
      .Field("onClick", &Button::clickMethods);
}

}  // namespace tamsel
