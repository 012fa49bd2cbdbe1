#pragma once

#include <memory>
#include <string>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/duration.h"
#include "game/abilities/monster_ability.h"
#include "platform/data/template.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Trigger;

/// Every so often silences every hero for a while: a silenced hero casts no spells. All
/// silencing monsters share one cooldown and one duration, so however many of them live, the
/// heroes are silenced no more often than by one.
class MonsterAbilitySilencing final : public MonsterAbility {
 public:
  static constexpr float Duration = 3;
  static constexpr float Cooldown = 10;

  /// The template's trigger that runs `Activate`; its cooldown becomes the shared one.
  Ref<Trigger> trigger;
  /// The silence shown on each hero, stored inactive.
  TemplateRef debuff;

  AbilityType Type() const override { return AbilityType::Harmful; }
  std::string NameKey() const override { return "monsterAbility_silencing"; }
  std::string Description() const override;
  int AvailableAtWaveNumber() const override { return 36; }

  /// Silences every hero that can be reached by the context's source's categories.
  void Activate(const ContextPtr& context);

  /// The timers every silencing monster of a scene shares; made with the first one, dropped when
  /// the scene unloads.
  static const std::shared_ptr<DTime>& SharedCooldown() { return _sharedCooldown; }
  static const std::shared_ptr<DTime>& SharedDuration() { return _sharedDuration; }

  void Created() override;
  static void Describe(tamsel::Type<MonsterAbilitySilencing>& type);

 private:
  static inline std::shared_ptr<DTime> _sharedCooldown, _sharedDuration;
};

/// Stops its hero's spells while it lives: the marker of a silence, placed under the silenced
/// hero's object.
class SilenceMark final : public Component {
 public:
  void Enabled() override;
  void Disabled() override;

  static void Describe(tamsel::Type<SilenceMark>& type);

 private:
  MemberPtr _hero;
};

}  // namespace tamsel
