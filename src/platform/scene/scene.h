#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/callbacks.h"
#include "platform/scene/object.h"

namespace tamsel {

/// A scene being loaded in the background. The load takes effect between frames.
struct SceneLoad {
  std::string name;
  bool done = false;
  float progress = 0;
};

/// Owns every object and component, calls their hooks and carries out destruction and scene loads.
/// There is one at a time, reached through `Scene::Active()`.
class Scene {
 public:
  using Builder = std::function<void(Scene&, const std::string& name)>;

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene& Active();
  static bool Exists();
  /// Different for every scene model made in this process; registries use it to know when to
  /// hook themselves up again.
  uint64_t Id() const { return _id; }

  /// A new, active object at the root or under `parent`.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  /// An object that never gets hooks, outside the scene's roots: the root of a template.
  Object& CreateInertObject(std::string name, Object* parent = nullptr);

  const std::vector<Object*>& Roots() const { return _roots; }
  Object* FindWithTag(Name tag) const;
  std::vector<Object*> FindAllWithTag(Name tag) const;
  /// The first object at "Root/Child" (or a root's name alone), active or not.
  Object* Find(std::string_view path) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;

  /// While a build is open, new components wait; closing the outermost build gives each, by
  /// execution order, parents before children and in listed order, `Created` and `Enabled`.
  void BeginBuild();
  void EndBuild();

  // The frame's phases, in the order the engine calls them.
  void RunFirstFrames();
  void RunFrame();
  void RunLateFrame();
  /// Carries out every pending destruction: `Disabled`, then `Destroyed`, then the objects go.
  void FlushDestruction();

  // Scene loading happens between frames: every object that is not kept is destroyed, then
  // `onUnloaded` is raised, then the builder makes the new scene and `onLoaded` is raised.
  const std::string& Name() const { return _name; }
  void Load(const std::string& name);
  std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
  void SetBuilder(Builder builder) { _builder = std::move(builder); }
  /// Runs a pending load; the engine calls this after a frame's drawing.
  void RunPendingLoad();
  Callbacks<> onUnloaded;
  Callbacks<const std::string&> onLoaded;

  /// Sets the quitting flag and destroys everything, kept objects too.
  void Quit();
  bool Quitting() const { return _quitting; }

  /// How many objects and components exist, for leak checks.
  size_t ObjectCount() const { return _objectCount; }

 private:
  friend class Object;
  friend class Component;

  Object& NewObject(std::string name, Object* parent, bool inert);
  void Attach(Object& object, Object* parent, int index);
  void Detach(Object& object);
  void NotifyChildrenChanged(Object* parent);

  void ComponentAdded(Component& component);
  void CreateAndEnable(std::vector<Component*>& components);
  void ActivationChanged(Object& root);
  void CallEnabled(Component& component);
  void CallDisabled(Component& component);
  void MarkForDestruction(Object& object);
  void MarkForDestruction(Component& component);
  void Register(Component& component);
  void Unregister(Component& component);
  void FramesWanted(Component& component, bool want);

  struct HookList {
    std::vector<Component*> items;     // in execution order; nullptr where one left
    std::vector<Component*> incoming;  // joins at the start of the next pass
    bool dirty = false;
    void Add(Component* component);
    void Remove(Component* component);
    void Merge();
  };
  template <class Call>
  void RunList(HookList& list, const char* hook, Call&& call);

  uint64_t _id;
  std::vector<Object*> _roots;
  std::vector<std::unique_ptr<Object>> _owned;  // every object, in creation order
  size_t _objectCount = 0;
  HookList _frame, _lateFrame;
  std::vector<Component*> _firstFrames;
  std::vector<Component*> _waiting;  // created inside an open build
  int _buildDepth = 0;
  std::vector<Object*> _doomedObjects;
  std::vector<Component*> _doomedComponents;
  uint64_t _sequence = 0;

  std::string _name;
  std::shared_ptr<SceneLoad> _pendingLoad;
  Builder _builder;
  bool _quitting = false;
  bool _flushing = false;
};

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
  std::vector<T*> out;
  for (Object* root : _roots) {
    for (T* found : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(found);
  }
  return out;
}

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
  for (Object* root : _roots) {
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

// Component's searches, here where Object is complete.
template <class T>
T* Component::GetComponent() const {
  return _object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _object->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _object->GetComponentInChildren<T>(includeInactive);
}

}  // namespace tamsel
