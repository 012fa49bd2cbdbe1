/*
 * Keeps a running count of the colliders that matter for placement; enter and exit share one
 * filter, so what was added on entry is taken off on exit.
 */
#include "interface/placement/hero_placement_circle_inner.h"

#include "game/controller/layers.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace tamsel {

bool HeroPlacementCircleInner::Counts(const Collider& other) {
  return !other.isTrigger && other.GetObject().Layer() != GameLayers::GroundHeroPlacement;
}

void HeroPlacementCircleInner::ContactEnter(Collider& other) {
  if (Counts(other)) ++_collidingWith;
}

void HeroPlacementCircleInner::ContactExit(Collider& other) {
  if (Counts(other)) --_collidingWith;
}

}  // namespace tamsel
