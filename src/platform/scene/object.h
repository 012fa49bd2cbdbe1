#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/name.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace tamsel {

class Scene;

/// A node of the scene: a name, a transform, an ordered list of children and of components. The
/// scene owns it; everyone else holds a `Ref<Object>`.
class Object final : public SceneEntity {
 public:
  ~Object() override;  // only the scene makes objects, and only it frees them
  Transform transform{*this};
  Name tag;

  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  Scene& GetScene() const { return _scene; }
  /// "Root/Child/Grandchild", for reports.
  std::string Path() const;

  // Activation. Hooks follow the change: `Enabled` or `Disabled` on every component whose state
  // in the hierarchy changed, and `Created` for those that never were.
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // The hierarchy. Reparenting keeps the world placement unless told not to.
  Object* Parent() const { return _parent; }
  const std::vector<Object*>& Children() const { return _children; }
  Object* Child(size_t index) const {
    return index < _children.size() ? _children[index] : nullptr;
  }
  Object* FindChild(std::string_view name) const;
  void SetParent(Object* parent, bool keepWorldPlacement = true);
  bool IsDescendantOf(const Object& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  Object& Root();

  // Components, in their listed order.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  /// The first T on this object or the nearest ancestor; inactive objects only when asked.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  /// The first T on this object or below it, in hierarchy order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// Marks this object and everything below it for destruction at the end of the frame.
  void Destroy();
  bool Destroying() const { return _destroying; }
  /// A template or other inert object: its components answer questions but get no hooks.
  bool Inert() const { return _inert; }
  /// Kept objects survive scene loads. Only a root can be kept.
  void Keep();
  bool Kept() const { return _kept; }

  /// Adds a component built elsewhere (the data loader), with the hooks its type uses.
  Component& AddBuiltComponent(std::unique_ptr<Component> component, uint32_t hooks, int order);

 private:
  friend class Scene;
  friend class Component;
  Object(Scene& scene, std::string name, bool inert);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
  void RefreshActive(bool notify);

  Scene& _scene;
  std::string _name;
  int _layer = 0;
  Object* _parent = nullptr;
  std::vector<Object*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroying = false;
  bool _inert = false;
  bool _kept = false;
  bool _usesChildrenChanged = false;
  size_t _ownedIndex = 0;  // where the scene keeps it
};

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  AddBuiltComponent(std::move(component), HooksOf<T>(), T::ExecutionOrder);
  return added;
}

namespace detail {

/// `component` as a `T`, or null. A final type is told by its exact type, which costs a fraction
/// of a cast through the class tree; lookups run in every frame's hot loops. The whole game links
/// into one program, in which each type has one name string: comparing their addresses saves the
/// string comparison that telling two different types apart would otherwise cost.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
    return typeid(*component).name() == typeid(T).name() ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace detail

template <class T>
T* Object::GetComponent() const {
  for (const auto& component : _components) {
    if (component->_destroying) continue;
    if (auto* found = detail::ComponentAs<T>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> out;
  for (const auto& component : _components) {
    if (component->_destroying) continue;
    if (auto* found = detail::ComponentAs<T>(component.get())) out.push_back(found);
  }
  return out;
}

template <class T>
T* Object::GetComponentInParent(bool includeInactive) const {
  for (const Object* object = this; object; object = object->_parent) {
    if (!includeInactive && !object->_activeInHierarchy) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !_activeInHierarchy) return;
  for (const auto& component : _components) {
    if (component->_destroying) continue;
    if (auto* found = detail::ComponentAs<T>(component.get())) {
      out.push_back(found);
      if (firstOnly) return;
    }
  }
  for (const Object* child : _children) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

}  // namespace tamsel
