#pragma once

#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// The title scene's controller. Whatever state a run was left in, the title scene plays at
/// normal speed; its play button loads the game scene, once the texts are in: much of the game
/// scene writes its texts as it starts and would keep them half made.
class MenuSceneController final : public Component {
 public:
  void PlayGame();

  void Created() override;
  void Destroyed() override { _waitForTexts.Dispose(); }

  static void Describe(Type<MenuSceneController>& type);

 private:
  Disposable _waitForTexts;
};

}  // namespace tamsel
