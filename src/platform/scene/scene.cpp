/*
 * Runs the life of a scene's objects and components: it owns the objects, calls their hooks in
 * order and frees what was destroyed. An added component goes through ComponentAdded to
 * CreateAndEnable, at once or when the outermost build ends, and CallEnabled puts it on the lists
 * that RunFrame and RunLateFrame walk. Destruction takes two steps: marking sets flags and fills
 * queues, then FlushDestruction runs the last hooks and frees the memory. Raw pointers survive a
 * mark, since memory goes only in that flush or with the scene.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/type_name.h"

namespace tamsel {
namespace {

Scene* g_active = nullptr;

// Equal orders compare as equal, which leaves the stable sort in CreateAndEnable to keep them in
// the sequence they came in.
bool RunsBefore(const Component* a, const Component* b) {
  if (a->Order() != b->Order()) return a->Order() < b->Order();
  return false;
}

// Lists each object before its children, so walking the result backwards meets children before
// parents, as FlushDestruction needs.
void CollectSubtree(Object& object, std::vector<Object*>& objects) {
  objects.push_back(&object);
  for (Object* child : object.Children()) CollectSubtree(*child, objects);
}

/// The sibling positions from the root down to `object`: ordering these orders the objects as a
/// walk of the hierarchy, parents first, meets them.
std::vector<size_t> HierarchyPath(const Object& object) {
  std::vector<size_t> path;
  // The climb collects positions from the bottom up, hence the reversal below. For the second
  // child of a root's third child it pushes 1, 2 and then the 0, giving {0, 2, 1}.
  for (const Object* at = &object; const Object* parent = at->Parent(); at = parent) {
    const auto& siblings = parent->Children();
    path.push_back(
        static_cast<size_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
  }
  path.push_back(0);  // the root's place, which the caller fills in
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

// ---- hook lists

void Scene::HookList::Add(Component* component) { incoming.push_back(component); }

// An entry in `items` is blanked rather than erased because RunList may be walking that vector by
// index; erasing would shift the next component into a place already passed. Removing a component
// that is not listed does nothing.
void Scene::HookList::Remove(Component* component) {
  auto found = std::find(items.begin(), items.end(), component);
  if (found != items.end()) {
    *found = nullptr;
    dirty = true;
    return;
  }
  auto waiting = std::find(incoming.begin(), incoming.end(), component);
  if (waiting != incoming.end()) incoming.erase(waiting);
}

// Blanks must go before the insertions, because the comparison below reads through every pointer
// it is given.
void Scene::HookList::Merge() {
  if (dirty) {
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    dirty = false;
  }
  for (Component* component : incoming) {
    // Sorts by execution order, then by when the component was added. With orders 0, 0, 5 listed,
    // a newer component of order 0 goes in at index 2, after its equals and before the 5.
    auto at = std::upper_bound(items.begin(), items.end(), component,
                               [](const Component* a, const Component* b) {
                                 if (a->Order() != b->Order()) return a->Order() < b->Order();
                                 return a->_sequence < b->_sequence;
                               });
    items.insert(at, component);
  }
  incoming.clear();
}

template <class Call>
void Scene::RunList(HookList& list, const char* hook, Call&& call) {
  list.Merge();
  // Entries added during the pass wait in `incoming`; removed ones turn to nullptr.
  for (size_t i = 0; i < list.items.size(); ++i) {
    Component* component = list.items[i];
    if (!component) continue;
    Guarded([&] { call(*component); }, [&] { return component->Path() + " " + hook; });
  }
}

// ---- the scene

Scene::Scene() {
  // Ids start at 1 and rise with each scene made, and the newest scene becomes the active one.
  static uint64_t next = 0;
  _id = ++next;
  g_active = this;
}

Scene::~Scene() {
  // Quit comes first because its hooks still need the objects and components in place.
  if (!_quitting) Quit();
  // Templates and other inert objects go last, without hooks.
  _roots.clear();
  // Components of all objects go before the first object is freed, so no component outlives its
  // object or a neighbour's.
  for (auto& object : _owned) {
    if (object) object->_components.clear();
  }
  _owned.clear();
  // If a newer scene has become active in the meantime, it stays so.
  if (g_active == this) g_active = nullptr;
}

Scene& Scene::Active() {
  if (!g_active) throw InvalidOperationError("There is no scene.");
  return *g_active;
}

bool Scene::Exists() { return g_active != nullptr; }

Object& Scene::NewObject(std::string name, Object* parent, bool inert) {
  std::unique_ptr<Object> owned(new Object(*this, std::move(name), inert));
  Object& object = *owned;
  // Taken before the push, so it is the index the object is about to get; FlushDestruction uses it
  // to find the owner without a search.
  object._ownedIndex = _owned.size();
  _owned.push_back(std::move(owned));
  ++_objectCount;
  Attach(object, parent, -1);
  object.RefreshActive(false);
  return object;
}

Object& Scene::CreateObject(std::string name, Object* parent) {
  // Inertness passes down from the parent; without a parent the object is an ordinary root.
  Object& object = NewObject(std::move(name), parent, parent && parent->_inert);
  NotifyChildrenChanged(parent);
  return object;
}

Object& Scene::CreateInertObject(std::string name, Object* parent) {
  return NewObject(std::move(name), parent, true);
}

// A negative index, or one at or past the end, appends. An inert object without a parent goes into
// no list at all, so walks over `_roots`, such as those of FirstLive and Quit, don't meet it.
void Scene::Attach(Object& object, Object* parent, int index) {
  std::vector<Object*>* siblings = nullptr;
  if (parent) {
    siblings = &parent->_children;
  } else if (!object._inert) {
    siblings = &_roots;
  }
  object._parent = parent;
  if (siblings) {
    if (index < 0 || static_cast<size_t>(index) >= siblings->size()) {
      siblings->push_back(&object);
    } else {
      siblings->insert(siblings->begin() + index, &object);
    }
  }
  object.transform.MarkDirty();
  // What is made under something being destroyed goes with it.
  if (parent && parent->_destroying) MarkForDestruction(object);
}

// The transform is unlisted while the parent link still stands. An inert object without a parent
// is in no list, so the search finds nothing and nothing is erased.
void Scene::Detach(Object& object) {
  if (object._parent) object.transform.Unlist();
  std::vector<Object*>& siblings = object._parent ? object._parent->_children : _roots;
  auto found = std::find(siblings.begin(), siblings.end(), &object);
  if (found != siblings.end()) siblings.erase(found);
  object._parent = nullptr;
}

void Scene::NotifyChildrenChanged(Object* parent) {
  if (!parent || !parent->_usesChildrenChanged || !parent->_activeInHierarchy ||
      parent->_destroying) {
    return;
  }
  // Goes by index and rereads the size, since a hook may add components and so move the vector's
  // storage.
  for (size_t i = 0; i < parent->_components.size(); ++i) {
    Component* component = parent->_components[i].get();
    if (!component->Handles(Hook::ChildrenChanged) || !component->_enabledCalled) continue;
    Guarded([&] { component->ChildrenChanged(); },
            [&] { return component->Path() + " ChildrenChanged"; });
  }
}

namespace {

// Visits the live objects depth first, in the order of the hierarchy, until `visit` returns true.
template <class Visit>
Object* FirstLive(const std::vector<Object*>& roots, Visit&& visit) {
  // The stack is filled in reverse so that the first sibling is on top. Roots A, B are stacked as
  // B, A; A is popped, and its children then land above B and are visited before it.
  std::vector<Object*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    Object* object = stack.back();
    stack.pop_back();
    // Skipping an object here also skips everything below it, as its children are never stacked.
    if (!object->ActiveInHierarchy() || object->Destroying()) continue;
    if (visit(*object)) return object;
    const auto& children = object->Children();
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
  return nullptr;
}

}  // namespace

Object* Scene::FindWithTag(tamsel::Name tag) const {
  return FirstLive(_roots, [tag](const Object& object) { return object.tag == tag; });
}

std::vector<Object*> Scene::FindAllWithTag(tamsel::Name tag) const {
  std::vector<Object*> out;
  FirstLive(_roots, [&](Object& object) {
    if (object.tag == tag) out.push_back(&object);
    // Returning false keeps the walk going, so it covers the whole scene instead of stopping at
    // the first match.
    return false;
  });
  return out;
}

Object* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (Object* root : _roots) {
    if (root->_destroying || root->GetName() != first) continue;
    Object* object = root;
    while (object && slash != std::string_view::npos) {
      size_t next = path.find('/', slash + 1);
      object = object->FindChild(path.substr(slash + 1, next - slash - 1));
      slash = next;
    }
    if (object) return object;
  }
  return nullptr;
}

// ---- creation and activation

void Scene::BeginBuild() { ++_buildDepth; }

void Scene::EndBuild() {
  // Builds nest, and only the outermost end runs hooks: at depth 2 the first call drops to 1 and
  // returns, the second reaches 0 and goes on.
  if (--_buildDepth > 0) return;
  std::vector<Component*> waiting;
  // Emptied before any hook runs, so a build that a hook starts and ends collects only its own
  // components.
  waiting.swap(_waiting);
  // Put them in hierarchy order: each subtree that was built, walked parents first. A subtree's
  // top is the highest object on its branch that has a waiting component; only those are walked,
  // not the whole tree they went into (a monster's bar joins hundreds of others).
  std::vector<Object*> owners, roots;  // roots in the order their first component came
  for (Component* component : waiting) {
    component->_awaitingBuild = true;
    owners.push_back(component->_object);
    Object* root = &component->_object->Root();
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
  }
  // Address order serves only to drop duplicates and allow the binary search below; it says
  // nothing about the hierarchy, which is why the trees are sorted again by path.
  std::sort(owners.begin(), owners.end());
  owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
  std::vector<Object*> trees;
  for (Object* owner : owners) {
    Object* top = owner;
    for (Object* up = owner->Parent(); up; up = up->Parent()) {
      // The climb doesn't stop at a gap. With components waiting on A and on its grandchild C but
      // not on B between them, C still climbs to A, and one tree covers both.
      if (std::binary_search(owners.begin(), owners.end(), up)) top = up;
    }
    if (std::find(trees.begin(), trees.end(), top) == trees.end()) trees.push_back(top);
  }
  if (trees.size() > 1) {
    std::vector<std::pair<std::vector<size_t>, Object*>> placed;
    for (Object* tree : trees) {
      std::vector<size_t> path = HierarchyPath(*tree);
      // Puts the root's rank by first arrival in the leading place, so comparing paths compares
      // roots first: {0, 2} comes before {1, 0}, and {0, 2} before {0, 3}.
      path[0] =
          static_cast<size_t>(std::find(roots.begin(), roots.end(), &tree->Root()) - roots.begin());
      placed.emplace_back(std::move(path), tree);
    }
    std::sort(placed.begin(), placed.end());
    for (size_t i = 0; i < placed.size(); ++i) trees[i] = placed[i].second;
  }
  std::vector<Component*> ready;
  for (Object* tree : trees) {
    std::vector<Object*> objects;
    CollectSubtree(*tree, objects);
    for (Object* object : objects) {
      for (auto& component : object->_components) {
        // The flag tells components of this build from older ones that sit in the same subtree.
        if (!component->_awaitingBuild) continue;
        component->_awaitingBuild = false;
        // A component on an inactive object is dropped here without losing its hooks:
        // ActivationChanged collects it when the object becomes active.
        if (object->_activeInHierarchy && !component->_destroying) ready.push_back(component.get());
      }
    }
  }
  CreateAndEnable(ready);
}

void Scene::ComponentAdded(Component& component) {
  // The number rises with every component added and breaks ties between equal execution orders in
  // HookList::Merge.
  component._sequence = ++_sequence;
  Object& object = *component._object;
  if (object._inert) return;
  if (object._destroying) {
    MarkForDestruction(component);
    return;
  }
  if (_buildDepth > 0) {
    _waiting.push_back(&component);
    return;
  }
  // Nothing is queued for an inactive object; `Created` waits until ActivationChanged finds the
  // component.
  if (!object._activeInHierarchy) return;
  std::vector<Component*> one{&component};
  CreateAndEnable(one);
}

// Each component gets `Created` and then `Enabled` before the next one gets either: for A and B
// the calls are A Created, A Enabled, B Created, B Enabled. Thus A's `Enabled` can't count on B
// having been created.
void Scene::CreateAndEnable(std::vector<Component*>& components) {
  // `components` is in hierarchy and listed order; the sort keeps that within one execution order.
  std::stable_sort(components.begin(), components.end(), RunsBefore);
  for (Component* component : components) {
    // A hook before this one may have destroyed it or switched its object off again.
    if (component->_destroying || !component->_object->_activeInHierarchy) continue;
    if (!component->_created) {
      // Set before the call, so a hook that switches its own object off and on again doesn't get
      // `Created` twice.
      component->_created = true;
      Guarded([&] { component->Created(); }, [&] { return component->Path() + " Created"; });
    }
    // Checked again because `Created` may have disabled, deactivated or destroyed the component,
    // or already led to its `Enabled`.
    if (component->_enabled && component->_object->_activeInHierarchy &&
        !component->_enabledCalled && !component->_destroying) {
      CallEnabled(*component);
    }
  }
}

void Scene::CallEnabled(Component& component) {
  // Flag and lists are settled before the hook runs, so a component that disables itself inside
  // `Enabled` is found enabled and is taken off the lists again.
  component._enabledCalled = true;
  Register(component);
  Guarded([&] { component.Enabled(); }, [&] { return component.Path() + " Enabled"; });
}

void Scene::CallDisabled(Component& component) {
  component._enabledCalled = false;
  Unregister(component);
  Guarded([&] { component.Disabled(); }, [&] { return component.Path() + " Disabled"; });
}

void Scene::Register(Component& component) {
  if (component.Handles(Hook::Frame)) _frame.Add(&component);
  if (component.Handles(Hook::LateFrame)) _lateFrame.Add(&component);
  // The pending flag prevents a second entry when a component is disabled and enabled again before
  // its first frame. Unregister leaves the entry in place, and RunFirstFrames sorts out whether it
  // still counts.
  if (!component._firstFrameDone && !component._firstFramePending &&
      component.Handles(Hook::FirstFrame)) {
    component._firstFramePending = true;
    _firstFrames.push_back(&component);
  }
}

void Scene::Unregister(Component& component) {
  if (component.Handles(Hook::Frame)) _frame.Remove(&component);
  if (component.Handles(Hook::LateFrame)) _lateFrame.Remove(&component);
}

// Call this only when the wish changes: adding doesn't look for an existing entry, while removing
// takes out one.
void Scene::FramesWanted(Component& component, bool want) {
  if (want) {
    _frame.Add(&component);
  } else {
    _frame.Remove(&component);
  }
}

// Expects the activity flags of the subtree to be up to date already, since it picks its branch
// and its objects by them.
void Scene::ActivationChanged(Object& root) {
  std::vector<Object*> objects;
  CollectSubtree(root, objects);
  if (root._activeInHierarchy) {
    std::vector<Component*> components;
    for (Object* object : objects) {
      // A child that is switched off itself stays inactive under an active parent and gets no
      // hooks.
      if (!object->_activeInHierarchy) continue;
      for (auto& component : object->_components) components.push_back(component.get());
    }
    CreateAndEnable(components);
  } else {
    for (Object* object : objects) {
      for (size_t i = 0; i < object->_components.size(); ++i) {
        Component* component = object->_components[i].get();
        component->_routines.Dispose();  // routines end with their object's activity
        if (component->_enabledCalled) CallDisabled(*component);
      }
    }
  }
}

// ---- the frame

void Scene::RunFirstFrames() {
  // Repeats until the queue is empty, so components enabled by a `FirstFrame` hook get their own
  // in the same call. Swapping the queue out keeps those additions from disturbing the loop.
  while (!_firstFrames.empty()) {
    std::vector<Component*> pending;
    pending.swap(_firstFrames);
    for (Component* component : pending) {
      // Cleared even for a component skipped below, so that one disabled at the moment is queued
      // again when it is next enabled.
      component->_firstFramePending = false;
      if (component->_destroying && component->_enabledCalled) {
        // `_enabledCalled` stays set, so FlushDestruction still calls `Disabled`; taking it off
        // the lists a second time there is harmless.
        Unregister(*component);  // it never started, so it gets no frames before it goes
        continue;
      }
      if (!component->_enabledCalled || component->_destroying || component->_firstFrameDone)
        continue;
      component->_firstFrameDone = true;
      Guarded([&] { component->FirstFrame(); }, [&] { return component->Path() + " FirstFrame"; });
    }
  }
}

void Scene::RunFrame() {
  RunList(_frame, "Frame", [](Component& component) { component.Frame(); });
}

void Scene::RunLateFrame() {
  RunList(_lateFrame, "LateFrame", [](Component& component) { component.LateFrame(); });
}

// ---- destruction

void Scene::MarkForDestruction(Object& object) {
  if (object._destroying) return;
  std::vector<Object*> objects;
  CollectSubtree(object, objects);
  // The whole subtree is flagged at once but only its top is queued. A descendant marked earlier
  // has its own entry, which FlushDestruction sorts out when it picks the tops.
  for (Object* each : objects) {
    each->_destroying = true;
    for (auto& component : each->_components) component->_destroying = true;
  }
  _doomedObjects.push_back(&object);
}

void Scene::MarkForDestruction(Component& component) {
  if (component._destroying) return;
  component._destroying = true;
  _doomedComponents.push_back(&component);
}

void Scene::FlushDestruction() {
  // A hook that calls this during a flush returns at once; what it marked is taken by the next
  // round of the outer call.
  if (_flushing) return;
  _flushing = true;
  std::vector<Object*> doomedRoots;
  std::vector<Component*> doomedComponents;
  // Hooks may destroy or create more; each round takes what the last one left.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    std::vector<Object*> roots;
    roots.swap(_doomedObjects);
    std::vector<Component*> loose;
    loose.swap(_doomedComponents);
    std::vector<Component*> batch;
    for (Object* root : roots) {
      std::vector<Object*> objects;
      CollectSubtree(*root, objects);
      for (Object* object : objects) {
        for (auto& component : object->_components) batch.push_back(component.get());
      }
      doomedRoots.push_back(root);
    }
    for (Component* component : loose) {
      // A component marked alone and then again with its object is in the batch twice;
      // `_enabledCalled` and `_destroyedCalled` keep its hooks from running twice.
      batch.push_back(component);
      doomedComponents.push_back(component);
    }
    // Three separate passes: every component in the batch is disabled before any gets `Destroyed`,
    // so that hook sees the others already disabled but still in memory.
    for (Component* component : batch) {
      if (component->_enabledCalled) CallDisabled(*component);
    }
    for (Component* component : batch) component->_routines.Dispose();
    for (Component* component : batch) {
      if (component->_created && !component->_destroyedCalled) {
        component->_destroyedCalled = true;
        Guarded([&] { component->Destroyed(); }, [&] { return component->Path() + " Destroyed"; });
      }
    }
  }

  // The whole batch is over: now references to it turn to none.
  auto dying = [](Component* component) { return component->_destroying; };
  // These queues hold raw pointers, so dying components must leave them before their memory goes;
  // the frame lists were cleared by CallDisabled.
  _firstFrames.erase(std::remove_if(_firstFrames.begin(), _firstFrames.end(), dying),
                     _firstFrames.end());
  _waiting.erase(std::remove_if(_waiting.begin(), _waiting.end(), dying), _waiting.end());
  for (Component* component : doomedComponents) {
    Object& object = *component->_object;
    if (object._destroying) continue;  // goes with its object
    auto& list = object._components;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == component) {
        list.erase(it);
        break;
      }
    }
  }
  // Pick the tops first: freeing one frees what lies below it.
  std::vector<Object*> tops;
  for (Object* root : doomedRoots) {
    // If child B was marked before its parent A, both are queued, but B's parent is dying, so only
    // A is a top and B is freed once.
    if (!root->_parent || !root->_parent->_destroying) tops.push_back(root);
  }
  std::vector<Object*> changedParents;
  for (Object* root : tops) {
    Object* parent = root->_parent;
    Detach(*root);
    if (parent) changedParents.push_back(parent);
    std::vector<Object*> objects;
    CollectSubtree(*root, objects);
    // Backwards means children first. By the time a parent clears `_children`, those pointers lead
    // to freed objects and are dropped unread.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
      Object* object = *it;
      object->_components.clear();
      object->_children.clear();
      size_t index = object->_ownedIndex;
      std::unique_ptr<Object> owned = std::move(_owned[index]);
      // Fills the gap with the last entry instead of shifting the rest. Of five objects, freeing
      // index 1 moves the one at 4 there and sets its `_ownedIndex` to 1. `owned` frees the object
      // only at the end of this step, when the list is consistent again.
      if (index + 1 != _owned.size()) {
        _owned[index] = std::move(_owned.back());
        _owned[index]->_ownedIndex = index;
      }
      _owned.pop_back();
      --_objectCount;
    }
  }
  // Must be lowered before the closing FlushDestruction call, which would otherwise return without
  // doing anything.
  _flushing = false;
  for (Object* parent : changedParents) {
    if (!parent->_destroying) NotifyChildrenChanged(parent);
  }
  // A children-changed hook may have destroyed more.
  if (!_doomedObjects.empty() || !_doomedComponents.empty()) FlushDestruction();
}

// ---- loading and quitting

void Scene::Load(const std::string& name) { LoadInBackground(name); }

std::shared_ptr<SceneLoad> Scene::LoadInBackground(const std::string& name) {
  // Only notes the request; RunPendingLoad does the work. A newer request takes the place of one
  // that hasn't run yet.
  _pendingLoad = std::make_shared<SceneLoad>();
  _pendingLoad->name = name;
  return _pendingLoad;
}

void Scene::RunPendingLoad() {
  if (!_pendingLoad || _quitting) return;
  // Moved out first, so a load requested by a hook or the builder is kept for the next call.
  std::shared_ptr<SceneLoad> load = std::move(_pendingLoad);
  std::vector<Object*> roots = _roots;
  for (Object* root : roots) {
    if (!root->_kept) root->Destroy();
  }
  FlushDestruction();
  onUnloaded.Invoke();
  _name = load->name;
  load->progress = 0.9f;
  if (_builder) {
    // Like an instantiation: the whole scene exists before its first hook runs.
    BeginBuild();
    Guarded([&] { _builder(*this, load->name); }, [&] { return "loading scene " + load->name; });
    // Runs the waiting `Created` and `Enabled` hooks, so they come before the load reads as done
    // and before `onLoaded`.
    EndBuild();
  }
  load->progress = 1;
  load->done = true;
  onLoaded.Invoke(_name);
}

void Scene::Quit() {
  if (_quitting) return;
  _quitting = true;
  // Kept objects go too, unlike in a scene load. The list is copied because destruction takes
  // roots out of `_roots`.
  std::vector<Object*> roots = _roots;
  for (Object* root : roots) root->Destroy();
  FlushDestruction();
  onUnloaded.Invoke();  // torn down the same way as a scene load, so registries reset
}

}  // namespace tamsel
