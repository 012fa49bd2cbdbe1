#pragma once

#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// The title scene's controller. Whatever state a run was left in, the title scene plays at
/// normal speed; its play button loads the game scene.
class MenuSceneController final : public Component {
 public:
  void PlayGame();

  void Created() override;

  static void Describe(Type<MenuSceneController>& type);
};

}  // namespace tamsel
