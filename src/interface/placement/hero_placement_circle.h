#pragma once

#include <vector>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/sprite.h"

namespace tamsel {

class AvailableHeroButton;
class HeroPlacementCircleInner;
class ParticleSystem;

/// A hero being placed: follows the pointer's ground point, snaps to the placement grid or onto a
/// placed hero that the new one would replace, shows by its ring's colour whether the spot is
/// free, a replacement or blocked, and drives the confirm/cancel pair. Confirming summons.
///
/// One placement runs at a time: a new one ends the one before, and a placement whose offer has
/// left the offer list, or that the Patron can no longer pay for, ends without summoning.
class HeroPlacementCircle final : public Component {
 public:
  static constexpr float RoundTo = 1.5f;
  static constexpr float RoundingFactor = 0.6666667f;
  static constexpr float HeroSnappingDistance = 2.475f;

  // Editor values.
  Ref<Object> circle;  // the ring, moved to the spot confirming would use
  Vec4 goodColour{0.45f, 0.9f, 0.4f, 1}, replaceColour{0.95f, 0.75f, 0.25f, 1},
      badColour{0.95f, 0.3f, 0.25f, 1};
  Sprite replaceSprite;

  /// The button whose drag started this placement.
  Ref<AvailableHeroButton> availableHeroButton;
  Vec3 GridPosition{0, 0, 0};
  MemberPtr HeroHMToReplace;

  /// The running placement, or none.
  static HeroPlacementCircle* Current() { return _current; }
  /// The grid point of a ground point: each coordinate rounded to the grid, ties to even.
  static Vec3 Snap(const Vec3& ground);

  /// The per-frame placement step; data runs it after the input step. The context is ignored.
  void Move(const ContextPtr& context);
  /// Puts the ring and the confirm/cancel pair on a spot.
  void MoveCircle(const Vec3& spot);
  /// The confirm handler: summons the offered hero here, or onto the hero it replaces.
  void SummonHero();
  /// The cancel handler: ends the placement without summoning.
  void Cancel();
  /// Whether confirming would summon: the offer is still listed and still affordable.
  bool OfferStands() const;
  const std::vector<MemberPtr>& CollidingHeroes() const { return _collidingHeroes; }

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;
  void ContactEnter(Collider& other) override;
  void ContactExit(Collider& other) override;

  static void Describe(Type<HeroPlacementCircle>& type);

 private:
  void Subscribe();
  void End();

  static inline HeroPlacementCircle* _current = nullptr;
  ParticleSystem* _circleParticle = nullptr;
  HeroPlacementCircleInner* _inner = nullptr;
  std::vector<MemberPtr> _collidingHeroes;  // in the order they came
  bool _setup = false;
  Vec4 _colour{0, 0, 0, 0};  // the ring's colour, once set
  bool _ended = false;
  DisposableBag _subscriptions;
  Disposable _releasePress;
};

}  // namespace tamsel
