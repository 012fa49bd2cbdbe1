#pragma once

#include <string>

#include "support/engine_fixture.h"

namespace tamsel {
class Object;
}

namespace tamsel::testing {

/// An engine with every standard headless system, the game's pack and its services (texts, sounds
/// and music), as the program has them. Only with `withAssets` do the data's sprites, fonts and
/// sound clips exist: the sounds are then heard through whatever mixer there is.
class GameTest : public EngineTest {
 protected:
  explicit GameTest(bool withAssets = false);
  ~GameTest() override;

  /// A short frame, for the fights whose timings the tests check to a fiftieth of a second.
  static constexpr float FightFrame = 0.02f;

  /// Builds a template of the game's pack at the scene's root.
  Object& Spawn(const std::string& templateName);
};

}  // namespace tamsel::testing
