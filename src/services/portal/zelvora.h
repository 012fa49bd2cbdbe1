#pragma once

#include <string>

#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// The hook between the browser edition and the portal page that hosts it: made at start in the
/// browser only, on a kept object named "Zelvora", it hears when the portal's interface has loaded
/// and submits named whole-number stats. Elsewhere there is no hook and `SetStat` does nothing.
/// Submissions are fire-and-forget.
class Zelvora final : public Component {
 public:
  static constexpr const char* ObjectName = "Zelvora";

  /// Makes the hook when the host is the browser.
  static void Init();
  /// Submits one stat through the portal bridge, when the hook exists.
  static void SetStat(const std::string& name, int value);
  /// The hook, or nullptr where there is none.
  static Zelvora* Hook() { return _i.Get(); }

  /// What the page calls once the portal's interface has loaded.
  void OnZelvoraAPILoaded() { _connected = true; }
  bool Connected() const { return _connected; }

  void Enabled() override { _i = this; }

  static void Describe(Type<Zelvora>& type) {}

 private:
  static Ref<Zelvora> _i;
  bool _connected = false;
};

}  // namespace tamsel
