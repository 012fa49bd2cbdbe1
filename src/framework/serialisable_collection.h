#pragma once

#include <memory>
#include <vector>

#include "platform/core/shared.h"
#include "platform/data/type.h"
#include "platform/reactive/reactive_collection.h"

namespace tamsel {

/// A reactive collection held by a data field; made empty.
template <class T>
class CollectionField {
 public:
  std::shared_ptr<ReactiveCollection<T>> ptr = std::make_shared<ReactiveCollection<T>>();

  ReactiveCollection<T>* operator->() const { return ptr.get(); }
  ReactiveCollection<T>& operator*() const { return *ptr; }
  explicit operator bool() const { return ptr != nullptr; }
};

/// Written as the list of the collection's items.
template <class T>
struct Value<CollectionField<T>> {
  static constexpr bool Deep = true;
  static void Read(CollectionField<T>& out, const Doc& node, ReadContext& c) {
    out.ptr = std::make_shared<ReactiveCollection<T>>();
    if (node.IsNull()) return;
    std::vector<T> items;
    Value<std::vector<T>>::Read(items, node, c);
    for (T& item : items) out->Add(std::move(item));
  }
  static void Copy(CollectionField<T>& out, const CollectionField<T>& in, CopyContext& c) {
    out.ptr = std::make_shared<ReactiveCollection<T>>();
    if (!in) return;
    for (const T& item : in->Items()) {
      T copy{};
      Value<T>::Copy(copy, item, c);
      out->Add(std::move(copy));
    }
  }
};

/// Wraps a reactive collection so that data can hold one: `{collection: [a, b]}`. Made empty.
template <class T>
class SerializableReactiveCollection final : public Shared {
 public:
  CollectionField<T> collection;

  static void Describe(Type<SerializableReactiveCollection>& type) {
    type.Field("collection", &SerializableReactiveCollection::collection);
  }
};

}  // namespace tamsel
