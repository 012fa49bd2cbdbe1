/*
 * Implements the object tree and the parts of a component that depend on its object. Each object
 * stores its own active flag and a cached one for the whole hierarchy, which is refreshed whenever
 * the flag or the parent changes. The scene does the attaching, the calling of hooks and the
 * destruction; the code here updates its own state first and then notifies the scene. Inert
 * objects, the templates, keep their flags but trigger no activation or enabling hooks.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/core/type_name.h"
#include "platform/scene/scene.h"

namespace tamsel {

Object::Object(Scene& scene, std::string name, bool inert)
    : _scene(scene), _name(std::move(name)), _inert(inert) {}

Object::~Object() = default;

void Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw ArgumentError("A layer is a number from 0 to 31.");
  _layer = layer;
}

std::string Object::Path() const {
  std::string path = _name;
  for (const Object* parent = _parent; parent; parent = parent->_parent) {
    path = parent->_name + "/" + path;
  }
  return path;
}

// Under an inactive parent only the object's own flag changes; it takes effect once the parent
// becomes active.
void Object::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive(true);
}

// Recomputes the cached flag for the whole subtree, and stops at once if this object's result is
// unchanged, as its descendants then cannot change either.
void Object::RefreshActive(bool notify) {
  bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  if (active == _activeInHierarchy) return;
  std::vector<Object*> stack{this};
  while (!stack.empty()) {
    Object* object = stack.back();
    stack.pop_back();
    // A parent is popped and updated before its children are pushed, so each child reads a fresh
    // parent flag.
    object->_activeInHierarchy =
        object->_activeSelf && (!object->_parent || object->_parent->_activeInHierarchy);
    for (Object* child : object->_children) stack.push_back(child);
  }
  // Told once for the top object, after the entire subtree is consistent.
  if (notify && !_inert) _scene.ActivationChanged(*this);
}

Object* Object::FindChild(std::string_view name) const {
  for (Object* child : _children) {
    // Objects awaiting destruction are skipped, so a replacement with the same name is found at
    // once.
    if (child->_name == name && !child->_destroying) return child;
  }
  return nullptr;
}

// An object counts as its own descendant, which also lets SetParent refuse to make it its own
// parent.
bool Object::IsDescendantOf(const Object& ancestor) const {
  for (const Object* object = this; object; object = object->_parent) {
    if (object == &ancestor) return true;
  }
  return false;
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
  if (parent == _parent) return;
  if (parent && parent->IsDescendantOf(*this)) {
    throw ArgumentError("An object cannot become a child of its own descendant.");
  }
  if (parent && parent->_inert != _inert) {
    throw InvalidOperationError(
        "Template objects and scene objects cannot be parented to each other.");
  }
  // World placement must be read before detaching, because it depends on the old parent.
  Vec3 position = transform.Position();
  Quat rotation = transform.Rotation();
  Vec3 scale = transform.LossyScale();
  Object* previous = _parent;
  _scene.Detach(*this);
  _scene.Attach(*this, parent, -1);
  // Only roots can be kept across scene loads, so gaining a parent drops the mark.
  if (parent) _kept = false;
  if (keepWorldPlacement) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    Vec3 parentScale = parent ? parent->transform.LossyScale() : Vec3(1);
    // A world scale of 6 under a parent scale of 2 gives a local scale of 3. The lower bound
    // prevents division by zero under a flattened parent.
    transform.SetLocalScale(scale / glm::max(parentScale, Vec3(1e-6f)));
  }
  RefreshActive(true);
  _scene.NotifyChildrenChanged(previous);
  _scene.NotifyChildrenChanged(parent);
}

int Object::SiblingIndex() const {
  const std::vector<Object*>& siblings = _parent ? _parent->_children : _scene._roots;
  auto found = std::find(siblings.begin(), siblings.end(), this);
  return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

// An index out of range means last. The object is removed before it is inserted, so the index is
// its final position: moving A to 2 in A B C D gives B C A D.
void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = _parent ? _parent->_children : _scene._roots;
  auto found = std::find(siblings.begin(), siblings.end(), this);
  if (found == siblings.end()) return;
  int current = static_cast<int>(found - siblings.begin());
  int last = static_cast<int>(siblings.size()) - 1;
  int target = index < 0 || index > last ? last : index;
  if (target == current) return;
  siblings.erase(found);
  siblings.insert(siblings.begin() + target, this);
  _scene.NotifyChildrenChanged(_parent);
}

Object& Object::Root() {
  Object* object = this;
  while (object->_parent) object = object->_parent;
  return *object;
}

void Object::Destroy() { _scene.MarkForDestruction(*this); }

void Object::Keep() {
  if (_parent) throw InvalidOperationError("Only a root object can be kept across scene loads.");
  _kept = true;
}

// The object takes ownership, and the reference taken before the move stays valid because only the
// pointer moves. Object, hooks and order are set before the scene hears of the component.
Component& Object::AddBuiltComponent(std::unique_ptr<Component> component, uint32_t hooks,
                                     int order) {
  Component& added = *component;
  added._object = this;
  added._hooks = hooks;
  added._order = order;
  if (hooks & Hook::ChildrenChanged) _usesChildrenChanged = true;
  _components.push_back(std::move(component));
  _scene.ComponentAdded(added);
  return added;
}

// ---- Component, whose bodies need the object

Transform& Component::GetTransform() const { return _object->transform; }

std::string Component::Path() const {
  return _object->Path() + " (" + TypeName(typeid(*this)) + ")";
}

void Component::WantFrames(bool want) {
  if (Handles(Hook::Frame) == want) return;
  // On the pass exactly while the bit is set and the component is enabled.
  _hooks = want ? (_hooks | Hook::Frame) : (_hooks & ~Hook::Frame);
  // While the component is not enabled only the bit changes, and the scene is not told.
  if (_enabledCalled) _object->GetScene().FramesWanted(*this, want);
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _object->ActiveInHierarchy() && !_destroying;
}

// Before creation, or on a template, only the flag is recorded. Afterwards _enabledCalled keeps
// Enabled and Disabled strictly alternating, so neither is called twice in a row.
void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  Object& object = *_object;
  if (object._inert || !_created) return;
  Scene& scene = object._scene;
  if (enabled && object._activeInHierarchy && !_enabledCalled && !_destroying) {
    scene.CallEnabled(*this);
  } else if (!enabled && _enabledCalled) {
    scene.CallDisabled(*this);
  }
}

void Component::StartRoutine(RoutineStep routine) {
  if (_destroying || !_object->ActiveInHierarchy()) {
    throw InvalidOperationError("A routine cannot start on an inactive or destroyed object: " +
                                Path());
  }
  // The bag holds the routine's handle, through which StopRoutines ends it.
  _routines.Add(Scheduler::Get().Start(std::move(routine)));
}

void Component::Destroy() { _object->_scene.MarkForDestruction(*this); }

}  // namespace tamsel
