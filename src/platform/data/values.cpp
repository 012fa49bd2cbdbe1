/*
 * Reads typed values out of parsed document nodes and reports what was expected when a node does
 * not fit. Small parsers test a scalar without raising errors; the `Read` functions wrap them and
 * call `context.Fail`, while `ReadAny` tries them in turn to pick a type. References to objects
 * are handled in two steps: the path and component type are read and checked first, and a bound
 * method is connected later, when its target object is passed to a callback. Code after a `Fail`
 * relies on it not returning.
 */
#include "platform/data/values.h"

#include <cerrno>
#include <cstdlib>

namespace tamsel::data {
namespace {

const char* const kRefForm = "a path such as \"Body/Head\", or {ref: path, component: Type}";

// Quoted text is refused so that a quoted "12" stays text. Empty text must be refused too, because
// `strtoll` would stop at its end at once and it would pass as 0.
bool ParseInteger(const Doc& node, int64_t& out) {
  if (!node.IsScalar() || node.quoted || node.text.empty()) return false;
  const char* begin = node.text.c_str();
  char* end = nullptr;
  // `strtoll` sets `errno` on overflow but does not clear it on success, so an old value would
  // make a good number fail.
  errno = 0;
  long long value = std::strtoll(begin, &end, 10);
  // The whole text must be used up: "12px" and "1.5" stop early and are refused. With base 10,
  // "010" is 10 and "0x10" stops at the x.
  if (errno != 0 || *end != '\0') return false;
  out = value;
  return true;
}

// Accepts whole numbers as well as fractions, so callers that care about the difference must try
// `ParseInteger` first. `out` is left alone on failure.
bool ParseNumber(const Doc& node, double& out) {
  if (!node.IsScalar() || node.quoted || node.text.empty()) return false;
  const std::string& text = node.text;
  if (text == ".inf" || text == "+.inf") return out = HUGE_VAL, true;
  if (text == "-.inf") return out = -HUGE_VAL, true;
  // Only decimal forms: no hexadecimal, no "nan" or "infinity" words.
  for (char c : text) {
    // `strtod` would accept the forms ruled out here. The filter checks characters only; a wrong
    // arrangement such as "1.2.3" is caught by the `end` test below.
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
          c == 'e' || c == 'E')) {
      return false;
    }
  }
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (*end != '\0') return false;
  out = value;
  return true;
}

