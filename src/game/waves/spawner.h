#pragma once

#include <memory>

#include "framework/events/trigger.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Monster;
class Waypoint;

/// Turns the current wave into monsters: prepared on "waveStart", then one monster each time its
/// spawn trigger fires, at a random point of its waypoint (a boss at the spawner itself), until
/// the wave's count is out. Its member's "spawning" holds until the last spawn and
/// "spawningUnderway" until `StopSpawningDelay` seconds after it; its "spawnRate" is `SpawnRate`,
/// for the spawn trigger's cooldown to read.
class Spawner final : public Component {
 public:
  static constexpr float StopSpawningDelay = 2;

  /// The trigger whose outcome calls `Spawn`; its cooldown reads `SpawnRate`.
  Ref<Trigger> spawn;

  static Spawner* Instance() { return _instance; }
  static const MemberPtr& HM() { return _hm; }
  /// Seconds between two spawns of the current wave.
  static float SpawnRate() { return _spawnRate; }

  /// Takes the current wave's count and rate and lets the first monster come at once.
  void PrepareNewWave(const ContextPtr& context);
  /// Makes the next monster of the current wave; nothing once the wave's count is out.
  void Spawn(const ContextPtr& context);

  int ToSpawn() const { return _toSpawn; }
  int Spawned() const { return _spawned; }

  void Created() override;
  void Destroyed() override;

  static void Describe(Type<Spawner>& type);

 private:
  static inline Spawner* _instance = nullptr;
  static inline MemberPtr _hm;
  static inline float _spawnRate = 0;

  Ref<Waypoint> _waypoint;
  int _toSpawn = 0;
  int _spawned = 0;
  Disposable _stopDelay;
};

}  // namespace tamsel
