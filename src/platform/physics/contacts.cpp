// The contact step of the physics system: find what overlaps now, compare with what did, and tell
// both sides of each change.
#include <algorithm>

#include "platform/core/error.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

bool EventBefore(uint64_t a1, uint64_t a2, uint64_t b1, uint64_t b2) {
  return a1 != b1 ? a1 < b1 : a2 < b2;
}

/// Whether two volumes are the same to the last bit that a contact test reads.
bool SameShape(const Shape& a, const Shape& b) {
  if (a.kind != b.kind || a.center != b.center) return false;
  if (a.kind == Shape::Kind::Sphere) return a.radius == b.radius;
  return a.half == b.half && a.axes == b.axes;
}

/// The components of `object` that hear contacts, and whether one of them is not ready yet.
bool CollectReceivers(Object& object, std::vector<Ref<Component>>& out) {
  bool waiting = false;
  const auto& components = object.Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (!component.Handles(Hook::Contact) || !component.WasCreated() || component.Destroying()) {
      continue;
    }
    waiting |= component.AwaitsFirstFrame();
    out.push_back(&component);
  }
  return waiting;
}

}  // namespace

void Physics::Contacts() {
  FindContacts();
  auto before = [](const Event& a, const Event& b) {
    return EventBefore(a.first, a.second, b.first, b.second);
  };
  std::sort(_exits.begin(), _exits.end(), before);
  std::sort(_enters.begin(), _enters.end(), before);
  // Deliveries run game code, which may add colliders and so reuse these lists: take them.
  std::vector<Event> exits, enters;
  exits.swap(_exits);
  enters.swap(_enters);
  for (const Event& event : exits) DeliverExit(event);
  for (const Event& event : enters) DeliverEnter(event);
  exits.clear();
  enters.clear();
  if (_exits.empty()) _exits.swap(exits);
  if (_enters.empty()) _enters.swap(enters);
}

