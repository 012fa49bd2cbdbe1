#pragma once

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// The in-game menu: its own member's "active" opens it, which pauses the run; closing it resumes
/// at the speed the player chose. It leaves for the title scene after a confirmed exit: a second
/// press within a second and a half of real time.
class Menu final : public Component {
 public:
  static constexpr float ExitConfirmTime = 1.5f;

  Ref<tamsel::Text> _exitButtonText;

  /// Whether the menu is open.
  static bool Active();

  /// The menu button and the window's close button: closes the menu when open, else opens it
  /// unless the run is over.
  void Toggle();
  void Exit();
  bool ExitIsConfirming() const { return _exitIsConfirming; }

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<Menu>& type);

 private:
  void ShowExitText();
  void Opened(bool open);

  static inline MemberPtr _hm;
  bool _exitIsConfirming = false;
  bool _paused = false;
  Disposable _confirmTimer;
  DisposableBag _watches;
};

}  // namespace tamsel
