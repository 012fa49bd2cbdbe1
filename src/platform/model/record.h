#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/values.h"

namespace tamsel {

/// The fields of a small struct that data writes inline as a mapping, such as a model's part: it
/// is held by value in a list, not shared by pointer, so it is not a described plain object.
template <class T>
class RecordFields {
 public:
  template <class V>
  RecordFields& Field(std::string name, V T::*member) {
    static_assert(!Value<V>::Deep, "a record holds plain values only");
    _fields.push_back({std::move(name), [member](T& self, const Doc& node, ReadContext& c) {
                         Value<V>::Read(self.*member, node, c);
                       }});
    return *this;
  }

  void Read(T& out, const Doc& node, ReadContext& c, const char* what) const {
    out = T{};
    data::RequireMapping(node, c, what);
    for (size_t i = 0; i < node.Size(); ++i) {
      const Entry* field = Find(node.keys[i]);
      if (!field) {
        c.Fail(node.items[i], std::string(what) + " has no field \"" + node.keys[i] +
                                  "\" (its fields: " + List() + ")");
      }
      field->read(out, node.items[i], c);
    }
  }

 private:
  struct Entry {
    std::string name;
    std::function<void(T&, const Doc&, ReadContext&)> read;
  };
  const Entry* Find(const std::string& name) const {
    for (const Entry& field : _fields) {
      if (field.name == name) return &field;
    }
    return nullptr;
  }
  std::string List() const {
    std::string list;
    for (const Entry& field : _fields) list += (list.empty() ? "" : ", ") + field.name;
    return list;
  }
  std::vector<Entry> _fields;
};

/// Makes T a data value through its `static void DescribeRecord(RecordFields<T>&)` and its
/// `static constexpr const char* RecordName` (for messages):
/// `template <> struct Value<ModelPart> : RecordValue<ModelPart> {};`
template <class T>
struct RecordValue : ShallowValue<T> {
  static void Read(T& out, const Doc& node, ReadContext& c) {
    static const RecordFields<T> fields = [] {
      RecordFields<T> described;
      T::DescribeRecord(described);
      return described;
    }();
    fields.Read(out, node, c, T::RecordName);
  }
};

}  // namespace tamsel
