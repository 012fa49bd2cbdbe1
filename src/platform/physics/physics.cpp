/*
 * Keeps the registry of colliders that scene queries search, and the table of which layers may
 * touch. Colliders take a slot in Register and give it back in Unregister; the ray and sphere
 * queries walk the current system's slots through one shared filter and hand each collider that
 * passes to the shape tests. Slots are reused, so slot order says nothing about age: equal ray
 * distances and overlap results are ordered by creation instead. A generation number per slot
 * tells a new occupant from an earlier one.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {

Physics* g_physics = nullptr;

// Guards the array index and the shift alike: shifting a 32-bit mask by 32 or more is undefined.
void CheckPhysicsLayer(int layer) {
  if (layer < 0 || layer >= Layers::Count) {
    throw ArgumentError("Physics: " + std::to_string(layer) + " is not a layer (0 to 31).");
  }
}

bool CollidersByCreation(const Collider* a, const Collider* b) {
  return a->CreationOrder() < b->CreationOrder();
}

}  // namespace

Physics::Physics() {
  _layerCollisions.fill(Layers::All);
  g_physics = this;
  // Colliders enabled before the system existed join now, in the order they were made.
  if (!Scene::Exists()) return;
  std::vector<Collider*> existing = Scene::Active().FindComponents<Collider>();
  // Sorting first makes the slots, handed out one after another, follow creation order too.
  std::sort(existing.begin(), existing.end(), CollidersByCreation);
  for (Collider* collider : existing) {
    if (collider->IsActiveAndEnabled() && collider->WasCreated()) Register(*collider);
  }
}

// Colliders can outlive the system. Setting their slot to -1 makes a later Unregister return at
// once instead of indexing a table that is gone, and lets another system register them.
Physics::~Physics() {
  for (Entry& entry : _entries) {
    if (entry.collider) entry.collider->_slot = -1;
  }
  // A system constructed later may have taken over the pointer, which then has to stay.
  if (g_physics == this) g_physics = nullptr;
}

Physics& Physics::Current() {
  if (!g_physics) throw InvalidOperationError("There is no physics system: add one to the engine.");
  return *g_physics;
}

bool Physics::Exists() { return g_physics != nullptr; }

// Registering twice does nothing. The slot freed last is reused first and keeps the generation
// Unregister raised; growing _entries can move every Entry, so no reference to one may be held
// across this call.
void Physics::Register(Collider& collider) {
  if (collider._slot >= 0) return;
  uint32_t slot;
  if (!_free.empty()) {
    slot = _free.back();
    _free.pop_back();
  } else {
    slot = static_cast<uint32_t>(_entries.size());
    _entries.emplace_back();
  }
  _entries[slot].collider = &collider;
  collider._slot = static_cast<int>(slot);
}

void Physics::Unregister(Collider& collider) {
  if (collider._slot < 0) return;
  Entry& entry = _entries[collider._slot];
  // Contacts that others hold with it fail the generation check and end without an exit.
  ++entry.generation;
  entry.collider = nullptr;
  entry.contacts.clear();
  _free.push_back(static_cast<uint32_t>(collider._slot));
  collider._slot = -1;
}

// A contact that recorded slot 5 at generation 2 stops matching once Unregister raises it to 3,
// even if another collider now sits in slot 5. A collider being destroyed counts as gone while it
// still holds its slot. The slot must be a valid index into _entries.
bool Physics::Live(uint32_t slot, uint32_t generation) const {
  const Entry& entry = _entries[slot];
  return entry.collider && entry.generation == generation && !entry.collider->Destroying();
}

// Each contact is stored with its owner alone, so the sum counts it once. It includes contacts
// whose other collider has unregistered but which are still in the owner's list.
size_t Physics::ContactCount() const {
  size_t count = 0;
  for (const Entry& entry : _entries) count += entry.contacts.size();
  return count;
}

// Throws through Current when there is no system. The visitor must not register colliders, since
// growing _entries would invalidate the loop.
template <class Visit>
void Physics::ForEachQueried(LayerMask mask, QueryTriggers triggers, Visit&& visit) {
  for (const Entry& entry : Current()._entries) {
    Collider* collider = entry.collider;
    if (!collider || collider->Destroying()) continue;
    // A mask of 5 holds layers 0 and 2: a collider on layer 2 tests 5 & 4 and passes, one on layer
    // 1 tests 5 & 2 and is skipped.
    if (!(mask & (LayerMask(1) << collider->Layer()))) continue;
    if (triggers == QueryTriggers::Ignore && collider->isTrigger) continue;
    visit(*collider);
  }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers) {
  std::optional<RaycastHit> nearest;
  const Collider* nearestCollider = nullptr;
  ForEachQueried(mask, triggers, [&](Collider& collider) {
    std::optional<ShapeHit> hit = Intersect(collider.WorldShape(), ray, maxDistance);
    if (!hit) return;
    // Equal distances go to the collider made first, so the answer does not depend on which slots
    // were reused.
    bool better =
        !nearest || hit->distance < nearest->distance ||
        (hit->distance == nearest->distance && CollidersByCreation(&collider, nearestCollider));
    if (!better) return;
    nearest = RaycastHit{&collider, ray.At(hit->distance), hit->normal, hit->distance};
    nearestCollider = &collider;
  });
  return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggers triggers) {
  // The creation order travels beside each hit so that the sort can break ties without going back
  // to the collider.
  std::vector<std::pair<RaycastHit, uint64_t>> hits;
  ForEachQueried(mask, triggers, [&](Collider& collider) {
    std::optional<ShapeHit> hit = Intersect(collider.WorldShape(), ray, maxDistance);
    if (!hit) return;
    hits.push_back({RaycastHit{&collider, ray.At(hit->distance), hit->normal, hit->distance},
                    collider.CreationOrder()});
  });
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
    if (a.first.distance != b.first.distance) return a.first.distance < b.first.distance;
    return a.second < b.second;
  });
  std::vector<RaycastHit> out;
  out.reserve(hits.size());
  for (auto& hit : hits) out.push_back(std::move(hit.first));
  return out;
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
  Shape ball;
  ball.center = center;
  // A negative radius acts as its absolute value; the bounds would otherwise come out inverted.
  ball.radius = std::fabs(radius);
  Aabb bounds = ball.Bounds();
  std::vector<Collider*> out;
  ForEachQueried(mask, triggers, [&](Collider& collider) {
    const Shape& shape = collider.WorldShape();
    // The cheap bounds test rejects most distant shapes before the exact one runs.
    if (shape.Bounds().Overlaps(bounds) && Overlap(shape, ball)) out.push_back(&collider);
  });
  std::sort(out.begin(), out.end(), CollidersByCreation);
  return out;
}

Vec3 Physics::ClosestPoint(const Collider& collider, const Vec3& point) {
  return collider.ClosestPoint(point);
}

// Uses only the poses passed in, not where the colliders stand now, and works without a physics
// system.
std::optional<Penetration> Physics::ComputePenetration(const Collider& a, const Vec3& positionA,
                                                       const Quat& rotationA, const Collider& b,
                                                       const Vec3& positionB,
                                                       const Quat& rotationB) {
  return Penetrate(a.ShapeAt(positionA, rotationA), b.ShapeAt(positionB, rotationB));
}

// Both layers are checked before anything changes. The matrix is kept symmetric, so LayersCollide
// can read a single row: turning off 2 and 5 clears bit 5 of row 2 and bit 2 of row 5. The version
// rises even when the pair already had that setting.
void Physics::SetLayerCollision(int a, int b, bool collide) {
  CheckPhysicsLayer(a);
  CheckPhysicsLayer(b);
  Physics& physics = Current();
  auto& matrix = physics._layerCollisions;
  ++physics._matrixVersion;
  if (collide) {
    matrix[a] |= LayerMask(1) << b;
    matrix[b] |= LayerMask(1) << a;
  } else {
    matrix[a] &= ~(LayerMask(1) << b);
    matrix[b] &= ~(LayerMask(1) << a);
  }
}

bool Physics::LayersCollide(int a, int b) {
  CheckPhysicsLayer(a);
  CheckPhysicsLayer(b);
  return (Current()._layerCollisions[a] >> b) & 1u;
}

}  // namespace tamsel
