#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// The persistent owner of step chains, made before the first scene and kept across loads, so
/// that a chain outlives the scene load that one of its own steps starts.
class AsyncHelper final : public Component {
 public:
  static constexpr int ExecutionOrder = -10000;
  static Ref<AsyncHelper> I;
  static void Init();
  void Enabled() override;
};

/// A chain of timed steps, run one at a time on an owner component: each starts when the one
/// before has finished. `Then` only appends; the other builders also start the chain. The routine
/// of a step in progress holds the chain, so a chain that nobody keeps still runs to its end.
class Async : public std::enable_shared_from_this<Async> {
 public:
  static std::shared_ptr<Async> New();  // on AsyncHelper::I
  static std::shared_ptr<Async> New(Component& owner);

  Async& Then(std::function<void()> cb);
  Async& Lerp(float from, float to, float over, std::function<void(float)> step);
  Async& Lerp(float over, std::function<void(float)> step) {
    return Lerp(0, 1, over, std::move(step));
  }
  Async& Wait(float seconds);
  Async& Every(float seconds, std::function<void()> cb);
  Async& LoadScene(std::string name);

  bool InStep() const { return _inStep; }

 private:
  using Factory = std::function<std::optional<RoutineStep>()>;
  explicit Async(Ref<Component> owner) : _owner(owner) {}
  Async& Append(Factory factory, bool starts);
  void MaybeTakeStep();
  void FinishedStep();

  Ref<Component> _owner;
  bool _inStep = false;
  std::deque<Factory> _steps;
};

}  // namespace tamsel
