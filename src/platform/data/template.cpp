/*
 * Builds a document into a tree of inert objects and makes live copies of it. Builder creates each
 * object and component and lists it as a plan, with parents before their children; Build then
 * resolves the references and numbers the plans. Copy goes through the same lists in the same
 * order, so that a plan's number is also the slot of its copy: objects first, then components, and
 * fields once all of those exist.
 */
#include "platform/data/template.h"

#include <cctype>

#include "platform/data/values.h"
#include "platform/physics/layers.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {

const char* const kObjectKeys =
    "name, active, layer, tag, position, rotation, scale, components, children";

/// Opens a build and closes it however the copy ends.
class BuildScope {
 public:
  explicit BuildScope(Scene& scene) : _scene(scene) { _scene.BeginBuild(); }
  // Runs on an exception too, so each BeginBuild gets its EndBuild.
  ~BuildScope() { _scene.EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  Scene& _scene;
};

// From A, "../B/C" goes to A's parent, then to its child B, then to C. Empty parts and "." stay
// where they are, so an empty path gives `from` itself. A step that finds nothing gives null and
// ends the walk, and a null start gives null.
Object* WalkPath(Object* from, const std::string& path) {
  size_t start = 0;
  while (from && start <= path.size()) {
    size_t slash = path.find('/', start);
    // The last part ends at the end of the path; `start` then becomes size + 1, which stops the
    // loop.
    if (slash == std::string::npos) slash = path.size();
    std::string_view part(path.data() + start, slash - start);
    if (part == "..") {
      from = from->Parent();
    } else if (!part.empty() && part != ".") {
      from = from->FindChild(part);
    }
    start = slash + 1;
  }
  return from;
}

}  // namespace

class Template::Builder {
 public:
  Builder(Template& target, ReadContext& context) : _t(target), _context(context) {}

  void BuildObject(const Doc& doc, const std::string& name, tamsel::Object* parent,
                   int parentIndex) {
    tamsel::Object& object = _t._scene->CreateInertObject(name, parent);
    // Set before anything can fail on this object, so that the destructor of a half-built Template
    // can reach the root.
    if (!parent) _t._root = &object;
    // The index is taken before the children are built, so a parent's number is lower than its
    // children's. Copy needs this to find the parent's copy already made.
    int index = static_cast<int>(_t._objects.size());
    _t._objects.push_back({&object, parentIndex});
    if (doc.IsNull()) return;
    if (!doc.IsMapping() || !doc.tag.empty()) {
      _context.Fail(
          doc, "expected an object (" + std::string(kObjectKeys) + "), found " + doc.Describe());
    }
    const Doc* children = nullptr;
    for (size_t i = 0; i < doc.Size(); ++i) {
      const std::string& key = doc.keys[i];
      const Doc& value = doc.items[i];
      if (key == "children") {
        // Children wait until the object's other keys are done, wherever they stand in the
        // mapping.
        children = &value;
        continue;
      }
      // Each key has its own guard, so when errors are collected one bad key does not hide the
      // others.
      _context.Guard([&] { Key(object, index, key, value); });
    }
    if (!children || children->IsNull()) return;
    _context.Guard([&] {
      data::RequireMapping(*children, _context, "children as a mapping of names to objects");
    });
    // Needed when errors are collected: the guard above then returns after a failure, and the loop
    // must not run on something that is no mapping.
    if (!children->IsMapping()) return;
    for (size_t i = 0; i < children->Size(); ++i) {
      _context.Guard([&] { BuildObject(children->items[i], children->keys[i], &object, index); });
    }
  }

 private:
  // A layer is written as its number or as the name the game gave it.
  int ReadLayer(const Doc& value) {
    // An unquoted 8 is read as a number, while a quoted "8" or a text such as water is looked up
    // as a name.
    if (value.IsScalar() && !value.text.empty() &&
        (value.quoted || !std::isdigit(static_cast<unsigned char>(value.text[0])))) {
      int layer = Layers::NameToLayer(value.text);
      if (layer < 0) _context.Fail(value, "no layer is named \"" + value.text + "\"");
      return layer;
    }
    int64_t layer = data::ReadInteger(value, _context);
    if (layer < 0 || layer > 31) _context.Fail(value, "a layer is a number from 0 to 31");
    return static_cast<int>(layer);
  }

