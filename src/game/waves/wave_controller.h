#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/hierarchy/duration.h"
#include "framework/weighted_pool.h"
#include "game/waves/ability_slots.h"
#include "game/waves/monster_formulas.h"
#include "game/waves/wave.h"
#include "platform/core/disposable.h"
#include "platform/data/ordered.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace tamsel {

/// The wave system of the game scene. It draws each wave's type, monster model and strength from
/// the formulas five waves ahead of the current one, advances the current wave when the last
/// monster of it ends or the player calls the next one, and raises "waveStart" when the countdown
/// to the next wave runs out. The run has `MaxWave` waves; past the last one nothing advances.
class WaveController final : public Component {
 public:
  static constexpr int MaxWave = 120;
  static constexpr int WavesToPreparedAhead = 5;
  /// The named trigger raised as each wave begins.
  static inline const Name WaveStart{"waveStart"};

  OrderedMap<Name, Sprite> _monsterTypeSprites;
  float _timeBetweenWaves = 10;
  /// Every monster model; each becomes drawable from its own wave on.
  std::vector<TemplateRef> _pendingMonsterModels;
  /// Every monster ability template, each with a `MonsterAbility` on its root.
  std::vector<TemplateRef> _allMonsterAbilities;

  static WaveController* Instance() { return _instance; }
  /// "normal", "swarm", "boss", "flying".
  static const std::vector<std::string>& WaveTypes();
  /// The wave type table, new at every read.
  static OrderedMap<std::string, WaveTypeConfig> WaveTypeConfigs();
  /// The current wave; none before the scene's controller exists.
  static Wave* CurrentWave();
  /// The current wave's 0-based index.
  static int CurrentWaveNum();
  static const std::vector<std::unique_ptr<Wave>>& Waves();
  static const OrderedMap<Name, Sprite>& MonsterTypeSprites();
  /// The countdown to "waveStart"; none until the first wave is called.
  static const std::shared_ptr<DTime>& NextWaveTimer();
  /// Whether an advance would move to another wave: false during game over and once the last
  /// wave is current, so the start-wave button can stay off.
  static bool CanStartNextWave();
  /// Advances to the next wave and restarts the countdown: 1 second when `immediately`, else the
  /// time between waves. The first call only starts the run at wave 1.
  static void ProceedToNextWave(bool immediately);

  int PreparedCount() const { return static_cast<int>(_waves.size()); }
  /// Makes the monster models (and abilities) whose wave has come drawable, for the wave about to
  /// be prepared.
  void UpdatePools();

  void Created() override;
  void Destroyed() override;

  static void Describe(Type<WaveController>& type);

 private:
  void PrepareAbilities();
  void PrepareWaves();
  void PrepareWave();
  /// The ability draw of wave `wave` (1-based), from the ability pools.
  WaveAbilities DrawAbilities(int wave);
  /// Opens the abilities whose wave has come for wave `wave` (1-based): a helpful one into the
  /// helpful pool, a harmful one into slot i's pool some waves after its first (6 waves a slot
  /// for one that comes by wave 11, else 12).
  void UpdateAbilityPools(int wave);
  /// What drawing `ability` keeps out of the rest of its wave: what it names, and what names it.
  const std::vector<const Template*>& ExclusionsOf(const Template* ability) const;
  void Advance(bool immediately);

  static inline WaveController* _instance = nullptr;

  std::vector<const Template*> _pending;
  std::vector<const Template*> _pendingHelpful;
  std::array<std::vector<const Template*>, FormulaMonsterMaxAbilities::Max> _pendingHarmful;
  OrderedMap<const Template*, std::vector<const Template*>> _exclusions;
  AbilityPools<const Template*> _abilityPools;
  OrderedMap<std::string, WeightedRandomPool<const Template*>> _modelPools;
  FormulaMonstersPerWave _monstersPerWave;
  FormulaMonsterSpawnRate _spawnRate;
  FormulaMonsterScale _scale;
  FormulaMonsterSpeed _speed;
  FormulaMonsterLife _life;
  FormulaMonsterGold _gold;
  FormulaMonsterXP _xp;
  FormulaMonsterMinAbilities _minAbilities;
  FormulaMonsterMaxAbilities _maxAbilities;
  FormulaMonsterMaxItems _maxItems;
  FormulaMonsterBlankAbilityChance _blankChance;
  FormulaMonsterHelpfulAbilityChance _helpfulChance;
  std::vector<std::unique_ptr<Wave>> _waves;
  int _current = 0;
  bool _firstWaveStarted = false;
  std::shared_ptr<DTime> _nextWaveTimer;
  Disposable _timerWatch;
};

}  // namespace tamsel
