#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/schedule.h"

namespace tamsel {

/// A part of the engine that takes its turn in the frame: input, physics, walking, animation,
/// layout, drawing. Each phase is called on every system in the order they were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void Input() {}     // read input, deliver pointer events
  virtual void Contacts() {}  // trigger exits, then enters
  virtual void Walk() {}      // walking agents, after the frame's timers
  virtual void Animate() {}   // animation and particles, before LateFrame
  virtual void Layout() {}    // after destruction
  virtual void Draw() {}
};

/// The frame loop and what it owns: the scene, the scheduler and the systems. A host makes one and
/// calls `Frame` for each frame; a test does the same with the headless host.
class Engine {
 public:
  Engine();
  ~Engine();
  static Engine& Get();
  static bool Exists();

  Scene& GetScene() { return *_scene; }
  Scheduler& GetScheduler() { return *_scheduler; }

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *system;
    _systems.push_back(std::move(system));
    return added;
  }
  template <class T>
  T* FindSystem() const {
    for (const auto& system : _systems) {
      if (auto* found = dynamic_cast<T*>(system.get())) return found;
    }
    return nullptr;
  }

  /// One frame of `realSeconds`, in the fixed order of phases.
  void Frame(float realSeconds);
  /// Quits: the scene is torn down with the quitting flag set.
  void Quit();
  bool QuitRequested() const { return _quitRequested; }
  void RequestQuit() { _quitRequested = true; }

 private:
  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<Scene> _scene;
  std::vector<std::unique_ptr<EngineSystem>> _systems;
  bool _quitRequested = false;
};

}  // namespace tamsel
