#include "interface/register_types.h"

#include "interface/camera/main_camera.h"
#include "interface/confirm/confirm_cancel_buttons.h"
#include "interface/input/ui_controller.h"
#include "platform/data/type.h"

namespace tamsel::interface {

void RegisterTypes() {
  RegisterType<UIController>();
  RegisterType<ConfirmCancelButtons>();
  RegisterType<MainCamera>();
}

}  // namespace tamsel::interface
