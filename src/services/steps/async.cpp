/*
 * Runs a chain of steps one after another. Each builder call queues a factory, and `MaybeTakeStep`
 * takes the factories in order. One that returns no routine has already done its work, so the loop
 * goes on; one that returns a routine has it started on the owner, and the chain rests until that
 * routine calls `FinishedStep`.
 */
#include "services/steps/async.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace tamsel {

Ref<AsyncHelper> AsyncHelper::I;

void AsyncHelper::Init() {
  Object& object = Scene::Active().CreateObject("AsyncHelper");
  object.AddComponent<AsyncHelper>();
  object.Keep();
}

void AsyncHelper::Enabled() { I = this; }

std::shared_ptr<Async> Async::New() {
  return std::shared_ptr<Async>(new Async(Ref<Component>(AsyncHelper::I.Get())));
}

std::shared_ptr<Async> Async::New(Component& owner) {
  return std::shared_ptr<Async>(new Async(Ref<Component>(&owner)));
}

Async& Async::Append(Factory factory, bool starts) {
  _steps.push_back(std::move(factory));
  if (starts) MaybeTakeStep();
  return *this;
}

void Async::MaybeTakeStep() {
  while (!_steps.empty() && !_inStep) {
    // Set before the factory runs, so a callback that appends to its own chain only queues the
    // step, and this loop reaches it afterwards.
    _inStep = true;
    // The step leaves the queue before it starts, so a routine finishing at once moves on.
    Factory factory = std::move(_steps.front());
    _steps.pop_front();
    std::optional<RoutineStep> routine = factory();
    if (routine) {
      if (!_owner) throw NullReferenceError("The owner of this chain of steps is gone.");
      _owner->StartRoutine(std::move(*routine));
      return;
    }
    _inStep = false;
  }
}

void Async::FinishedStep() {
  _inStep = false;
  MaybeTakeStep();
}

// Does not start the chain: on an idle one the callback waits until a step such as `Wait` is
// appended.
Async& Async::Then(std::function<void()> cb) {
  return Append(
      [cb] {
        if (cb) cb();
        return std::optional<RoutineStep>();
      },
      false);
}

Async& Async::Lerp(float from, float to, float over, std::function<void(float)> step) {
  // The queue belongs to the chain, so a strong pointer in a queued factory would make the chain
  // keep itself alive. The routine locks it instead, which holds the chain while the step runs.
  std::weak_ptr<Async> weak = weak_from_this();
  return Append(
      [weak, from, to, over, step]() -> std::optional<RoutineStep> {
        auto d = std::make_shared<float>(0);
        return RoutineStep([chain = weak.lock(), from, to, over, step, d]() -> tamsel::Wait {
          // From 0 to 10 over 2 seconds, at half a second a frame, `step` gets 2.5, 5, 7.5 and 10,
          // then `to` once more below. An `over` of zero skips this branch and its division.
          if (*d < over) {
            *d = std::min(*d + Time::Delta(), over);
            if (step) step(from + (to - from) * *d / over);
            return tamsel::Wait::NextFrame();
          }
          if (step) step(to);
          chain->FinishedStep();
          return tamsel::Wait::Done();
        });
      },
      true);
}

Async& Async::Wait(float seconds) {
  std::weak_ptr<Async> weak = weak_from_this();
  return Append(
      [weak, seconds]() -> std::optional<RoutineStep> {
        auto waited = std::make_shared<bool>(false);
        return RoutineStep([chain = weak.lock(), seconds, waited]() -> tamsel::Wait {
          if (!*waited) {
            *waited = true;
            return tamsel::Wait::Seconds(seconds);
          }
          chain->FinishedStep();
          return tamsel::Wait::Done();
        });
      },
      true);
}

// Never calls `FinishedStep`, so steps queued after it do not run. The first callback comes after
// one full interval.
Async& Async::Every(float seconds, std::function<void()> cb) {
  return Append(
      [seconds, cb]() -> std::optional<RoutineStep> {
        auto started = std::make_shared<bool>(false);
        return RoutineStep([seconds, cb, started]() -> tamsel::Wait {
          if (*started && cb) cb();
          *started = true;
          return tamsel::Wait::Seconds(seconds);
        });
      },
      true);
}

Async& Async::LoadScene(std::string name) {
  std::weak_ptr<Async> weak = weak_from_this();
  return Append(
      [weak, name]() -> std::optional<RoutineStep> {
        // The load begins when the step's turn comes, not when it is appended.
        auto load = Scene::Active().LoadInBackground(name);
        return RoutineStep([chain = weak.lock(), load]() -> tamsel::Wait {
          if (!load->done) return tamsel::Wait::NextFrame();
          chain->FinishedStep();
          return tamsel::Wait::Done();
        });
      },
      true);
}

}  // namespace tamsel
