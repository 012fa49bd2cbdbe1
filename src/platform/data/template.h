#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/data/asset.h"
#include "platform/data/read_context.h"
#include "platform/scene/object.h"

namespace tamsel {

class Scene;

/// A template: an inert tree built once from its data, whose components answer questions but get
/// no hooks, and the plan that copies it. The plan holds the tree's objects and components in
/// order with their described types already found, so instantiating reads nothing and looks up
/// no names.
class Template {
 public:
  static constexpr const char* AssetKindName = "template";

  ~Template();
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& Name() const { return _name; }
  /// The inert tree; a scene's root is a stand-in whose children are the scene's roots.
  Object& Root() const { return *_root; }
  template <class T>
  T* GetComponent() const {
    return _root->GetComponent<T>();
  }

  /// Builds the inert tree from a resolved document in `scene`. With `context.errors` set, every
  /// fault is recorded and building goes on; otherwise the first one throws a `DataError`.
  static std::unique_ptr<Template> Build(std::string name, const Doc& doc, ReadContext& context,
                                         Scene& scene, bool sceneRoots = false);

  /// A new tree like this one under `parent` (or at the root), every field and reference set
  /// before any hook runs. For a scene, its roots are made and the stand-in's place is returned
  /// as nullptr.
  Object* Copy(Object* parent, const Vec3* position = nullptr,
               const Quat* rotation = nullptr) const;

 private:
  struct PlanObject {
    Object* source;
    int parent;  // index in the plan, -1 for the root
  };
  struct PlanComponent {
    int object;
    const TypeInfo* type;
    Component* source;
  };
  class Builder;

  Template(std::string name, Scene& scene, bool sceneRoots)
      : _name(std::move(name)), _scene(&scene), _sceneRoots(sceneRoots) {}

  std::string _name;
  Scene* _scene;
  Object* _root = nullptr;
  bool _sceneRoots;
  std::vector<PlanObject> _objects;  // parents before children
  std::vector<PlanComponent> _components;
  CopyContext::EntityIndex _index;  // objects first, then components
};

/// A new copy of `source` under `parent`, or at the root of the scene.
Object& Instantiate(const Template& source, Object* parent = nullptr);
/// The same, placed at a world position and rotation.
Object& Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                    Object* parent = nullptr);

template <>
const Template& AssetRef<Template>::Get() const;
using TemplateRef = AssetRef<Template>;

}  // namespace tamsel
