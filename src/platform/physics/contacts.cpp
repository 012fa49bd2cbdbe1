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
  _present.assign(count, 0);
  _mark.resize(count, 0u);
  float triggerExtent = 0;
  int triggers = 0;
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = _entries[i];
    if (!entry.collider) continue;
    if (entry.collider->Destroying()) {
      entry.contacts.clear();  // ends without an exit
      continue;
    }
    _bounds[i] = entry.collider->Bounds();
    _present[i] = 1;
    if (entry.collider->isTrigger) {
      Vec3 size = _bounds[i].max - _bounds[i].min;
      triggerExtent += std::max({size.x, size.y, size.z});
      ++triggers;
    }
  }
  if (triggers == 0 && ContactCount() == 0) return;
  _broadPhase.Build(_bounds, _present, triggers ? triggerExtent / triggers : 1.0f);

  for (uint32_t t = 0; t < count; ++t) {
    if (!_present[t]) continue;
    Collider& self = *_entries[t].collider;
    if (!self.isTrigger && _entries[t].contacts.empty()) continue;

    _found.clear();
    if (self.isTrigger) {
      const Shape& shape = self.WorldShape();
      const Aabb& bounds = _bounds[t];
      const Object* object = &self.GetObject();
      LayerMask layers = _layerCollisions[object->Layer()];
      uint64_t order = self.CreationOrder();
      _broadPhase.Query(bounds, [&](uint32_t j) {
        if (j == t || !bounds.Overlaps(_bounds[j])) return;
        Collider& other = *_entries[j].collider;
        // Between two triggers the earlier one keeps the contact.
        if (other.isTrigger && other.CreationOrder() < order) return;
        const Object& otherObject = other.GetObject();
        if (&otherObject == object || !((layers >> otherObject.Layer()) & 1u)) return;
        if (Overlap(shape, other.WorldShape())) _found.push_back(j);
      });
    }

    // Compare with the contacts it had: marked `found` now, `found + 1` once matched.
    if (_markStamp >= std::numeric_limits<uint32_t>::max() - 2) {
      std::fill(_mark.begin(), _mark.end(), 0u);
      _markStamp = 0;
    }
    _markStamp += 2;
    uint32_t found = _markStamp;
    for (uint32_t j : _found) _mark[j] = found;
    std::vector<Contact>& contacts = _entries[t].contacts;
    uint32_t generation = _entries[t].generation;
    uint64_t order = self.CreationOrder();
    auto event = [&](const Contact& contact) {
      uint64_t otherOrder = _entries[contact.slot].collider->CreationOrder();
      return Event{std::min(order, otherOrder), std::max(order, otherOrder), t, generation,
                   contact.slot, contact.generation, contact.ownerHeard, contact.otherHeard};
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

void Physics::DeliverExit(const Event& event) {
  if (!Live(event.owner, event.ownerGeneration) || !Live(event.other, event.otherGeneration)) return;
  bool ownerFirst = event.first == _entries[event.owner].collider->CreationOrder();
  for (int pass = 0; pass < 2; ++pass) {
    bool ownerSide = (pass == 0) == ownerFirst;
    if (!(ownerSide ? event.ownerHeard : event.otherHeard)) continue;
    if (!Live(event.owner, event.ownerGeneration) || !Live(event.other, event.otherGeneration)) return;
    Collider& owner = *_entries[event.owner].collider;
    Collider& other = *_entries[event.other].collider;
    std::vector<Ref<Component>> receivers;
    CollectReceivers(ownerSide ? owner.GetObject() : other.GetObject(), receivers);
    for (const Ref<Component>& receiver : receivers) {
      if (!Live(event.owner, event.ownerGeneration) || !Live(event.other, event.otherGeneration)) return;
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
    if (!Live(event.owner, event.ownerGeneration) || !Live(event.other, event.otherGeneration)) return;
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
      if (!Live(event.owner, event.ownerGeneration) || !Live(event.other, event.otherGeneration)) return;
      Component* component = receiver.Get();
      if (!component || component->Destroying()) continue;
      Guarded([&] { component->ContactEnter(ownerSide ? other : owner); },
              [&] { return component->Path() + " ContactEnter"; });
    }
  }
}

}  // namespace tamsel
