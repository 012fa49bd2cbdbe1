#pragma once

#include <string>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/math.h"
#include "waves/wave_run.h"

namespace tamsel {
class Monster;
}

namespace tamsel::testing {

/// A small run in which monsters are made as the spawner makes them, with the game's ability
/// templates under their bases.
class AbilityRun : public WaveRun {
 protected:
  void SetUp() override;

  /// A goblin at `at` with the ability templates `abilities` under its base, one frame old.
  Monster& MakeMonsterWith(const std::vector<std::string>& abilities,
                           const MonsterValues& values = {}, const Vec3& at = Vec3(-50, 0, 0));
  /// A hero base's member at `at` with a body that auras reach.
  MemberPtr MakeHeroAt(const Vec3& at);
  static float Life(const MemberPtr& member);
};

}  // namespace tamsel::testing
