/*
 * Implements the document tree, its JSON form and the file table behind error messages. A mapping
 * lives in two parallel vectors, keys and items, which each edit must change together. Nodes carry
 * only a file index, which DocFiles turns back into a path when it reports an error.
 */
#include "platform/data/doc.h"

namespace tamsel {

// Searches linearly and gives null for an absent key, as for any node without keys. The pointer
// goes into `items`, so a later Set or Erase on this node can invalidate it.
const Doc* Doc::Find(std::string_view key) const {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return &items[i];
  }
  return nullptr;
}

Doc* Doc::Find(std::string_view key) {
  return const_cast<Doc*>(static_cast<const Doc*>(this)->Find(key));
}

// Leaves `kind` alone: the node must already be a mapping, or DocToJson will not write its keys.
void Doc::Set(const std::string& key, Doc value) {
  if (Doc* existing = Find(key)) {
    *existing = std::move(value);
    return;
  }
  keys.push_back(key);
  items.push_back(std::move(value));
}

void Doc::Erase(std::string_view key) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != key) continue;
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

Doc Doc::Mapping(int file, int line) {
  Doc doc;
  doc.kind = Kind::Mapping;
  doc.file = file;
  doc.line = line;
  return doc;
}

Doc Doc::Scalar(std::string text, int file, int line) {
  Doc doc;
  doc.kind = Kind::Scalar;
  doc.text = std::move(text);
  doc.file = file;
  doc.line = line;
  return doc;
}

// A tag comes first, as in "!Spawner a mapping".
std::string Doc::Describe() const {
  std::string what;
  switch (kind) {
    case Kind::Null:
      what = "nothing";
      break;
    case Kind::Scalar:
      what = "\"" + text + "\"";
      break;
    case Kind::Sequence:
      what = "a list";
      break;
    case Kind::Mapping:
      what = "a mapping";
      break;
  }
  return tag.empty() ? what : "!" + tag + " " + what;
}

// Short keys keep the pack small: l line, f file, t tag, q quoted, s scope, v value, k keys.
nlohmann::ordered_json DocToJson(const Doc& doc) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["l"] = doc.line;
  json["f"] = doc.file;
  if (!doc.tag.empty()) json["t"] = doc.tag;
  if (doc.quoted) json["q"] = true;
  // The flag decides, not the text, so a scope that is set but empty is still written.
  if (doc.scoped) json["s"] = doc.scope;
  switch (doc.kind) {
    case Doc::Kind::Null:
      break;
    case Doc::Kind::Scalar:
      json["v"] = doc.text;
      break;
    case Doc::Kind::Sequence:
    case Doc::Kind::Mapping: {
      auto items = nlohmann::ordered_json::array();
      for (const Doc& item : doc.items) items.push_back(DocToJson(item));
      json["v"] = std::move(items);
      // Only mappings get "k", even when empty, which tells them from sequences; a null node has
      // no "v" at all.
      if (doc.IsMapping()) json["k"] = doc.keys;
      break;
    }
  }
  return json;
}

// The returned index stays valid because paths are only ever appended. Adding the same path twice
// gives two indexes.
int DocFiles::Add(std::string path) {
  _paths.push_back(std::move(path));
  return static_cast<int>(_paths.size()) - 1;
}

const std::string& DocFiles::Path(int file) const {
  static const std::string unknown = "(data)";
  return file >= 0 && static_cast<size_t>(file) < _paths.size() ? _paths[file] : unknown;
}

std::string DocFiles::Where(const Doc& at) const {
  return Path(at.file) + ":" + std::to_string(at.line) + ": ";
}

void DocFiles::Fail(const Doc& at, const std::string& message) const {
  throw DataError(Where(at) + message);
}

}  // namespace tamsel
