#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/hierarchy/category_set.h"
#include "platform/core/ordered_map.h"

namespace tamsel {

class Monster;
class Template;

/// What a wave type does to the formulas' answers, and the categories its monsters carry.
struct WaveTypeConfig {
  std::string label;
  float quantity = 1, scale = 1, lifeMultiplier = 1, goldXP = 1, patronLifeConsumed = 0;
  CategorySetPtr categories;
};

/// The monster ability templates a wave carries; none when it carries none.
using WaveAbilities = std::shared_ptr<const std::vector<const Template*>>;

/// A wave while it is being put together: the abilities drawn for it may still change it.
struct WaveConstructionData {
  int waveNumber = 0;  // 0-based
  WaveTypeConfig monsterType;
  std::vector<const Template*> monstersToSpawn;
  CategorySetPtr categories;
  float spawnRate = 0, speed = 0, scale = 1, maxLife = 0, goldGranted = 0, experienceGranted = 0,
        patronLifeConsumed = 0;
  WaveAbilities monsterAbilities;
  float itemChance = 0;
};

/// One prepared wave, fixed once built, with the monsters of it alive now and how many of them
/// have died or leaked.
class Wave final {
 public:
  explicit Wave(const WaveConstructionData& data);

  const int waveNumber;  // 0-based
  const std::string monsterType;
  const std::vector<const Template*> monstersToSpawn;
  const CategorySetPtr categories;
  const float spawnRate, scale, speed, maxLife, goldGranted, experienceGranted, patronLifeConsumed;
  const WaveAbilities monsterAbilities;
  const float itemChance;

  /// The spawner's notice of a new monster of this wave.
  void RegisterBirth(Monster& monster);
  /// A monster of this wave died or leaked. The last one of the current wave advances the run; a
  /// monster that was already counted, or was never born to this wave, changes nothing.
  void RegisterDeath(Monster& monster);

  size_t LivingCount() const { return _living.Size(); }
  int EndedCount() const { return _ended; }
  int Size() const { return static_cast<int>(monstersToSpawn.size()); }

 private:
  OrderedMap<uint64_t, bool> _living;  // by the monster's reference key, never its address
  int _ended = 0;
};

}  // namespace tamsel
