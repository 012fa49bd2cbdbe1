#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace tamsel {

template <class T>
class Type;

/// A directional light shining along its object's forward (z) axis. It lights the mesh renderers
/// whose layer is in its culling mask. At most one light casts shadows: the first enabled one with
/// `shadows` set, while the renderer's shadows are on.
class Light final : public Component {
 public:
  static void Describe(Type<Light>& type);
  static constexpr int MaxLights = 4;  // what the shader takes; later lights are left out

  Vec3 color{1, 1, 1};
  float intensity = 1;
  uint32_t cullingMask = 0xFFFFFFFFu;
  bool shadows = false;
  float shadowStrength = 0.75f;  // 1 is a shadow with no light of this kind at all

  Vec3 Direction() const;
  bool Lights(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }

  void Enabled() override;
  void Disabled() override;
};

}  // namespace tamsel
