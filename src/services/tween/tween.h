#pragma once

#include <functional>
#include <memory>

#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Transform;

/// Runs tweens: a number moving from a start to an end value over game time, shaped by a curve,
/// reported once a frame at the frame's end. Place one in each scene whose code tweens; its
/// tweens end with its object.
class Tween final : public Component {
 public:
  /// Stops one running tween when disposed; nothing else.
  class Handle {
   public:
    void Dispose() { _disposed = true; }
    bool Disposed() const { return _disposed; }

   private:
    bool _disposed = false;
  };
  using HandlePtr = std::shared_ptr<Handle>;

  void Created() override;

  /// Tweens `from` to `to` over `over` seconds along `via` (linear when empty), calling `step` with
  /// each value and `then` at the end. A duration of 0 finishes inside the call and gives no
  /// handle.
  static HandlePtr Do(float from, float to, float over, const Curve* via,
                      std::function<void(float)> step, std::function<void()> then);

  static const Curve& Linear();
  static const Curve& EaseIO();
  static void SetLinear(Curve curve);
  static void SetEaseIO(Curve curve);

 private:
  static Ref<Tween> _instance;  // none once the scene that held it is gone
};

/// Slides `transform` towards the world position `to`, adding the tween's own displacement to
/// whatever else moves the transform meanwhile.
Tween::HandlePtr TweenPos(Transform& transform, Vec3 to, float over, const Curve* via,
                          std::function<void()> then);

}  // namespace tamsel
