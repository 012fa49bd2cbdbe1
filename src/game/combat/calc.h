#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/name.h"

namespace tamsel {

/// The stat formulas that turn a base amount into its effective value for a source (S, the
/// context's source) and a destination (T, the context's destination), and the hero level
/// arithmetic over the level experience table. A missing context returns the amount as given; a
/// missing member leaves its factors out.
struct Calc {
  using ReactiveFloat = std::shared_ptr<const ReadOnlyReactive<float>>;

  /// The stats behind `Cooldown`, `Distance` and `LevelCap`, for those that watch them directly.
  static inline const Name CooldownRatePct{"cooldownRate%"}, CooldownRateMul{"cooldownRate*"},
      DistancePct{"distance%"}, LevelCapBonus{"levelCap+"};

  /// Whether the member carries "hasAegis"; a null member has none.
  static bool HasAegis(const MemberPtr& member);

  /// amount / S's "cooldownRate%" / S's "cooldownRate*", over S's own categories.
  static float Cooldown(float amount, const ContextPtr& context);
  /// The smallest whole number of waves not below the cooldown of `amount`.
  static int CooldownWaves(int amount, const ContextPtr& context);
  /// (amount + S's "o_change+") x S's "o_change%" x "o_change*" x T's "i_change%" x "i_change*":
  /// the change a hit of multiplier 1 makes, for display.
  static float Damage(float amount, Name resource, const ContextPtr& context);
  /// Like `Damage` without the flat part; a target with aegis takes the amount as it is.
  static float DamageOverTime(float amount, Name resource, const ContextPtr& context);
  /// The live change per tick of an over-time change. Whether T has aegis is decided once, now.
  static ReactiveShare<float> DamageOverTimeSD(ReactiveFloat amountPerTick, Name resource,
                                               const ContextPtr& context,
                                               ReactiveFloat outgoingMultiplier);
  /// amount x S's "distance%".
  static float Distance(float amount, const ContextPtr& context);
  /// amount x S's "triggerFrequency%" x "triggerFrequency*".
  static float TriggerChance(float amount, const ContextPtr& context);
  /// amount x S's "o_tempDuration%" x T's "i_tempDuration%".
  static float TempDuration(float amount, const ContextPtr& context);
  static int TempDurationWaves(int amount, const ContextPtr& context);

  /// The game's base cap plus the floor of the member's "levelCap+".
  static int LevelCap(const MemberPtr& hm);
  /// `LevelCap` kept live; it pushes only when the whole number changes.
  static ReactiveShare<int> LevelCapReactive(const MemberPtr& hm);
  /// The level reached with `experience`, at most `maxLevel` and never past the table's end.
  static int LevelGivenExperience(float experience, int maxLevel);
  /// The share of the current level's span already earned; 1 at the cap.
  static float LevelProgress(int level, int levelCap, float experience);
};

}  // namespace tamsel