void Physics::FindContacts() {
  size_t count = _entries.size();
  _bounds.resize(count);
  _snapshots.resize(count);
  _shapes.resize(count);
  _present.assign(count, 0);
  _moved.assign(count, 0);
  _mark.resize(count, 0u);
  _last.resize(count);
  // A new layer matrix may pair anything anew: everything counts as moved once.
  bool everything = _matrixVersion != _lastMatrixVersion;
  _lastMatrixVersion = _matrixVersion;
  float triggerExtent = 0;
  int triggers = 0;
  bool anyContacts = false;
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = _entries[i];
    Previous& last = _last[i];
    bool wasThere = last.present && last.generation == entry.generation;
    last.present = false;
    if (!entry.collider) continue;
    Collider& collider = *entry.collider;
    if (collider.Destroying()) {
      entry.contacts.clear();  // ends without an exit
      continue;
    }
    const Object& object = collider.GetObject();
    const Shape& shape = collider.WorldShape();
    _shapes[i] = &shape;
    bool sphere = shape.kind == Shape::Kind::Sphere;
    Snapshot snapshot{Vec4(shape.center, shape.radius), object.SlotIndex(),
                      static_cast<uint16_t>(object.Layer()), collider.isTrigger, sphere};
    _moved[i] = everything || !wasThere || last.layer != snapshot.layer ||
                last.trigger != snapshot.trigger || !SameShape(last.shape, shape);
    last = Previous{shape, entry.generation, snapshot.layer, snapshot.trigger, true};
    _snapshots[i] = snapshot;
    _bounds[i] = shape.Bounds();
    _present[i] = 1;
    anyContacts |= !entry.contacts.empty();
    if (collider.isTrigger) {
      Vec3 size = _bounds[i].max - _bounds[i].min;
      triggerExtent += std::max({size.x, size.y, size.z});
      ++triggers;
    }
  }
  if (triggers == 0 && !anyContacts) return;
  // Two grids of what is not a trigger: all of it, for the triggers that moved, and only what
  // moved, for those that stayed put, whose contacts with the rest of the world stand as they
  // were. Triggers find each other by a sweep along x.
  float querySize = triggers ? triggerExtent / triggers : 1.0f;
  bool anyMovedTrigger = false, anyStillTrigger = false;
  _gridded.assign(count, 0);
  _movedGridded.assign(count, 0);
  for (size_t i = 0; i < count; ++i) {
    if (!_present[i]) continue;
    if (_snapshots[i].trigger) {
      (_moved[i] ? anyMovedTrigger : anyStillTrigger) = true;
    } else {
      _gridded[i] = 1;
      _movedGridded[i] = _moved[i];
    }
  }
  if (anyMovedTrigger) _broadPhase.Build(_bounds, _gridded, querySize);
  if (anyStillTrigger) _movedBroadPhase.Build(_bounds, _movedGridded, querySize);
  FindTriggerPairs();

  for (uint32_t t = 0; t < count; ++t) {
    if (!_present[t]) continue;
    const Snapshot& self = _snapshots[t];
    if (!self.trigger && _entries[t].contacts.empty()) continue;
    std::vector<Contact>& contacts = _entries[t].contacts;

    _found.clear();
    if (self.trigger) {
      const Aabb& bounds = _bounds[t];
      LayerMask layers = _layerCollisions[self.layer];
      const Snapshot* snapshots = _snapshots.data();
      const Aabb* allBounds = _bounds.data();
      std::vector<uint32_t>& found = _found;
      auto test = [&](uint32_t j) {
        const Snapshot& other = snapshots[j];
        if (other.object == self.object || !((layers >> other.layer) & 1u)) return;
        if (self.isSphere && other.isSphere) {
          Vec3 between = Vec3(other.sphere) - Vec3(self.sphere);
          float reach = self.sphere.w + other.sphere.w;
          if (glm::dot(between, between) <= reach * reach) found.push_back(j);
        } else if (bounds.Overlaps(allBounds[j]) && Overlap(*_shapes[t], *_shapes[j])) {
          found.push_back(j);
        }
      };
      if (_moved[t]) {
        _broadPhase.Query(bounds, test);
      } else {
        _movedBroadPhase.Query(bounds, test);
        // Neither side moved since the last step, so what met then meets now.
        for (const Contact& contact : contacts) {
          if (_present[contact.slot] && !_moved[contact.slot] &&
              _entries[contact.slot].generation == contact.generation) {
            found.push_back(contact.slot);
          }
        }
      }
      for (uint32_t k = _pairStart[t]; k < _pairStart[t + 1]; ++k) found.push_back(_pairOthers[k]);
    }

    // Compare with the contacts it had: marked `found` now, `found + 1` once matched.
    if (_markStamp >= std::numeric_limits<uint32_t>::max() - 2) {
      std::fill(_mark.begin(), _mark.end(), 0u);
      _markStamp = 0;
    }
    _markStamp += 2;
    uint32_t found = _markStamp;
    for (uint32_t j : _found) _mark[j] = found;
    uint32_t generation = _entries[t].generation;
    uint64_t order = _entries[t].collider->CreationOrder();
    auto event = [&](const Contact& contact) {
      uint64_t otherOrder = _entries[contact.slot].collider->CreationOrder();
      return Event{std::min(order, otherOrder),
                   std::max(order, otherOrder),
                   t,
                   generation,
                   contact.slot,
                   contact.generation,
                   contact.ownerHeard,
                   contact.otherHeard};
    };
    size_t kept = 0;
    for (const Contact& contact : contacts) {
      if (!_present[contact.slot] || _entries[contact.slot].generation != contact.generation) {
        continue;  // the other went away: no exit
      }
      if (_mark[contact.slot] == found) {
        _mark[contact.slot] = found + 1;
        // A side that was not ready is told once it is.
        if (!contact.ownerHeard || !contact.otherHeard) _enters.push_back(event(contact));
        contacts[kept++] = contact;
      } else {
        _exits.push_back(event(contact));
      }
    }
    contacts.resize(kept);
    for (uint32_t j : _found) {
      if (_mark[j] != found) continue;
      contacts.push_back(Contact{j, _entries[j].generation, false, false});
      _enters.push_back(event(contacts.back()));
    }
  }
}

