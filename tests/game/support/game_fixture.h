#pragma once

#include <string>

#include "support/engine_fixture.h"

namespace tamsel {
class Object;
}

namespace tamsel::testing {

/// An engine with every standard headless system, the game's pack and its services (texts and
/// sounds), as the program has them.
class GameTest : public EngineTest {
 protected:
  GameTest();
  ~GameTest() override;

  /// Builds a template of the game's pack at the scene's root.
  Object& Spawn(const std::string& templateName);
};

}  // namespace tamsel::testing
