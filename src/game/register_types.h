#pragma once

namespace tamsel::game {

/// Names the game's layers and asset kinds and every game-rule type that data may use.
void RegisterTypes();

}  // namespace tamsel::game
