#pragma once

#include "framework/outcomes/outcome.h"

namespace tamsel {

// The monster's road, run by the triggers of the monster templates with the monster's member as
// the context's destination. A destination that is not a monster is left alone.

/// Makes the monster walk to whatever its meta "waypointDestination" holds, as the temporary
/// effect "movement", which other "movement" effects (a stun, a knock-back) pause.
class _OMonsterNavigateToEnd final : public Outcome {
 public:
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<_OMonsterNavigateToEnd>& type) { type.Base<Outcome>(); }
};

/// The leak: the Patron loses the monster's share of life, and the monster leaves its wave and the
/// scene, unless the leak ended the game.
class _OMonsterReachDestination final : public Outcome {
 public:
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<_OMonsterReachDestination>& type) { type.Base<Outcome>(); }
};

/// Death at no life, or a resurrection by the monster's "resurrectChance". Death rewards the
/// killer (experience to its hero, gold to the Patron), rolls items, leaves a sinking corpse and
/// tells the wave; the corpse goes `SinkTime` seconds later.
class _OMonsterDie final : public Outcome {
 public:
  static constexpr float SinkTime = 4;
  /// How much less likely each further resurrection is.
  static constexpr float ResurrectChanceChange = -0.15f;

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<_OMonsterDie>& type) { type.Base<Outcome>(); }
};

}  // namespace tamsel
