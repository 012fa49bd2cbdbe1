#pragma once

#include <optional>

#include "platform/core/callbacks.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace tamsel {

template <class T>
class Type;

/// The scene's one pair of confirm and cancel buttons, floating in screen space beside whatever
/// is being placed on the field. It knows none of its users: the buttons raise two class-wide
/// lists, and whoever places something subscribes while it is enabled, then moves, shows, tints
/// and enables the pair.
class ConfirmCancelButtons final : public Component {
 public:
  static inline Callbacks<> onConfirm;
  static inline Callbacks<> onCancel;

  Ref<Button> confirmButton;
  Ref<Image> confirmFrame;
  Ref<Image> confirmIcon;
  Vec4 defaultColour{1, 1, 1, 1};
  Sprite defaultSprite;

  /// The clicks of the two buttons, bound in data.
  void Confirm();
  void Cancel();
  /// Shows or hides the pair; when shown, allows or forbids confirming and tints the confirm
  /// button (the defaults when no colour or no sprite is given). Hiding keeps the rest as it was.
  void Configure(bool active, bool canConfirm, std::optional<Vec4> confirmColour = std::nullopt,
                 const Sprite* confirmSprite = nullptr);
  /// Places the pair's pivot at a screen point in pixels.
  void MoveTo(Vec2 screen);
  void MoveTo(const Vec3& screen) { MoveTo(Vec2(screen.x, screen.y)); }

  /// The scene's pair, from the game controller's registry; null without one.
  static ConfirmCancelButtons* Instance();

  static void Describe(Type<ConfirmCancelButtons>& type);
};

}  // namespace tamsel