  void Key(tamsel::Object& object, int index, const std::string& key, const Doc& value) {
    if (key == "name") {
      object.SetName(data::ReadText(value, _context));
    } else if (key == "active") {
      object.SetActive(data::ReadBool(value, _context));
    } else if (key == "layer") {
      object.SetLayer(ReadLayer(value));
    } else if (key == "tag") {
      Value<tamsel::Name>::Read(object.tag, value, _context);
    } else if (key == "position") {
      Vec3 position;
      Value<Vec3>::Read(position, value, _context);
      object.transform.SetLocalPosition(position);
    } else if (key == "rotation") {
      Quat rotation;
      Value<Quat>::Read(rotation, value, _context);
      object.transform.SetLocalRotation(rotation);
    } else if (key == "scale") {
      Vec3 scale;
      Value<Vec3>::Read(scale, value, _context);
      object.transform.SetLocalScale(scale);
    } else if (key == "components") {
      if (value.IsNull()) return;
      data::RequireSequence(value, _context, "a list of components");
      for (const Doc& component : value.items) {
        _context.Guard([&] { BuildComponent(component, object, index); });
      }
    } else {
      _context.Fail(value, "an object has no key \"" + key + "\"; expected " + kObjectKeys);
    }
  }

  void BuildComponent(const Doc& doc, tamsel::Object& object, int index) {
    if (doc.tag.empty()) {
      _context.Fail(doc, "expected a component such as !Type {...}, found " + doc.Describe());
    }
    const TypeInfo& type = _context.TypeForTag(doc, nullptr, "a described component");
    if (!type.IsComponent())
      _context.Fail(doc, type.Name() + " is a plain object, not a component");
    if (!doc.IsMapping() && !doc.IsNull()) {
      _context.Fail(
          doc, "expected the fields of " + type.Name() + " as a mapping, found " + doc.Describe());
    }
    tamsel::Component& added =
        object.AddBuiltComponent(type.CreateComponent(), type.Hooks(), type.ExecutionOrder());
    // The plan keeps the number of the owning object, so Copy can put the component on that
    // object's copy.
    _t._components.push_back({index, &type, &added});
    // Set for each component, to empty if it has no scope, so that the scope of the one before
    // does not carry over.
    _context.SetScope(doc.scoped ? doc.scope : std::string());
    if (!doc.IsMapping()) return;
    if (const Doc* enabled = doc.Find("enabled")) {
      _context.Guard([&] { added.SetEnabled(data::ReadBool(*enabled, _context)); });
    }
    // "enabled" was read above as a state of the component itself, so it is skipped among the
    // described fields.
    _context.ReadFields(type, type.Self(added), doc, "enabled");
  }

  Template& _t;
  ReadContext& _context;
};

std::unique_ptr<Template> Template::Build(std::string name, const Doc& doc, ReadContext& context,
                                          Scene& scene, bool sceneRoots) {
  std::unique_ptr<Template> made(new Template(name, scene, sceneRoots));
  Builder builder(*made, context);
  // -1 marks the root, which has no parent in the plan.
  builder.BuildObject(doc, name, nullptr, -1);
  Object* root = made->_root;
  context.ResolveAll([root](const std::string& scope, const std::string& path) {
    // The scope is walked from the root, then the path from there: scope "Arm" with path "../Leg"
    // ends at the root's child Leg.
    return WalkPath(WalkPath(root, scope), path);
  });
  // Objects are numbered first and components after them: with 3 objects and 2 components they get
  // 0 to 2 and 3 to 4. Copy lays out `copies` the same way, which lets CopyContext turn a source
  // into its copy.
  uint32_t next = 0;
  for (const PlanObject& object : made->_objects) made->_index.emplace(object.source, next++);
  for (const PlanComponent& component : made->_components)
    made->_index.emplace(component.source, next++);
  return made;
}

