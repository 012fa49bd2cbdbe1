#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/broad_phase.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/scene/engine.h"

namespace tamsel {

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Include, Ignore };

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
};

/// The collision world: every enabled collider of active objects, the queries on them, and the
/// trigger contacts, which it reports in its `Contacts` turn of the frame (time scale 0 too).
///
/// Contacts are between a trigger and any other collider whose layer the matrix pairs with its
/// own, on different objects. Every component on each of the two objects that handles contacts
/// hears of the other collider, enabled or not, but not before its `FirstFrame`. A step delivers
/// all exits, then all enters, in the order the colliders were made. A collider that goes away
/// (destroyed, disabled, its object deactivated) ends its contacts silently.
class Physics final : public EngineSystem {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  Physics();
  ~Physics() override;
  static Physics& Current();
  static bool Exists();

  void Contacts() override;

  /// The nearest collider along `ray`, up to `maxDistance`, on the layers of `mask`.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                           LayerMask mask = Layers::All,
                                           QueryTriggers triggers = QueryTriggers::Include);
  /// Every collider along `ray`, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            LayerMask mask = Layers::All,
                                            QueryTriggers triggers = QueryTriggers::Include);
  /// The colliders that meet the ball, in the order they were made.
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                              LayerMask mask = Layers::All,
                                              QueryTriggers triggers = QueryTriggers::Include);
  static Vec3 ClosestPoint(const Collider& collider, const Vec3& point);
  /// Whether the two colliders, placed at the given poses with their own scales, overlap; if so,
  /// the direction and distance that move `a` clear of `b`.
  static std::optional<Penetration> ComputePenetration(const Collider& a, const Vec3& positionA,
                                                       const Quat& rotationA, const Collider& b,
                                                       const Vec3& positionB,
                                                       const Quat& rotationB);

  /// Whether contacts happen between the two layers. Every pair does until told otherwise.
  static void SetLayerCollision(int a, int b, bool collide);
  static bool LayersCollide(int a, int b);

  /// How many contacts are going on now, for checks.
  size_t ContactCount() const;

 private:
  friend class Collider;

  struct Contact {
    uint32_t slot;        // the other collider
    uint32_t generation;  // of that slot when the contact began
    bool ownerHeard;      // whether each side has been told of the enter
    bool otherHeard;
  };
  struct Entry {
    Collider* collider = nullptr;
    uint32_t generation = 0;
    // Contacts this collider owns: it is a trigger, and the other is not or sits in a later slot.
    std::vector<Contact> contacts;
  };
  // What the contact step reads of each collider, gathered once a step and kept small: the
  // candidate loop touches it for every neighbour of every trigger.
  struct Snapshot {
    Vec4 sphere;      // centre and radius, when it is a sphere
    uint32_t object;  // the object's slot, so that an object's own colliders never meet
    uint16_t layer;
    uint8_t trigger;
    uint8_t isSphere;
  };
  // What a collider was at the last step, to tell which ones moved since.
  struct Previous {
    Shape shape;
    uint32_t generation = 0;
    uint16_t layer = 0;
    uint8_t trigger = 0;
    bool present = false;
  };
  struct Event {
    uint64_t first, second;  // creation orders, for sorting
    uint32_t owner, ownerGeneration, other, otherGeneration;
    bool ownerHeard, otherHeard;
  };

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  bool Live(uint32_t slot, uint32_t generation) const;
  template <class Visit>
  static void ForEachQueried(LayerMask mask, QueryTriggers triggers, Visit&& visit);

  void FindContacts();
  void FindTriggerPairs();
  void DeliverExit(const Event& event);
  void DeliverEnter(const Event& event);

  std::vector<Entry> _entries;
  std::vector<uint32_t> _free;
  std::array<LayerMask, Layers::Count> _layerCollisions;
  uint64_t _matrixVersion = 0, _lastMatrixVersion = 0;  // counts changes to the layer matrix

  // Scratch of the contact step, kept to save allocations.
  BroadPhase _broadPhase;       // everything that is not a trigger
  BroadPhase _movedBroadPhase;  // of that, what moved since the last step
  std::vector<Previous> _last;
  std::vector<Aabb> _bounds;
  std::vector<Snapshot> _snapshots;
  std::vector<const Shape*> _shapes;  // each collider's own cached shape
  std::vector<uint8_t> _present, _moved, _gridded, _movedGridded;
  std::vector<uint32_t> _fill;
  std::vector<uint32_t> _mark;
  std::vector<uint32_t> _found;
  std::vector<uint32_t> _sweep;  // the triggers, by the low x of their bounds
  std::vector<std::pair<uint32_t, uint32_t>> _triggerPairs;
  std::vector<uint32_t> _pairStart, _pairOthers;  // trigger pairs, bucketed by their owner
  std::vector<Event> _exits, _enters;
  uint32_t _markStamp = 0;
};

}  // namespace tamsel
