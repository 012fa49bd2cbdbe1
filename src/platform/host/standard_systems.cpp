/*
 * Assembles the engine's systems and wires together those that depend on each other. The picker is
 * handed to the event system, and the interface's draw data to the renderer.
 */
#include "platform/host/standard_systems.h"

#include <memory>

#include "platform/animation/animation_system.h"
#include "platform/audio/audio.h"
#include "platform/host/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/walking.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/collider_picker.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_system.h"

namespace tamsel {
namespace {

// Owns the picker that the event system uses, for as long as the engine lives.
class PickerHolder final : public EngineSystem {
 public:
  ColliderPicker picker;
};

}  // namespace

void AddStandardSystems(Engine& engine, Edition edition) {
  engine.AddSystem<InputSystem>();
  // Added ahead of the event system, which keeps a pointer into it.
  PickerHolder& holder = engine.AddSystem<PickerHolder>();
  engine.AddSystem<EventSystem>().SetPicker(&holder.picker);
  engine.AddSystem<Physics>();
  engine.AddSystem<Walking>();
  engine.AddSystem<AnimationSystem>();
  UiSystem& ui = engine.AddSystem<UiSystem>();
  // Headless still gets an audio system, only without a device, whereas the renderer is left out
  // entirely.
  engine.AddSystem<Audio>(edition == Edition::Full ? Audio::Output::Device : Audio::Output::None);
  if (edition == Edition::Full) {
    // The lambda runs after this function returns; it refers to the UiSystem itself, not to a
    // local.
    engine.AddSystem<Renderer>().SetUiSource([&ui] { return &ui.DrawData(); });
  }
}

}  // namespace tamsel