void Physics::FindTriggerPairs() {
  size_t count = _entries.size();
  _sweep.clear();
  for (uint32_t i = 0; i < count; ++i) {
    if (_present[i] && _snapshots[i].trigger) _sweep.push_back(i);
  }
  std::sort(_sweep.begin(), _sweep.end(), [&](uint32_t a, uint32_t b) {
    return _bounds[a].min.x != _bounds[b].min.x ? _bounds[a].min.x < _bounds[b].min.x : a < b;
  });
  _triggerPairs.clear();
  for (size_t p = 0; p < _sweep.size(); ++p) {
    uint32_t a = _sweep[p];
    const Aabb& bounds = _bounds[a];
    const Snapshot& first = _snapshots[a];
    for (size_t q = p + 1; q < _sweep.size() && _bounds[_sweep[q]].min.x <= bounds.max.x; ++q) {
      uint32_t b = _sweep[q];
      const Snapshot& second = _snapshots[b];
      // A pair where neither moved keeps what it had: the owner carries its contact over.
      if (!_moved[a] && !_moved[b]) continue;
      if (!bounds.Overlaps(_bounds[b]) || first.object == second.object) continue;
      if (!((_layerCollisions[first.layer] >> second.layer) & 1u)) continue;
      if (first.isSphere && second.isSphere) {
        Vec3 between = Vec3(second.sphere) - Vec3(first.sphere);
        float reach = first.sphere.w + second.sphere.w;
        if (glm::dot(between, between) > reach * reach) continue;
      } else if (!Overlap(*_shapes[a], *_shapes[b])) {
        continue;
      }
      // The one in the lower slot keeps the contact.
      _triggerPairs.push_back({std::min(a, b), std::max(a, b)});
    }
  }
  // Bucket by owner, keeping each owner's partners in the order found.
  _pairStart.assign(count + 1, 0u);
  for (const auto& pair : _triggerPairs) ++_pairStart[pair.first + 1];
  for (size_t i = 0; i < count; ++i) _pairStart[i + 1] += _pairStart[i];
  _pairOthers.resize(_triggerPairs.size());
  _fill.assign(_pairStart.begin(), _pairStart.end() - 1);
  for (const auto& pair : _triggerPairs) _pairOthers[_fill[pair.first]++] = pair.second;
}

void Physics::DeliverExit(const Event& event) {
  if (!Live(event.owner, event.ownerGeneration) || !Live(event.other, event.otherGeneration))
    return;
  bool ownerFirst = event.first == _entries[event.owner].collider->CreationOrder();
  for (int pass = 0; pass < 2; ++pass) {
    bool ownerSide = (pass == 0) == ownerFirst;
    if (!(ownerSide ? event.ownerHeard : event.otherHeard)) continue;
    if (!Live(event.owner, event.ownerGeneration) || !Live(event.other, event.otherGeneration))
      return;
    Collider& owner = *_entries[event.owner].collider;
    Collider& other = *_entries[event.other].collider;
    std::vector<Ref<Component>> receivers;
    CollectReceivers(ownerSide ? owner.GetObject() : other.GetObject(), receivers);
    for (const Ref<Component>& receiver : receivers) {
      if (!Live(event.owner, event.ownerGeneration) || !Live(event.other, event.otherGeneration))
        return;
      Component* component = receiver.Get();
      if (!component || component->Destroying()) continue;
      Guarded([&] { component->ContactExit(ownerSide ? other : owner); },
              [&] { return component->Path() + " ContactExit"; });
    }
  }
}

void Physics::DeliverEnter(const Event& event) {
  if (!Live(event.owner, event.ownerGeneration)) return;
  bool ownerFirst = event.first == _entries[event.owner].collider->CreationOrder();
  for (int pass = 0; pass < 2; ++pass) {
    bool ownerSide = (pass == 0) == ownerFirst;
    if (!Live(event.owner, event.ownerGeneration) || !Live(event.other, event.otherGeneration))
      return;
    // Find the contact afresh: the last side's receivers may have changed the lists.
    std::vector<Contact>& contacts = _entries[event.owner].contacts;
    auto contact = std::find_if(contacts.begin(), contacts.end(), [&](const Contact& c) {
      return c.slot == event.other && c.generation == event.otherGeneration;
    });
    if (contact == contacts.end()) return;
    bool& heard = ownerSide ? contact->ownerHeard : contact->otherHeard;
    if (heard) continue;
    Collider& owner = *_entries[event.owner].collider;
    Collider& other = *_entries[event.other].collider;
    std::vector<Ref<Component>> receivers;
    if (CollectReceivers(ownerSide ? owner.GetObject() : other.GetObject(), receivers)) continue;
    heard = true;
    for (const Ref<Component>& receiver : receivers) {
      if (!Live(event.owner, event.ownerGeneration) || !Live(event.other, event.otherGeneration))
        return;
      Component* component = receiver.Get();
      if (!component || component->Destroying()) continue;
      Guarded([&] { component->ContactEnter(ownerSide ? other : owner); },
              [&] { return component->Path() + " ContactEnter"; });
    }
  }
}

}  // namespace tamsel
