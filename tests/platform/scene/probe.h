#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel::testing {

enum class When { Created, Enabled, FirstFrame, Frame, LateFrame, Disabled, Destroyed };

/// Every hook that a probe got, as "name.Hook", in order; tests clear it.
inline std::vector<std::string>& ProbeLog() {
  static std::vector<std::string> log;
  return log;
}

/// A component that logs each hook it gets and runs what the test asked of that hook. It also
/// checks that its FirstFrame never runs inside the hook that made it.
class HookProbe : public Component {
 public:
  using Action = std::function<void(HookProbe&)>;
  using Actions = std::vector<std::pair<When, Action>>;

  explicit HookProbe(std::string name, Actions actions = {})
      : name(std::move(name)), _actions(std::move(actions)), _madeInside(Stack()) {}

  void Created() override { Run(When::Created, "Created"); }
  void Enabled() override { Run(When::Enabled, "Enabled"); }
  void FirstFrame() override {
    for (const HookProbe* maker : _madeInside) {
      for (const HookProbe* running : Stack()) {
        if (running == maker) ProbeLog().push_back(name + ".FirstFrameInsideItsCreator");
      }
    }
    Run(When::FirstFrame, "FirstFrame");
  }
  void Frame() override { Run(When::Frame, "Frame"); }
  void LateFrame() override { Run(When::LateFrame, "LateFrame"); }
  void Disabled() override { Run(When::Disabled, "Disabled"); }
  void Destroyed() override { Run(When::Destroyed, "Destroyed"); }

  std::string name;

 private:
  static std::vector<const HookProbe*>& Stack() {
    static std::vector<const HookProbe*> stack;
    return stack;
  }
  void Run(When when, const char* hook) {
    ProbeLog().push_back(name + "." + hook);
    Stack().push_back(this);
    for (auto& [at, action] : _actions) {
      if (at == when && action) action(*this);
    }
    Stack().pop_back();
  }

  Actions _actions;
  std::vector<const HookProbe*> _madeInside;
};

/// An action that runs the first time only.
inline HookProbe::Action Once(HookProbe::Action action) {
  return [action = std::move(action), done = false](HookProbe& probe) mutable {
    if (!std::exchange(done, true)) action(probe);
  };
}

/// What is wrong with the log as a life of components: a hook twice, out of order or after the end.
/// Empty when every probe's life is well formed.
inline std::vector<std::string> LifeErrors(const std::vector<std::string>& log) {
  struct Life {
    bool created = false, enabled = false, firstFrame = false, destroyed = false;
  };
  std::map<std::string, Life> lives;
  std::vector<std::string> errors;
  for (size_t i = 0; i < log.size(); ++i) {
    const std::string& entry = log[i];
    size_t dot = entry.find('.');
    if (dot == std::string::npos) continue;
    std::string hook = entry.substr(dot + 1);
    Life& life = lives[entry.substr(0, dot)];
    bool ok = !life.destroyed;
    if (hook == "Created") {
      ok = ok && !life.created;
      life.created = true;
    } else if (hook == "Enabled") {
      ok = ok && life.created && !life.enabled;
      life.enabled = true;
    } else if (hook == "Disabled") {
      ok = ok && life.enabled;
      life.enabled = false;
    } else if (hook == "FirstFrame") {
      ok = ok && life.enabled && !life.firstFrame;
      life.firstFrame = true;
    } else if (hook == "Frame" || hook == "LateFrame") {
      ok = ok && life.enabled && life.firstFrame;
    } else if (hook == "Destroyed") {
      ok = ok && life.created && !life.enabled;
      life.destroyed = true;
    } else if (hook == "FirstFrameInsideItsCreator") {
      ok = false;
    }
    if (!ok) errors.push_back("#" + std::to_string(i) + " " + entry);
  }
  return errors;
}

}  // namespace tamsel::testing
