#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/asset.h"
#include "platform/data/doc.h"
#include "platform/data/ordered.h"

namespace tamsel {

/// Everything the cook wrote: every template and scene as a resolved document (extends and
/// nested templates already merged, every name checked), the file names for messages, and the
/// names of every asset by kind, the bytes of the cooked assets and notes such as credits. Stored
/// as CBOR, which both editions read.
class Pack {
 public:
  static constexpr int Version = 2;

  /// Reads a pack; a missing, damaged or outdated one throws a `DataError` that says which.
  static std::shared_ptr<const Pack> FromBytes(const std::vector<uint8_t>& bytes);
  static std::shared_ptr<const Pack> FromFile(const std::string& path);
  /// The same, but a failure comes back as one line in `error` and the pack is null, so that the
  /// host can say it and exit.
  static std::shared_ptr<const Pack> Open(const std::string& path, std::string& error);
  /// Opens the pack, or prints the one line to standard error and exits with status 1.
  static std::shared_ptr<const Pack> OpenOrExit(const std::string& path);

  std::vector<uint8_t> ToBytes() const;

  const Doc* FindTemplate(const std::string& name) const { return _templates.Find(name); }
  const Doc* FindScene(const std::string& name) const { return _scenes.Find(name); }
  const OrderedMap<std::string, Doc>& Templates() const { return _templates; }
  const OrderedMap<std::string, Doc>& Scenes() const { return _scenes; }
  const DocFiles& Files() const { return _files; }
  const AssetCatalogue& Assets() const { return _assets; }
  /// The bytes the cook stored under a name (an atlas, a font file, a sound), or null.
  const std::vector<uint8_t>* FindBytes(const std::string& name) const { return _bytes.Find(name); }
  const OrderedMap<std::string, std::vector<uint8_t>>& AllBytes() const { return _bytes; }
  /// Text the cook noted about the pack, such as the credits of the art in it; empty when absent.
  const std::string& Meta(const std::string& key) const;
  /// The document of an asset whose kind keeps documents (a model's file), or none.
  const Doc* FindDocument(const std::string& kind, const std::string& name) const {
    return _documents.Find(kind + ":" + name);
  }

  // For the cook, which fills one.
  DocFiles& Files() { return _files; }
  AssetCatalogue& Assets() { return _assets; }
  void AddTemplate(const std::string& name, Doc doc) { _templates.Set(name, std::move(doc)); }
  void AddScene(const std::string& name, Doc doc) { _scenes.Set(name, std::move(doc)); }
  void AddBytes(const std::string& name, std::vector<uint8_t> bytes) {
    _bytes.Set(name, std::move(bytes));
  }
  void SetMeta(const std::string& key, std::string text) { _meta.Set(key, std::move(text)); }
  void AddDocument(const std::string& kind, const std::string& name, Doc doc) {
    _documents.Set(kind + ":" + name, std::move(doc));
  }

 private:
  DocFiles _files;
  OrderedMap<std::string, Doc> _templates;
  OrderedMap<std::string, Doc> _scenes;
  OrderedMap<std::string, Doc> _documents;  // by "kind:name"
  AssetCatalogue _assets;
  OrderedMap<std::string, std::vector<uint8_t>> _bytes;
  OrderedMap<std::string, std::string> _meta;
};

}  // namespace tamsel
