#pragma once

#include <string>
#include <vector>

#include "framework/hierarchy/context.h"
#include "game/units/hero_monster.h"
#include "platform/core/callbacks.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Agent;
class Wave;

/// The monster part of a unit, on the model object below the monster base. The spawner copies
/// the wave's values into it before the model is activated; its set-up then gives the member its
/// life, keeps the walking speed in step with "speed*", tracks the lowest share of life the
/// monster has had ("minLifePercentage") and makes its health bar. A dead monster's corpse sinks.
class Monster final : public HeroMonster {
 public:
  static constexpr float SinkSpeed = 0.1f;
  /// The meta value on a monster's member below which share of its life it cannot be brought.
  static inline const Name MinLifePercentage{"minLifePercentage"};

  bool dead = false;
  /// The wave types whose model pools hold this model.
  std::vector<std::string> types;
  /// The first wave (1-based) at which the model can be drawn.
  int availableAtWaveNumber = 1;
  Wave* wave = nullptr;
  float maxLife = 1, speed = 0, goldGranted = 0, experienceGranted = 0, patronLifeConsumed = 0,
        itemChance = 0;
  /// Raised by death with its context.
  Callbacks<const ContextPtr&> onDie;

  Agent* NavigationAgent() const;
  Object* HealthBar() const { return _healthBar.Get(); }

  void CreationSetUp() override;
  void Frame() override;
  void Destroyed() override;

  /// The monster whose base object hosts `member`; none for any other member.
  static Monster* Of(const MemberPtr& member);

  static void Describe(tamsel::Type<Monster>& type);

 private:
  void CreateHealthBar();

  Ref<Agent> _agent;
  Ref<Object> _healthBar;
  float _sinkFactor = 1;
  float _minLifePercentage = 1;
  bool _monsterSetUp = false;
};

}  // namespace tamsel
