#pragma once

#include <string>

#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// Leaves for another scene when its button is clicked: the end screen's "play again" and
/// "title".
class LoadSceneButton final : public Component {
 public:
  std::string sceneName;

  void Load();

  static void Describe(Type<LoadSceneButton>& type);
};

}  // namespace tamsel
