/*
 * Pauses and resumes the run through one meta value on a member host that is held statically.
 * Created finds that host and FirstFrame subscribes to its active value; Toggle only writes the
 * value, and the subscription then calls Opened, which sets the time scale. Any other writer of
 * that value therefore pauses the run too. Exit works apart from this, with a flag and a timer
 * that make the first press ask and the second one leave.
 */
#include "interface/menus/menu.h"

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/scene_statics.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "interface/menus/menu_hero_details_controller.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/schedule.h"
#include "platform/scene/time.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {

bool Menu::Active() { return _hm && DVMeta<bool>::GetOrDefault(_hm, MenuKeys::Active, false); }

void Menu::Created() {
  // The host is static and would outlive its scene, so it is cleared at unload and Active() then
  // reads false.
  ResetAtSceneUnload(&_hm, [] { _hm = nullptr; });
  _hm = Extensions::GetHM(&GetObject());
  if (!_hm) throw InvalidOperationError("Menu on " + GetObject().GetName() + ": no member host");
}

void Menu::FirstFrame() {
  if (LocalisationController::Loaded()) {
    ShowExitText();
  } else {
    _watches.Add(LocalisationController::onLoaded.Add([this] { ShowExitText(); }));
  }
  auto active = DVMeta<bool>::GetOrDefaultReactive(_hm, MenuKeys::Active);
  _watches.Add(Extensions::SubscribeAndDo(*active.obj, [this](const bool& open) { Opened(open); }));
  _watches.Add(std::move(active).ToDisposable());
}

void Menu::Destroyed() {
  _watches.Dispose();
  _confirmTimer.Dispose();
}

void Menu::Opened(bool open) {
  // Only a change passes: a closed menu told false again neither dismisses popups nor touches the
  // time scale.
  if (open == _paused) return;
  _paused = open;
  if (open) {
    Time::SetScale(0);
    return;
  }
  // A catalogue popup does not outlive the menu.
  ENamedTrigger::Do(Name("dismissPopups"));
  if (!TamselGameController::IsGameOver) {
    // The player may have chosen another speed while the run stood still.
    Time::SetScale(TamselGameController::TimeScale());
  }
}

void Menu::Toggle() {
  if (Active()) {
    OSetMeta::Do(_hm, MenuKeys::Active, Any());
  } else if (!TamselGameController::IsGameOver) {
    OSetMeta::Do(_hm, MenuKeys::Active, Any(true));
  }
}

void Menu::ShowExitText() {
  if (_exitButtonText && LocalisationController::Loaded())
    _exitButtonText->text = LC::Do(_exitIsConfirming ? "menu_exitConfirm" : "menu_exit");
}

void Menu::Exit() {
  if (_exitIsConfirming) {
    Scene::Active().Load(TamselGameController::MenuSceneName);
    return;
  }
  _exitIsConfirming = true;
  ShowExitText();
  // The last argument makes the delay count real time; the open menu holds the time scale at 0,
  // where a scaled delay would never end.
  _confirmTimer = Scheduler::Get().Delay(
      ExitConfirmTime,
      [self = Ref<Menu>(this)] {
        if (!self) return;
        self->_exitIsConfirming = false;
        self->ShowExitText();
      },
      true);
}

void Menu::Describe(Type<Menu>& type) {
  type.Field("_exitButtonText", &Menu::_exitButtonText)
      .Method("Toggle", &Menu::Toggle)
      .Method("Exit", &Menu::Exit);
}

}  // namespace tamsel
