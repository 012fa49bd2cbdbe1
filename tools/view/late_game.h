#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Object;
class Template;
class Wave;

/// A run late in the game on the first map, staged for measuring: twenty heroes of the top tier of
/// every type along the road, each with its item slots full and an aura among its items, a late
/// run's gold and population, and a steady crowd of monsters of a late wave with the abilities
/// drawn for it, at the top game speed.
/// The monsters cannot be killed and the Patron cannot fall, and a monster that leaks is made anew
/// at the cave, so that one frame is much like the next however long it runs.
///
/// The game scene must be loaded and past its first frames; `step` runs one frame of the engine.
class LateGame {
 public:
  static constexpr int Heroes = 20;
  /// The wave (counted from 1) from which the staged wave is taken.
  static constexpr int FromWave = 70;

  /// `monsters` stand on the road at once, of the first wave of `waveType` (a type of the wave
  /// controller's: normal, swarm, boss, flying) with abilities from `FromWave` on; none asks for
  /// as many as that wave brings.
  explicit LateGame(int monsters, std::string waveType = "normal");

  /// Summons and equips the heroes, advances the run to a late wave and lets the monsters in.
  template <class Step>
  void Stage(Step step) {
    SummonHeroes();
    step();
    EquipHeroes();
    ChooseWave();
    KeepMonsters();
    step();
  }

  /// Makes a new monster for each that has leaked since the last call, and winds the countdown to
  /// the next wave back before it runs out.
  void KeepMonsters();
  /// The middle of the heroes' places along the road.
  static Vec3 HeroesCentre();

  int Monsters() const { return static_cast<int>(_monsters.size()); }
  /// The wave whose monsters and abilities are staged; counted from 1.
  int WaveNumber() const;

 private:
  void SummonHeroes();
  void EquipHeroes();
  void ChooseWave();
  Object& MakeMonster();

  int _count;
  std::string _waveType;
  Wave* _wave = nullptr;
  std::vector<Ref<Object>> _monsters;
  size_t _nextModel = 0;
};

}  // namespace tamsel
