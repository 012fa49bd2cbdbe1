/*
 * Casts one ray from the main camera through the screen point and appends a hit for each collider
 * that still exists, adding nothing when there is no main camera or no physics.
 */
#include "platform/ui/collider_picker.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace tamsel {

void ColliderPicker::PickAll(Vec2 screenPoint, std::vector<PickHit>& out) {
  Camera* camera = Camera::Main();
  if (!camera || !Physics::Exists()) return;
  Ray ray = camera->ScreenPointToRay(screenPoint);
  for (const RaycastHit& hit :
       Physics::RaycastAll(ray, camera->farClip, Layers::All, QueryTriggers::Ignore)) {
    if (Collider* collider = hit.collider.Get()) {
      out.push_back(PickHit{&collider->GetObject(), hit.point, hit.distance});
    }
  }
}

}  // namespace tamsel
