#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/data/doc.h"
#include "platform/data/read_context.h"
#include "platform/data/type_info.h"

namespace tamsel::testing {

/// A data node written as JSON: objects are mappings, arrays sequences, anything else a scalar.
/// An object's "!" key gives its tag, so `{"!": "DVIV", "iv_Unsafe": "damage+"}` is
/// `!DVIV {iv_Unsafe: damage+}`; `{"!": "DVRandom", "~": null}` is a bare tag.
inline Doc DataDoc(const nlohmann::ordered_json& json) {
  Doc doc;
  doc.file = 0;
  doc.line = 1;
  if (json.is_object()) {
    doc.kind = Doc::Kind::Mapping;
    for (auto it = json.begin(); it != json.end(); ++it) {
      if (it.key() == "!") {
        doc.tag = it.value().get<std::string>();
      } else if (it.key() == "~") {
        doc.kind = Doc::Kind::Null;
      } else {
        doc.keys.push_back(it.key());
        doc.items.push_back(DataDoc(it.value()));
      }
    }
  } else if (json.is_array()) {
    doc.kind = Doc::Kind::Sequence;
    for (const auto& item : json) doc.items.push_back(DataDoc(item));
  } else if (!json.is_null()) {
    doc.kind = Doc::Kind::Scalar;
    doc.text = json.is_string() ? json.get<std::string>() : json.dump();
  }
  return doc;
}

/// A plain object read from data as a field of type `Base` would read it.
template <class Base>
std::shared_ptr<Base> ReadData(const nlohmann::ordered_json& json) {
  DocFiles files;
  files.Add("test data");
  ReadContext context(TypeRegistry::Instance(), files, nullptr);
  Doc doc = DataDoc(json);
  return std::dynamic_pointer_cast<Base>(
      context.ReadObject(doc, TypeRegistry::Instance().Of<Base>()));
}

}  // namespace tamsel::testing
