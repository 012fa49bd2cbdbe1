/*
 * Builds waves ahead of play and moves the current index through them. Creation sorts the monster
 * and ability templates into pending lists; preparing a wave first moves those whose time has come
 * into the draw pools, then draws a type, a model and abilities and freezes the result as a
 * `Wave`. When a wave's last monster ends, the wave calls back into the controller, which steps
 * the index, tops up the prepared waves and restarts the countdown that raises "waveStart". Waves
 * are only appended and are held by pointer, so a `Wave*` stays valid while the controller lives.
 */
#include "game/waves/wave_controller.h"

#include <algorithm>

#include "framework/events/named_trigger.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/scene_statics.h"
#include "game/abilities/monster_ability.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "services/portal/zelvora.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {}  // namespace

const std::vector<std::string>& WaveController::WaveTypes() {
  // The order matters, as `PrepareWave` draws by index. Each label also needs a row in
  // `WaveTypeConfigs`, whose lookup there is dereferenced without a check.
  static const std::vector<std::string> types{"normal", "swarm", "boss", "flying"};
  return types;
}

OrderedMap<std::string, WaveTypeConfig> WaveController::WaveTypeConfigs() {
  // `goldXP` multiplies both gold and experience, while `patronLife` is the final amount and no
  // formula scales it.
  auto row = [](std::string label, float quantity, float scale, float life, float goldXP,
                float patronLife, Name type, Name movement) {
    return WaveTypeConfig{std::move(label),
                          quantity,
                          scale,
                          life,
                          goldXP,
                          patronLife,
                          std::make_shared<CategorySet>(CategorySet{type, movement})};
  };
  OrderedMap<std::string, WaveTypeConfig> table;
  for (WaveTypeConfig config : {
           row("normal", 1, 1, 1, 1, 5, Name("waveType_normal"), Name("movement_ground")),
           row("swarm", 2, 0.66f, 0.56f, 0.5f, 2.5f, Name("waveType_swarm"),
               Name("movement_ground")),
           row("boss", 0.1f, 2.5f, 5, 10, 50, Name("waveType_boss"), Name("movement_ground")),
           row("flying", 0.5f, 1.25f, 1.25f, 2, 10, Name("waveType_flying"),
               Name("movement_flying")),
       }) {
    table.Set(config.label, config);
  }
  return table;
}

Wave* WaveController::CurrentWave() {
  // `_current` needs no range check: `PrepareWaves` keeps the list longer than the index, up to
  // the last wave.
  if (!_instance || _instance->_waves.empty()) return nullptr;
  return _instance->_waves[static_cast<size_t>(_instance->_current)].get();
}

int WaveController::CurrentWaveNum() { return _instance ? _instance->_current : 0; }

const std::vector<std::unique_ptr<Wave>>& WaveController::Waves() {
  static const std::vector<std::unique_ptr<Wave>> none;
  return _instance ? _instance->_waves : none;
}

const OrderedMap<Name, Sprite>& WaveController::MonsterTypeSprites() {
  static const OrderedMap<Name, Sprite> none;
  return _instance ? _instance->_monsterTypeSprites : none;
}

const std::shared_ptr<DTime>& WaveController::NextWaveTimer() {
  static const std::shared_ptr<DTime> none;
  return _instance ? _instance->_nextWaveTimer : none;
}

bool WaveController::CanStartNextWave() {
  if (!_instance || TamselGameController::IsGameOver) return false;
  // Before the first call there is always something to start, even though that call leaves the
  // index at 0. Afterwards index 118 can still advance, and 119 cannot, since 119 + 1 is not below
  // 120.
  return !_instance->_firstWaveStarted || _instance->_current + 1 < MaxWave;
}

void WaveController::ProceedToNextWave(bool immediately) {
  if (!_instance)
    throw InvalidOperationError("ProceedToNextWave: the scene has no wave controller");
  _instance->Advance(immediately);
}

