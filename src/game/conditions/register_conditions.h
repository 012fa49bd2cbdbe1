#pragma once

namespace tamsel::game {

/// Registers the game's conditions. They stand apart from the other game types because they read
/// the framework's unit kinds, whose name the game's unit class shares.
void RegisterConditions();

}  // namespace tamsel::game