// Only these six spellings count. Words such as "yes" are not booleans, and neither is a quoted
// "true".
bool ParseBool(const Doc& node, bool& out) {
  if (!node.IsScalar() || node.quoted) return false;
  const std::string& t = node.text;
  if (t == "true" || t == "True" || t == "TRUE") return out = true, true;
  if (t == "false" || t == "False" || t == "FALSE") return out = false, true;
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ReadBool(const Doc& node, ReadContext& context) {
  bool value = false;
  if (!ParseBool(node, value))
    context.Fail(node, "expected true or false, found " + node.Describe());
  return value;
}

int64_t ReadInteger(const Doc& node, ReadContext& context) {
  int64_t value = 0;
  if (!ParseInteger(node, value))
    context.Fail(node, "expected a whole number, found " + node.Describe());
  return value;
}

double ReadNumber(const Doc& node, ReadContext& context) {
  double value = 0;
  if (!ParseNumber(node, value)) context.Fail(node, "expected a number, found " + node.Describe());
  return value;
}

// A null node reads as empty text rather than failing. Numbers and quoted scalars are accepted as
// written. The result refers into the node or to a static string, so it must not be kept longer
// than the node.
const std::string& ReadText(const Doc& node, ReadContext& context) {
  static const std::string empty;
  if (node.IsNull()) return empty;
  if (!node.IsScalar() || !node.tag.empty()) {
    context.Fail(node, "expected text, found " + node.Describe());
  }
  return node.text;
}

void RequireSequence(const Doc& node, ReadContext& context, const char* expected) {
  if (!node.IsSequence())
    context.Fail(node, std::string("expected ") + expected + ", found " + node.Describe());
}

void RequireMapping(const Doc& node, ReadContext& context, const char* expected) {
  if (!node.IsMapping() || !node.tag.empty()) {
    context.Fail(node, std::string("expected ") + expected + ", found " + node.Describe());
  }
}

// The count must match exactly, and `out` needs room for `count` floats. The length is added to
// the message only for a sequence, where it explains the mismatch.
void ReadNumbers(const Doc& node, ReadContext& context, float* out, size_t count) {
  if (!node.IsSequence() || node.Size() != count) {
    context.Fail(node, "expected a list of " + std::to_string(count) + " numbers, found " +
                           node.Describe() +
                           (node.IsSequence() ? " of " + std::to_string(node.Size()) : ""));
  }
  for (size_t i = 0; i < count; ++i)
    out[i] = static_cast<float>(ReadNumber(node.items[i], context));
}

Vec4 ReadColour(const Doc& node, ReadContext& context) {
  if (node.IsScalar()) {
    const std::string& text = node.text;
    bool ok = text.size() == 7 || text.size() == 9;
    ok = ok && text[0] == '#';
    // Alpha starts at 1, so the six-digit form is opaque.
    float channels[4] = {0, 0, 0, 1};
    // The accepted lengths are odd, so after the `#` the digits come in full pairs and `i + 1`
    // stays inside the text. "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha
    // left at 1.
    for (size_t i = 1; ok && i < text.size(); i += 2) {
      int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
      ok = high >= 0 && low >= 0;
      if (ok) channels[(i - 1) / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!ok)
      context.Fail(node,
                   "expected a colour \"#rrggbb\" or \"#rrggbbaa\", found " + node.Describe());
    return Vec4(channels[0], channels[1], channels[2], channels[3]);
  }
  Vec4 value(0);
  // Writes four floats starting at `x`, which relies on `Vec4` holding its components next to one
  // another in order.
  ReadNumbers(node, context, &value.x, 4);
  return value;
}

// A single number is a shorthand for a constant curve. Keys are passed on in the order they are
// listed; nothing here sorts them.
Curve ReadCurve(const Doc& node, ReadContext& context) {
  if (node.IsScalar()) return Curve::Constant(static_cast<float>(ReadNumber(node, context)));
  RequireSequence(node, context,
                  "a curve: a number, or a list of keys [time, value] or "
                  "[time, value, inTangent, outTangent]");
  std::vector<Curve::Key> keys;
  for (const Doc& item : node.items) {
    if (!item.IsSequence() || (item.Size() != 2 && item.Size() != 4)) {
      context.Fail(item,
                   "expected a key [time, value] or [time, value, inTangent, outTangent], found " +
                       item.Describe());
    }
    // A key of two numbers leaves both tangents at 0: [0, 1] becomes time 0, value 1, tangents 0
    // and 0.
    float numbers[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < item.Size(); ++i)
      numbers[i] = static_cast<float>(ReadNumber(item.items[i], context));
    keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  return Curve(std::move(keys));
}

// Names must match exactly, including case. The result is the number given to `AddEnum`, which the
// caller has to cast back to its enum.
int64_t ReadEnum(const Doc& node, ReadContext& context, std::type_index type) {
  const EnumInfo* info = context.types.EnumOf(type);
  if (!info)
    context.Fail(node, std::string("the field's enum ") + type.name() + " is not described");
  if (node.IsScalar()) {
    for (const auto& [text, value] : info->values) {
      if (text == node.text) return value;
    }
  }
  context.Fail(node,
               "expected a " + info->name + " (" + info->List() + "), found " + node.Describe());
}

Any ReadAny(const Doc& node, ReadContext& context) {
  // Checked before the scalar cases, so a tagged scalar is read as an object and not as plain
  // text.
  if (!node.tag.empty() || node.IsMapping()) return Any(context.ReadObject(node, nullptr));
  if (node.IsNull()) return Any();
  if (node.IsSequence()) {
    std::vector<Any> items;
    for (const Doc& item : node.items) items.push_back(ReadAny(item, context));
    return Any(std::move(items));
  }
  // The order decides the type: `ParseNumber` also accepts whole numbers, so integers must come
  // before it. Thus 3 becomes an int, 3.0 a float, and a quoted "3" falls through to text.
  if (bool flag = false; ParseBool(node, flag)) return Any(flag);
  if (int64_t integer = 0; ParseInteger(node, integer)) return Any(static_cast<int>(integer));
  if (double number = 0; ParseNumber(node, number)) return Any(static_cast<float>(number));
  return Any(node.text);
}

// Objects are cloned through the context. Lists are rebuilt item by item because an object may sit
// at any depth inside them.
Any CopyAny(const Any& source, CopyContext& context) {
  if (source.Is<std::shared_ptr<Shared>>()) {
    return Any(context.Clone(source.As<std::shared_ptr<Shared>>()));
  }
  if (const auto* items = source.Peek<std::vector<Any>>()) {
    std::vector<Any> copies;
    copies.reserve(items->size());
    for (const Any& item : *items) copies.push_back(CopyAny(item, context));
    return Any(std::move(copies));
  }
  return source;  // values never change, so the copy may share them
}

// Old contents are dropped first, so the data replaces the set instead of adding to it. A null
// node leaves it empty.
void ReadSet(OrderedSet& out, const Doc& node, ReadContext& context) {
  out.Clear();
  if (node.IsNull()) return;
  RequireSequence(node, context, "a list of names");
  for (const Doc& item : node.items) {
    // `Add` reports a name that is already there, and a repeat is treated as a mistake in the data
    // rather than ignored.
    if (!out.Add(ReadText(item, context)))
      context.Fail(item, "\"" + item.text + "\" is listed twice");
  }
}

// The keys that references and bound methods share: "ref" (the path) and "component" (a
// component type). Whether `key` was one of them.
bool ReadTargetKey(const std::string& key, const Doc& value, ReadContext& context,
                   std::string& path, const TypeInfo*& component) {
  if (key == "ref") {
    path = ReadText(value, context);
    return true;
  }
  if (key == "component") {
    component = context.types.Find(ReadText(value, context));
    // A described plain object is refused too, since only components can be found on an object.
    if (!component || !component->IsComponent()) {
      context.Fail(value, "unknown component type \"" + value.text + "\"");
    }
    return true;
  }
  return false;
}

// A plain scalar is taken whole as the path and names no component type. In the mapping form both
// keys are optional, and `path` keeps the caller's value when `ref` is absent.
void ReadRefTarget(const Doc& node, ReadContext& context, std::string& path,
                   const TypeInfo*& component) {
  component = nullptr;
  if (node.IsScalar() && node.tag.empty()) {
    path = node.text;
    return;
  }
  if (!node.IsMapping() || !node.tag.empty()) {
    context.Fail(node,
                 std::string("expected a reference: ") + kRefForm + ", found " + node.Describe());
  }
  for (size_t i = 0; i < node.Size(); ++i) {
    const std::string& key = node.keys[i];
    const Doc& value = node.items[i];
    if (!ReadTargetKey(key, value, context, path, component)) {
      context.Fail(value, "a reference has no key \"" + key + "\"; expected ref and component");
    }
  }
}

// Returns the first match in the object's component order, or null. `named` narrows the search by
// described type, and `cast` then has the final say by returning null for a component that does
// not fit.
Component* FindComponentOn(Object& object, const TypeInfo* named, Component* (*cast)(Component*)) {
  const TypeRegistry& types = TypeRegistry::Instance();
  for (const auto& owned : object.Components()) {
    Component* component = owned.get();
    if (named) {
      // `typeid` on a reference to a polymorphic object gives its actual class, where the pointer
      // would only give `Component*`.
      const Component& each = *component;
      const TypeInfo* type = types.Of(typeid(each));
      // A component of a class derived from the named one matches too. One whose type is not
      // described cannot be compared and is passed over.
      if (!type || !type->IsA(*named)) continue;
    }
    if (Component* found = cast(component)) return found;
  }
  return nullptr;
}

// Checks the shape of the data now and leaves `out` unbound until the callback below has the
// target object.
void ReadBoundMethod(BoundMethod& out, const Doc& node, ReadContext& context) {
  out = BoundMethod();
  if (node.IsNull()) return;
  if (!node.IsMapping() || !node.tag.empty()) {
    context.Fail(node,
                 "expected a bound method {ref: path, component: Type, method: Name}, found " +
                     node.Describe());
  }
  std::string path, method;
  const TypeInfo* named = nullptr;
  // Kept so that an unknown method is reported at its own entry; it also shows whether the key was
  // given at all.
  const Doc* methodNode = nullptr;
  for (size_t i = 0; i < node.Size(); ++i) {
    const std::string& key = node.keys[i];
    const Doc& value = node.items[i];
    if (ReadTargetKey(key, value, context, path, named)) {
      continue;
    } else if (key == "method") {
      method = ReadText(value, context);
      methodNode = &value;
    } else {
      context.Fail(value,
                   "a bound method has no key \"" + key + "\"; expected ref, component and method");
    }
  }
  if (!methodNode) context.Fail(node, "a bound method names its method: {method: Name}");
  // Possible this early only when a component type is named. Without one, the method can be looked
  // for only among the target's real components.
  if (named && !named->FindMethod(method)) {
    context.Fail(*methodNode, named->Name() + " has no method \"" + method +
                                  "\" (its methods: " + named->MethodList() + ")");
  }
  // The callback may outlive this call, so the locals are captured by value. `out` is captured by
  // reference and has to stay at the same address until the callback has run.
  context.Later(node, path, [&out, named, method](Object& target) {
    const TypeRegistry& types = TypeRegistry::Instance();
    for (const auto& owned : target.Components()) {
      const Component& each = *owned;
      const TypeInfo* type = types.Of(typeid(each));
      if (!type || (named && !type->IsA(*named))) continue;
      // The first component with such a method wins. For {ref: Body, method: StartWave}, that is
      // the first one on Body whose type, or a base of it, describes StartWave.
      if (const MethodInfo* info = type->FindMethod(method)) {
        out = BoundMethod(owned.get(), info);
        return;
      }
    }
    throw std::runtime_error(named ? "object \"" + target.GetName() + "\" has no " + named->Name()
                                   : "no component of object \"" + target.GetName() +
                                         "\" has a method \"" + method + "\"");
  });
}

void CheckAsset(const Doc& node, ReadContext& context, const char* kind) {
  const std::string& name = ReadText(node, context);
  // Recorded before the check, so a name that turns out to be missing is still listed as used.
  if (context.used) context.used->Add(kind, name);
  // Without an asset source in the context, the name is accepted unchecked.
  if (!context.assets || context.assets->Has(kind, name)) return;
  // The folder hint appears only for registered kinds; others get the shorter message.
  const AssetKind* info = AssetKinds::Find(kind);
  std::string where = info ? " under data/" + info->folder + "/" : "";
  context.Fail(node, std::string("no ") + kind + " \"" + name + "\"" + where);
}

}  // namespace tamsel::data
