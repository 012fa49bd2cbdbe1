/*
 * Passes the clicks of one shared button pair on to class-wide callback lists, and lets whoever is
 * placing something control how the pair looks and where it stands. A user gets the pair from
 * `Instance`, which can be null, and then calls `Configure` and `MoveTo` as the placement changes.
 */
#include "interface/confirm/confirm_cancel_buttons.h"

#include "game/controller/tamsel_game_controller.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace tamsel {

void ConfirmCancelButtons::Confirm() { onConfirm.Invoke(); }

void ConfirmCancelButtons::Cancel() { onCancel.Invoke(); }

void ConfirmCancelButtons::Configure(bool active, bool canConfirm,
                                     std::optional<Vec4> confirmColour,
                                     const Sprite* confirmSprite) {
  Object& object = GetObject();
  // Touches the active state only when it changes, so repeated calls are harmless to it.
  if (object.ActiveSelf() != active) object.SetActive(active);
  if (!active) return;
  if (confirmButton) confirmButton->interactable = canConfirm;
  // Colour and sprite are set anew on each call that shows the pair, so a tint from an earlier
  // user does not linger.
  Vec4 colour = confirmColour ? *confirmColour : defaultColour;
  if (confirmFrame) confirmFrame->color = colour;
  if (confirmIcon) {
    confirmIcon->color = colour;
    confirmIcon->sprite = confirmSprite ? *confirmSprite : defaultSprite;
  }
}

void ConfirmCancelButtons::MoveTo(Vec2 screen) {
  if (auto* rect = GetObject().GetComponent<RectTransform>()) rect->SetPosition(screen);
}

// Null without a game controller, without a registered object, or when that object lacks this
// component.
ConfirmCancelButtons* ConfirmCancelButtons::Instance() {
  if (!TamselGameController::Instance()) return nullptr;
  Object* object = TamselGameController::ConfirmCancelButtonsObject();
  return object ? object->GetComponent<ConfirmCancelButtons>() : nullptr;
}

void ConfirmCancelButtons::Describe(Type<ConfirmCancelButtons>& type) {
  type.Field("_confirmButton", &ConfirmCancelButtons::confirmButton)
      .Field("_confirmFrame", &ConfirmCancelButtons::confirmFrame)
      .Field("_confirmIcon", &ConfirmCancelButtons::confirmIcon)
      .Field("_defaultColour", &ConfirmCancelButtons::defaultColour)
      .Field("_defaultSprite", &ConfirmCancelButtons::defaultSprite);
  type.Method("Confirm", &ConfirmCancelButtons::Confirm)
      .Method("Cancel", &ConfirmCancelButtons::Cancel);
}

}  // namespace tamsel
