#pragma once

#include "platform/physics/layers.h"

namespace tamsel {

/// The engine layers the game names. Data writes them by name; code asks for them here.
struct GameLayers {
  static constexpr int Default = 0;  // triggers, and whatever names no layer
  static constexpr int UI = 5;       // interface objects: a press that starts on one is a UI press
  static constexpr int GroundHeroPlacement = 8;   // the ground the pointer is cast against
  static constexpr int HeroMonsterSelection = 9;  // pick and search volumes, never hit points
  static constexpr int Corpse = 10;               // dead monsters, which nothing touches
  static constexpr int Hero = 11;
  static constexpr int Monster = 12;
  static constexpr int Scenery = 13;     // where no hero may stand
  static constexpr int Projectile = 14;  // shots in flight
  static constexpr int Placement = 15;   // the hero being placed, which scenery and heroes block

  /// Names them in the process's layer table; the cook and the program both call it at start.
  static void Name();
  /// Tells the physics system which layers meet. The heroes' range and aura triggers, the
  /// waypoints and the leak zone stay on the default layer and listen for the bodies of heroes,
  /// monsters and shots on theirs: their contacts with one another, the ground and the scenery
  /// would each be heard and ignored, thousands of them in every frame of a late wave. Only the
  /// hero being placed needs to meet the scenery, and it has a layer of its own for that.
  static void SetUpContacts();
};

}  // namespace tamsel