Template::~Template() {
  // The tree was made in _scene, so the root pointer is used just while that scene is still the
  // active one.
  if (_root && Scene::Exists() && &Scene::Active() == _scene) _root->Destroy();
}

Object* Template::Copy(Object* parent, const Vec3* position, const Quat* rotation) const {
  Scene& scene = *_scene;
  // Stays open until the function returns, so the build ends after fields, enabled states and the
  // root's place are set.
  BuildScope build(scene);
  const size_t objectCount = _objects.size();
  std::vector<SceneEntity*> copies(objectCount + _components.size(), nullptr);
  for (size_t i = 0; i < objectCount; ++i) {
    // A scene's first object just holds its roots and is not copied. Slot 0 stays null, so its
    // children get a null parent and become roots themselves.
    if (_sceneRoots && i == 0) continue;
    const PlanObject& plan = _objects[i];
    const Object& source = *plan.source;
    // Parents come earlier in the list, so this slot is already filled, except for the scene's
    // holder.
    Object* above = plan.parent < 0 ? parent : static_cast<Object*>(copies[plan.parent]);
    Object& object = scene.CreateObject(source.GetName(), above);
    const Transform& from = source.transform;
    // Values equal to the defaults are skipped here and below, which relies on a new object
    // starting at position 0, no rotation, scale 1, layer 0 and active.
    if (from.LocalPosition() != Vec3(0)) object.transform.SetLocalPosition(from.LocalPosition());
    if (from.LocalRotation() != Quat(1, 0, 0, 0))
      object.transform.SetLocalRotation(from.LocalRotation());
    if (from.LocalScale() != Vec3(1)) object.transform.SetLocalScale(from.LocalScale());
    if (source.Layer() != 0) object.SetLayer(source.Layer());
    object.tag = source.tag;
    if (!source.ActiveSelf()) object.SetActive(false);
    copies[i] = &object;
  }
  for (size_t j = 0; j < _components.size(); ++j) {
    const PlanComponent& plan = _components[j];
    auto& object = *static_cast<Object*>(copies[plan.object]);
    copies[objectCount + j] = &object.AddBuiltComponent(
        plan.type->CreateComponent(), plan.type->Hooks(), plan.type->ExecutionOrder());
  }
  // Every copy exists before any field is set, so references can point forwards.
  CopyContext context(&_index, &copies);
  for (size_t j = 0; j < _components.size(); ++j) {
    const PlanComponent& plan = _components[j];
    auto& copy = *static_cast<Component*>(copies[objectCount + j]);
    // The context points references inside the template at the new copies and clones plain
    // objects, so that the copy does not share them with the template.
    plan.type->CopyFields(plan.type->Self(copy), plan.type->Self(*plan.source), context);
    if (!plan.source->IsEnabled()) copy.SetEnabled(false);
  }
  // Null for a scene, whose slot 0 was left empty.
  auto* root = static_cast<Object*>(copies[0]);
  // Comes last, so that it replaces the place copied from the template's root; a null pointer
  // keeps the template's own.
  if (root && position) root->transform.SetPosition(*position);
  if (root && rotation) root->transform.SetRotation(*rotation);
  return root;
}

namespace {
Object& Made(Object* root, const Template& source) {
  // Copy returns null for a template built as a scene, which has no single root to hand back.
  if (!root)
    throw InvalidOperationError("\"" + source.Name() + "\" is a scene; load it with Scene::Load");
  return *root;
}
}  // namespace

Object& Instantiate(const Template& source, Object* parent) {
  return Made(source.Copy(parent), source);
}

Object& Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                    Object* parent) {
  return Made(source.Copy(parent, &position, &rotation), source);
}

}  // namespace tamsel
