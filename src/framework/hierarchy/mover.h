#pragma once

#include <functional>

#include "platform/physics/collider.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// What a projectile needs of the component that flies its template: the collider to fly at, and
/// where to ask for another when that one has gone. The game's movers derive from this.
class Mover : public Component {
 public:
  std::function<Collider*()> destinationFunc;
  Ref<Collider> destination;
};

}  // namespace tamsel
