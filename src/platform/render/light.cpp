#include "platform/render/light.h"

#include "platform/render/registry.h"
#include "platform/scene/object.h"

namespace tamsel {

Vec3 Light::Direction() const { return GetTransform().Forward(); }

void Light::Enabled() { RenderRegistry::Get().lights.Add(this); }
void Light::Disabled() { RenderRegistry::Get().lights.Remove(this); }

}  // namespace tamsel
