/*
 * Adds a light to the render registry while it is enabled and takes its direction from the
 * object's transform, so turning the object turns the light with nothing to update here.
 */
#include "platform/render/light.h"
#include "platform/data/type.h"

#include "platform/render/registry.h"
#include "platform/scene/object.h"

namespace tamsel {

Vec3 Light::Direction() const { return GetTransform().Forward(); }

void Light::Enabled() { RenderRegistry::Get().lights.Add(this); }
void Light::Disabled() { RenderRegistry::Get().lights.Remove(this); }

void Light::Describe(Type<Light>& type) {
  type.Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("cullingMask", &Light::cullingMask)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength);
}

}  // namespace tamsel
