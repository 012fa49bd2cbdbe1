/*
 * Each step finds its widget first and only then evaluates a value and writes one member, so a run
 * without a target evaluates nothing. Two helpers pick the target, one with a fallback to the
 * destination's scene object and one without, and both give null for a widget that is being
 * destroyed. The Describe functions bind the members to their names in data.
 */
#include "framework/outcomes/widget_outcomes.h"

#include "framework/outcomes/scene_outcomes.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {

/// The widget in `field`, else the first of its kind on the destination's scene object.
template <class W>
W* WidgetOrDestinations(const Ref<W>& field, const ContextPtr& context) {
  W* widget = field.Get();
  if (!widget) {
    Object* object = DestinationObject(context);
    widget = object ? object->GetComponent<W>() : nullptr;
  }
  // The fallback runs only for an empty field: a field that still yields a widget being destroyed
  // gives null here, and the destination's widget stays untouched.
  return widget && !widget->Destroying() ? widget : nullptr;
}

template <class W>
W* FieldOnly(const Ref<W>& field) {
  W* widget = field.Get();
  return widget && !widget->Destroying() ? widget : nullptr;
}

}  // namespace

void OSetButtonInteractable::DoOutcome(const ContextPtr& context) {
  if (Button* target = WidgetOrDestinations(button, context)) {
    target->interactable = ValueOr(interactable_D, interactable, context);
  }
}

void OSetButtonInteractable::Describe(Type<OSetButtonInteractable>& type) {
  type.Base<Outcome>()
      .Field("button", &OSetButtonInteractable::button)
      .Field("interactable", &OSetButtonInteractable::interactable)
      .Field("interactable_D", &OSetButtonInteractable::interactable_D);
}

void OSetImageColour::DoOutcome(const ContextPtr& context) {
  if (Image* target = WidgetOrDestinations(image, context)) {
    target->color = ValueOr(colour_D, colour, context);
  }
}

void OSetImageColour::Describe(Type<OSetImageColour>& type) {
  type.Base<Outcome>()
      .Field("image", &OSetImageColour::image)
      .Field("colour", &OSetImageColour::colour)
      .Field("colour_D", &OSetImageColour::colour_D);
}

void OSetImageFillAmount::DoOutcome(const ContextPtr& context) {
  Image* target = FieldOnly(image);
  // There is no literal to fall back on: without a dynamic value the amount stays as it was.
  if (target && fillAmount) target->fillAmount = fillAmount->Get(context);
}

void OSetImageFillAmount::Describe(Type<OSetImageFillAmount>& type) {
  type.Base<Outcome>()
      .Field("image", &OSetImageFillAmount::image)
      .Field("fillAmount", &OSetImageFillAmount::fillAmount);
}

void OSetImageSprite::DoOutcome(const ContextPtr& context) {
  Image* target = WidgetOrDestinations(image, context);
  if (!target || !sprite) return;
  SpriteRef picked = sprite->Get(context);
  // An empty pick clears the picture, while an absent `sprite` has already left it alone.
  target->sprite = picked.Empty() ? Sprite{} : picked.Get();
}

void OSetImageSprite::Describe(Type<OSetImageSprite>& type) {
  type.Base<Outcome>()
      .Field("image", &OSetImageSprite::image)
      .Field("sprite", &OSetImageSprite::sprite);
}

void OSetText::DoOutcome(const ContextPtr& context) {
  // When `to_D` is set but gives no text, the label becomes empty; `to` is not used in its place.
  if (Text* target = FieldOnly(set)) target->text = to_D ? to_D->Get(context).value_or("") : to;
}

void OSetText::Describe(Type<OSetText>& type) {
  type.Base<Outcome>()
      .Field("set", &OSetText::set)
      .Field("to", &OSetText::to)
      .Field("to_D", &OSetText::to_D);
}

}  // namespace tamsel
