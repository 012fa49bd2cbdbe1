#pragma once

#include "interface/floating_text/floating_text_controller.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tamsel {

/// One label: it follows a world point on the screen, rises at its style's speed and fades by 1
/// alpha in its style's fade time, in game time, and goes on the first frame its alpha is gone.
class FloatingText final : public Component {
 public:
  /// Fills a fresh label; `Create` calls it.
  void Prepare(const Vec3& worldPosition, const Any& message,
               const FloatingTextController::Style& style);

  const Vec3& WorldOrigin() const { return _worldOrigin; }
  float DistanceTravelled() const { return _distanceTravelled; }

  void Created() override;
  void Frame() override;

  static void Describe(Type<FloatingText>& type) { (void)type; }

 private:
  void Place();

  Ref<Text> _text;
  Ref<RectTransform> _rect;
  Vec3 _worldOrigin{0, 0, 0};
  float _fadeTime = 1, _riseSpeed = 0, _distanceTravelled = 0;
};

}  // namespace tamsel