void WaveController::Created() {
  ResetAtSceneUnload(&_instance, [] { _instance = nullptr; });
  _instance = this;
  // Creates an empty pool for each known type up front, so that `UpdatePools` can tell a misspelt
  // type by its missing pool.
  for (const std::string& label : WaveTypes()) _modelPools[label];
  for (const TemplateRef& model : _pendingMonsterModels) {
    const Template& found = model.Get();
    // Checked once here, because `UpdatePools` dereferences the `Monster` of each pending model
    // without testing it.
    if (!found.GetComponent<Monster>())
      throw InvalidOperationError("WaveController: the monster model \"" + found.Name() +
                                  "\" has no Monster on its root");
    _pending.push_back(&found);
  }
  // Abilities must be sorted before any wave is prepared, since the first wave already draws from
  // their pools.
  PrepareAbilities();
  PrepareWaves();
}

void WaveController::PrepareAbilities() {
  auto abilityOf = [](const Template& found) {
    auto* ability = found.GetComponent<MonsterAbility>();
    if (!ability)
      throw InvalidOperationError("WaveController: the monster ability \"" + found.Name() +
                                  "\" has no MonsterAbility on its root");
    return ability;
  };
  for (const TemplateRef& ref : _allMonsterAbilities) {
    const Template& found = ref.Get();
    const MonsterAbility* ability = abilityOf(found);
    _exclusions[&found];
    if (ability->Type() == MonsterAbility::AbilityType::Helpful) {
      _pendingHelpful.push_back(&found);
    } else if (ability->Type() == MonsterAbility::AbilityType::Harmful) {
      // A harmful ability waits in every slot's list separately, because it opens at a different
      // wave for each slot.
      for (auto& slot : _pendingHarmful) slot.push_back(&found);
    }
  }
  // Exclusions hold both ways, whichever side names the other.
  for (const TemplateRef& ref : _allMonsterAbilities) {
    const Template& found = ref.Get();
    for (const TemplateRef& other : abilityOf(found)->exclusions) {
      const Template* excluded = &other.Get();
      auto add = [](std::vector<const Template*>& list, const Template* entry) {
        // When two abilities name each other, the pair is met twice, once from each side; the
        // search keeps each list free of duplicates.
        if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
      };
      add(_exclusions[&found], excluded);
      add(_exclusions[excluded], &found);
    }
  }
}

const std::vector<const Template*>& WaveController::ExclusionsOf(const Template* ability) const {
  static const std::vector<const Template*> none;
  const std::vector<const Template*>* found = _exclusions.Find(ability);
  return found ? *found : none;
}

void WaveController::Destroyed() {
  // The timer is shared and may outlive the controller through another holder, so the watch is
  // dropped to keep it from raising "waveStart" afterwards.
  _timerWatch.Dispose();
  if (_instance == this) _instance = nullptr;
}

void WaveController::UpdatePools() {
  // The 1-based number of the wave about to be prepared: with 6 waves ready, it is 7.
  const int n = PreparedCount() + 1;
  // Runs from the back, so erasing an entry does not shift those still to be visited.
  for (size_t i = _pending.size(); i-- > 0;) {
    const Monster& model = *_pending[i]->GetComponent<Monster>();
    if (model.availableAtWaveNumber > n) continue;
    for (const std::string& type : model.types) {
      WeightedRandomPool<const Template*>* pool = _modelPools.Find(type);
      if (!pool)
        throw InvalidOperationError("WaveController: the monster model \"" + _pending[i]->Name() +
                                    "\" names the unknown wave type \"" + type + "\"");
      // Equal weights give the models of a type equal odds. A model that lists several types joins
      // the pool of each.
      pool->Add(_pending[i], 1);
    }
    _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
  }
  UpdateAbilityPools(n);
}

