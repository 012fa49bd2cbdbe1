#pragma once

#include <memory>
#include <string>

#include "framework/hierarchy/hierarchy_member.h"
#include "support/game_fixture.h"

namespace tamsel {
class Monster;
class Object;
class Spawner;
class TamselGameController;
class Wave;
class WaveController;
}  // namespace tamsel

namespace tamsel::testing {

/// A small run in code: the controller and the Patron (with its leak zone) at x = 20, the wave
/// controller with the game's monster models, the floating texts that gains show, and a road of
/// three waypoints along x (0, 10, 20) with the spawner at the first.
class WaveRun : public GameTest {
 protected:
  static constexpr float PatronLife = 100;

  void BuildRun(float timeBetweenWaves = 10);
  /// The same run on the first map's road, with the Patron on its shrine.
  void BuildRunOnTheFirstMap();
  /// Presses start and steps until "waveStart" has spawned the first monster.
  void StartFirstWave();
  /// Steps until `done` holds, at most `seconds` of game time; whether it came.
  template <class Done>
  bool StepUntil(Done done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  float PatronLifeLeft() const;
  float PatronGold() const;
  /// The living monsters below the monster god, in spawn order.
  std::vector<Monster*> Monsters() const;
  /// A hero base's member, for kills.
  MemberPtr MakeHero();
  struct MonsterValues {
    float maxLife = 100, patronLifeConsumed = 5, gold = 3, experience = 1;
    Wave* wave = nullptr;
  };
  /// A goblin made as the spawner makes one, but off the road and with chosen values, one frame
  /// old.
  Monster& MakeMonster(const MonsterValues& values);
  /// Takes `amount` of a monster's life, as `attacker`.
  void Hit(const MemberPtr& attacker, Monster& monster, float amount);

  TamselGameController* controller = nullptr;
  Object* patron = nullptr;
  WaveController* waves = nullptr;
  Spawner* spawner = nullptr;
  Object* monsterGod = nullptr;
};

}  // namespace tamsel::testing
