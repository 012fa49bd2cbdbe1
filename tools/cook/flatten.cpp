/*
 * Resolves inheritance by recursion. Object fetches the named base through Template, moves its
 * scopes to the place where it is used and lays the written node over it with Merge, which returns
 * to Object for children that are new or name their own base. Finished templates are kept in
 * _done, while _stack holds those still in progress, so that a cycle ends in an error instead of
 * endless recursion. After a fault the work goes on with what is left, so one run can report
 * several.
 */
#include "flatten.h"

#include <algorithm>
#include <unordered_map>

namespace tamsel::cook {
namespace {

// An empty side adds no slash, so the root's own path is the empty string: "" and "Bow" give
// "Bow", "Archer" and "Bow" give "Archer/Bow".
std::string Join(const std::string& prefix, const std::string& path) {
  if (prefix.empty()) return path;
  return path.empty() ? prefix : prefix + "/" + path;
}

// When a node has both keys, `extends` wins. The value is returned unchecked, so the caller must
// test that it is a scalar.
const Doc* BaseName(const Doc& node) {
  if (!node.IsMapping()) return nullptr;
  if (const Doc* extends = node.Find("extends")) return extends;
  return node.Find("template");
}

/// A tree resolved against its own root, placed at `path` below another: every scope gets the
/// path in front.
void PrefixScopes(Doc& object, const std::string& path) {
  if (path.empty() || !object.IsMapping()) return;
  if (Doc* components = object.Find("components"); components && components->IsSequence()) {
    for (Doc& component : components->items) {
      component.scope = Join(path, component.scope);
      component.scoped = true;
      for (Doc& field : component.items) {
        // A field without a scope of its own has nothing to move; only overriding fields carry
        // one.
        if (field.scoped) field.scope = Join(path, field.scope);
      }
    }
  }
  if (Doc* children = object.Find("children"); children && children->IsMapping()) {
    for (size_t i = 0; i < children->Size(); ++i) {
      // The path is not lengthened by the child's name, because scopes count from the root of the
      // tree and not from the object that holds the component.
      PrefixScopes(children->items[i], path);
    }
  }
}

}  // namespace

void Flattener::Error(const Doc& at, const std::string& message) {
  _errors.push_back(_files.Where(at) + message);
}

// Lets two tags that the registry resolves to the same type match each other when merging. An
// unknown tag stays as written and matches only itself.
std::string Flattener::Canonical(const std::string& tag) const {
  const TypeInfo* type = _types.Find(tag);
  return type ? type->Name() : tag;
}

Doc Flattener::Template(const std::string& name, const Doc& at) {
  // Each template is resolved once, however many others extend it; callers get a copy that they
  // may change.
  if (const Doc* done = _done.Find(name)) return *done;
  const Doc* const* source = _sources.Find(name);
  if (!source) {
    Error(at, "no template \"" + name + "\"");
    return Doc::Mapping(at.file, at.line);
  }
  // A name on the stack is still being resolved, so meeting it again is a cycle. If a extends b
  // and b extends a, asking for a reports "a -> b -> a". The empty mapping returned lets the outer
  // merges finish.
  if (std::find(_stack.begin(), _stack.end(), name) != _stack.end()) {
    std::string cycle;
    for (const std::string& each : _stack) cycle += each + " -> ";
    Error(at, "templates extend each other in a cycle: " + cycle + name);
    return Doc::Mapping(at.file, at.line);
  }
  _stack.push_back(name);
  Doc resolved = Object(**source, "");
  // Without a name of its own a template takes the last part of its path: "heroes/archer" becomes
  // "archer".
  if (!resolved.Find("name")) {
    size_t slash = name.rfind('/');
    resolved.Set("name", Doc::Scalar(name.substr(slash == std::string::npos ? 0 : slash + 1),
                                     (*source)->file, (*source)->line));
  }
  _stack.pop_back();
  _done.Set(name, resolved);
  return resolved;
}

Doc Flattener::Scene(const Doc& scene) {
  Doc root = Doc::Mapping(scene.file, scene.line);
  if (!scene.IsMapping()) {
    Error(scene, "expected a scene: objects: {Name: object, ...}, found " + scene.Describe());
    return root;
  }
  Doc children = Doc::Mapping(scene.file, scene.line);
  for (size_t i = 0; i < scene.Size(); ++i) {
    const Doc& value = scene.items[i];
    if (scene.keys[i] != "objects") {
      Error(value, "a scene has no key \"" + scene.keys[i] + "\"; expected objects");
      continue;
    }
    if (!value.IsMapping()) {
      Error(value, "expected objects as a mapping of names to objects, found " + value.Describe());
      continue;
    }
    for (size_t j = 0; j < value.Size(); ++j) {
      children.Set(value.keys[j], Object(value.items[j], value.keys[j]));
    }
  }
  root.Set("children", std::move(children));
  return root;
}

Doc Flattener::Object(const Doc& node, const std::string& path) {
  Doc base = Doc::Mapping(node.file, node.line);
  if (const Doc* name = BaseName(node)) {
    if (!name->IsScalar()) {
      Error(*name, "expected the name of a template, found " + name->Describe());
    } else {
      base = Template(name->text, *name);
      // The base's name must not pass to whatever extends it, or the fallback in Template would
      // find it and never apply.
      base.Erase("name");
      PrefixScopes(base, path);
    }
  }
  Merge(base, node, path);
  return base;
}

void Flattener::Merge(Doc& into, const Doc& over, const std::string& path) {
  // A child written with nothing after its name leaves the base's child as it was.
  if (over.IsNull()) return;
  if (!over.IsMapping() || !over.tag.empty()) {
    Error(over, "expected an object mapping, found " + over.Describe());
    return;
  }
  // Messages about the merged object then point at the override, not at the base.
  into.file = over.file;
  into.line = over.line;
  for (size_t i = 0; i < over.Size(); ++i) {
    const std::string& key = over.keys[i];
    const Doc& value = over.items[i];
    if (key == "extends" || key == "template") continue;
    if (key == "components" && value.IsSequence()) {
      MergeComponents(into, value);
    } else if (key == "children" && value.IsMapping()) {
      MergeChildren(into, value, path);
    } else {
      into.Set(key, value);  // the builder checks the key and the value
    }
  }
}

void Flattener::MergeComponents(Doc& into, const Doc& list) {
  Doc* existing = into.Find("components");
  if (!existing || !existing->IsSequence()) {
    Doc empty;
    empty.kind = Doc::Kind::Sequence;
    empty.file = list.file;
    empty.line = list.line;
    into.Set("components", std::move(empty));
    // Looked up again, because the old pointer was null or pointed at the value just replaced.
    existing = into.Find("components");
  }
  std::unordered_map<std::string, int> seen;
  for (const Doc& component : list.items) {
    std::string type = Canonical(component.tag);
    // Counts per type within the override. Over a base of [A, B, A], the second A in the list has
    // nth 1: the loop passes the first A, ignores B and stops at the last.
    int nth = seen[type]++;
    Doc* target = nullptr;
    for (Doc& candidate : existing->items) {
      if (!candidate.tag.empty() && Canonical(candidate.tag) == type && nth-- == 0) {
        target = &candidate;
        break;
      }
    }
    if (!target || component.tag.empty()) {
      existing->items.push_back(component);
      continue;
    }
    if (!component.IsMapping()) continue;  // "- !Type" with no fields changes nothing
    // The base had a bare tag here. It becomes a mapping that can take fields, but keeps its type
    // and scope.
    if (!target->IsMapping()) {
      std::string tag = target->tag, scope = target->scope;
      bool scoped = target->scoped;
      *target = Doc::Mapping(component.file, component.line);
      target->tag = tag;
      target->scope = scope;
      target->scoped = scoped;
    }
    for (size_t i = 0; i < component.Size(); ++i) {
      Doc field = component.items[i];
      // The override's references start from the root of the file it was written in.
      if (target->scoped && !target->scope.empty() && !field.scoped) {
        // An empty scope that is marked as scoped means this file's root, not the component's
        // scope. If this tree is later placed at "Camp", PrefixScopes turns it into "Camp".
        field.scoped = true;
        field.scope.clear();
      }
      target->Set(component.keys[i], std::move(field));
    }
  }
}

void Flattener::MergeChildren(Doc& into, const Doc& children, const std::string& path) {
  Doc* existing = into.Find("children");
  if (!existing || !existing->IsMapping()) {
    into.Set("children", Doc::Mapping(children.file, children.line));
    existing = into.Find("children");
  }
  for (size_t i = 0; i < children.Size(); ++i) {
    const std::string& name = children.keys[i];
    const Doc& child = children.items[i];
    std::string childPath = Join(path, name);
    Doc* base = existing->Find(name);
    // A child that names its own template replaces the base's child of that name instead of
    // merging into it.
    if (base && !BaseName(child)) {
      Merge(*base, child, childPath);
    } else {
      existing->Set(name, Object(child, childPath));
    }
  }
}

}  // namespace tamsel::cook