void WaveController::UpdateAbilityPools(int wave) {
  auto weightOf = [](const Template* ability) {
    return static_cast<double>(ability->GetComponent<MonsterAbility>()->Weight());
  };
  auto firstWave = [](const Template* ability) {
    return ability->GetComponent<MonsterAbility>()->AvailableAtWaveNumber();
  };
  for (size_t i = _pendingHelpful.size(); i-- > 0;) {
    if (firstWave(_pendingHelpful[i]) > wave) continue;
    _abilityPools.helpful.Add(_pendingHelpful[i], weightOf(_pendingHelpful[i]));
    _pendingHelpful.erase(_pendingHelpful.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (size_t slot = 0; slot < _pendingHarmful.size(); ++slot) {
    std::vector<const Template*>& pending = _pendingHarmful[slot];
    for (size_t i = pending.size(); i-- > 0;) {
      const int first = firstWave(pending[i]);
      const int perSlot = first <= 11 ? 6 : 12;
      // An ability first available at wave 5 reaches slot 2 at 5 + 6 * 2 = 17; one first available
      // at 12 reaches it at 12 + 12 * 2 = 36. Slot 0 opens at the first wave itself.
      if (first + perSlot * static_cast<int>(slot) > wave) continue;
      _abilityPools.harmful[slot].Add(pending[i], weightOf(pending[i]));
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void WaveController::PrepareWaves() {
  // At index 0 this fills up to 6 waves, the current one and five ahead. From index 114 on, the
  // limit of 120 takes over and the look-ahead shrinks.
  while (PreparedCount() < MaxWave && PreparedCount() < _current + WavesToPreparedAhead + 1) {
    PrepareWave();
  }
}

void WaveController::PrepareWave() {
  UpdatePools();
  // The formulas and availability checks count waves from 1, while the stored `waveNumber` counts
  // from 0.
  const int w = PreparedCount() + 1;
  // The fourth type is not drawn: no map has a flying road.
  const std::string& label = WaveTypes()[static_cast<size_t>(Random::Range(0, 3))];
  WaveTypeConfig config = *WaveTypeConfigs().Find(label);

  WaveConstructionData data;
  data.waveNumber = w - 1;
  data.monsterType = config;
  data.categories = config.categories;
  // The fraction is cut off, not rounded: for a flying wave, a formula answer of 15 gives 0.5 * 15
  // = 7.5, so 7 monsters.
  const int count =
      static_cast<int>(config.quantity * static_cast<float>(_monstersPerWave.Get(w)(w)));
  // One draw serves the whole wave: each entry of `monstersToSpawn` is the same model, and the
  // length of the list is the wave's size.
  const Template* model = _modelPools.Find(label)->Get();
  data.monstersToSpawn.assign(static_cast<size_t>(count), model);
  data.spawnRate = _spawnRate.Get(w)(w, count);
  data.speed = _speed.Get(w)(w);
  data.scale = config.scale * _scale.Get(w)(w);
  data.maxLife = config.lifeMultiplier * _life.Get(w)(w);
  data.goldGranted = config.goldXP * _gold.Get(w)(w);
  data.experienceGranted = config.goldXP * _xp.Get(w)(w);
  data.patronLifeConsumed = config.patronLifeConsumed;
  data.monsterAbilities = DrawAbilities(w);
  // Dividing by the quantity keeps the expected drops of a wave about level across types: a swarm
  // has twice the monsters at half the chance each.
  data.itemChance = TamselGameController::BaseItemChance / config.quantity;
  // The abilities go last, when all the fields they may change are filled, and before `Wave`
  // copies them into constants. They apply in the order drawn, so a later one sees the changes of
  // an earlier one.
  if (data.monsterAbilities)
    for (const Template* ability : *data.monsterAbilities)
      ability->GetComponent<MonsterAbility>()->ApplyWaveModifications(data);
  _waves.push_back(std::make_unique<Wave>(data));
}

WaveAbilities WaveController::DrawAbilities(int wave) {
  // The upper bound of the integer range is left out of the draw, hence the + 1: a minimum of 1
  // and a maximum of 3 give 1, 2 or 3 slots.
  const int slots = Random::Range(_minAbilities.Get(wave), _maxAbilities.Get(wave) + 1);
  const float blank = _blankChance.Get(wave)(wave);
  const float helpful = _helpfulChance.Get(wave);
  std::vector<const Template*> drawn = DrawAbilitySlots<const Template*>(
      slots, helpful, blank, _abilityPools,
      [this](const Template* const& ability) { return ExclusionsOf(ability); });
  // No abilities is stored as null, which is what `PrepareWave` and the spawner test before they
  // loop.
  if (drawn.empty()) return nullptr;
  return std::make_shared<const std::vector<const Template*>>(std::move(drawn));
}

void WaveController::Advance(bool immediately) {
  if (TamselGameController::IsGameOver) return;
  const bool first = !_firstWaveStarted;
  // Repeated here although `CanStartNextWave` answers the same question, because the death of a
  // wave's last monster gets here without asking it.
  if (!first && _current + 1 >= MaxWave) return;  // the last wave stays current
  if (first) {
    _firstWaveStarted = true;
  } else {
    ++_current;
  }
  // Tops up the look-ahead before the new number is published, so code that reacts to the number
  // finds the coming waves ready.
  PrepareWaves();
  OSetMeta::Do(TamselGameController::HM(), TamselGameController::WaveNumber, Any(_current));
  // The timer is made once and restarted for later waves, so one subscription is enough and
  // holders of the pointer keep following the right countdown.
  if (first) _nextWaveTimer = std::make_shared<DTime>();
  _nextWaveTimer->seconds = immediately ? 1 : _timeBetweenWaves;
  _nextWaveTimer->Restart(nullptr);
  if (first) {
    _timerWatch = _nextWaveTimer->Elapsed()->SubscribeChanges([](const bool& elapsed) {
      // Only the change to elapsed counts; the change back when the timer restarts is ignored.
      if (elapsed) ENamedTrigger::Do(WaveStart);
    });
  } else {
    // The stat counts from 1, so index 4 is sent as 5. The first call sends nothing.
    Zelvora::SetStat("highestWaveReached", _current + 1);
  }
  SoundController::Play("startWave");
}

void WaveController::Describe(Type<WaveController>& type) {
  type.Field("_monsterTypeSprites", &WaveController::_monsterTypeSprites)
      .Field("_timeBetweenWaves", &WaveController::_timeBetweenWaves)
      .Field("_pendingMonsterModels", &WaveController::_pendingMonsterModels)
      .Field("_allMonsterAbilities", &WaveController::_allMonsterAbilities);
}

Wave::Wave(const WaveConstructionData& data)
    : waveNumber(data.waveNumber),
      monsterType(data.monsterType.label),
      monstersToSpawn(data.monstersToSpawn),
      categories(data.categories),
      spawnRate(data.spawnRate),
      scale(data.scale),
      speed(data.speed),
      maxLife(data.maxLife),
      goldGranted(data.goldGranted),
      experienceGranted(data.experienceGranted),
      patronLifeConsumed(data.patronLifeConsumed),
      monsterAbilities(data.monsterAbilities),
      itemChance(data.itemChance) {}

void Wave::RegisterBirth(Monster& monster) { _living.Set(Ref<Monster>(monster).Key(), true); }

void Wave::RegisterDeath(Monster& monster) {
  if (!_living.Erase(Ref<Monster>(monster).Key())) return;
  ++_ended;
  // Compares with the planned size and not with the living, so killing the first 4 of 10 before
  // the fifth appears does not end the wave. If the player has already called the next wave, the
  // stragglers of the old one no longer advance anything.
  if (_ended == Size() && WaveController::CurrentWave() == this)
    WaveController::ProceedToNextWave(false);
}

}  // namespace tamsel
