/*
 * Carries the shadow setting to the two lights and the renderer. `Created` must save the main
 * light's mask before the first `Apply` can overwrite it.
 */
#include "interface/effects/lighting.h"

#include "interface/settings/settings.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tamsel {

void Lighting::Created() {
  if (_mainLight) _normalLayers = _mainLight->cullingMask;
}

void Lighting::FirstFrame() {
  Apply(Settings::ShadowsOn().Value());
  // The listener captures `this`, so `Destroyed` has to dispose the handle.
  _watch = Settings::ShadowsOn().onChange.Add([this] { Apply(Settings::ShadowsOn().Value()); });
}

void Lighting::Apply(bool shadowsOn) {
  if (_mainLight) _mainLight->cullingMask = shadowsOn ? _normalLayers : AllButLast;
  if (_shadowLight) _shadowLight->SetActive(shadowsOn);
  // Without an engine or a renderer the lights are still switched.
  if (Engine::Exists()) {
    if (auto* renderer = Engine::Get().FindSystem<Renderer>())
      renderer->settings.shadows = shadowsOn;
  }
}

void Lighting::Describe(Type<Lighting>& type) {
  type.Field("_mainLight", &Lighting::_mainLight).Field("_shadowLight", &Lighting::_shadowLight);
}

void LightingStandalone::Describe(Type<LightingStandalone>& type) {
  type.Base<Lighting>().Field("_shadowsOn", &LightingStandalone::_shadowsOn);
}

// Called from both `Frame` and `LateFrame`, so a parent's turn made between the two is undone in
// the same frame.
void FaceUpwards::Frame() {
  static const Quat up = EulerDegrees(Vec3(-90, 0, 0));
  GetObject().transform.SetRotation(up);
}

}  // namespace tamsel
