/*
 * Runs each frame as a fixed sequence of system phases, scene hooks and scheduled work, and owns
 * all three parts. The latest engine made is the one Get returns.
 */
#include "platform/scene/engine.h"

#include "platform/core/error.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() : _scheduler(std::make_unique<Scheduler>()), _scene(std::make_unique<Scene>()) {
  g_engine = this;
  Time::Reset();
}

Engine::~Engine() {
  Quit();
  // Systems may hold handles into the scene; they go after it has been torn down, before it is
  // freed.
  _systems.clear();
  _scene.reset();
  _scheduler.reset();
  // A newer engine may have taken the global, and must keep it.
  if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Get() {
  if (!g_engine) throw InvalidOperationError("There is no engine.");
  return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

void Engine::Frame(float realSeconds) {
  Time::Advance(realSeconds);
  Scene& scene = *_scene;
  for (auto& system : _systems) system->Input();
  // Run again after contacts and after walking, so that components created in between get
  // FirstFrame before the hooks that follow.
  scene.RunFirstFrames();
  for (auto& system : _systems) system->Contacts();
  scene.RunFirstFrames();
  scene.RunFrame();
  _scheduler->RunFrameWork();
  for (auto& system : _systems) system->Walk();
  scene.RunFirstFrames();
  for (auto& system : _systems) system->Animate();
  scene.RunLateFrame();
  // Destruction comes before layout and drawing, so neither has to handle objects destroyed this
  // frame.
  scene.FlushDestruction();
  for (auto& system : _systems) system->Layout();
  for (auto& system : _systems) system->Draw();
  _scheduler->RunEndOfFrame();
  scene.RunPendingLoad();
}

void Engine::Quit() {
  _quitRequested = true;
  _scene->Quit();
  _scheduler->Clear();
}

}  // namespace tamsel
