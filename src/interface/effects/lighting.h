#pragma once

#include <cstdint>

#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/data/type.h"
#include "platform/render/light.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// Switches the scene between one light and a light plus a shadow-casting one. With shadows off
/// the main light lights every layer but 31 and the shadow light's object is inactive; with them
/// on the main light keeps the mask the scene gave it and the shadow light is active. The
/// renderer's shadow map follows too (blob shadows when off).
class Lighting : public Component {
 public:
  static constexpr uint32_t AllButLast = 0x7FFFFFFFu;

  Ref<Light> _mainLight;
  Ref<Object> _shadowLight;

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override { _watch.Dispose(); }

  /// The rule, for the given setting.
  void Apply(bool shadowsOn);

  static void Describe(Type<Lighting>& type);

 protected:
  uint32_t _normalLayers = 0xFFFFFFFFu;

 private:
  Disposable _watch;
};

/// The same rule, applied once before the first frame from its own flag, for scenes without the
/// settings.
class LightingStandalone final : public Lighting {
 public:
  bool _shadowsOn = false;

  void FirstFrame() override { Apply(_shadowsOn); }

  static void Describe(Type<LightingStandalone>& type);
};

/// Keeps its object lying flat, facing up, whatever its parent does.
class FaceUpwards final : public Component {
 public:
  void Frame() override;
  void LateFrame() override { Frame(); }

  static void Describe(Type<FaceUpwards>& type) { (void)type; }
};

}  // namespace tamsel
