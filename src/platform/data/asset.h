#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/name.h"
#include "platform/data/ordered.h"

namespace tamsel {

/// A kind of asset that data names: the folder under data/ that holds its files and the file
/// endings that count. The engine's parts add theirs (models, sprites, sounds) in their
/// `RegisterTypes`; the cook lists every file of each kind so that a wrong name fails the build.
struct AssetKind {
  std::string name;                     // "sound"; also what messages call it
  std::string folder;                   // "sounds"
  std::vector<std::string> extensions;  // ".wav"; empty: any file
  /// When set, each file is a YAML document of this described plain object: the cook checks it
  /// and keeps it in the pack, where `Pack::FindDocument` gives it back.
  std::string documentType = {};
};

class AssetKinds {
 public:
  static void Add(AssetKind kind);
  static const std::vector<AssetKind>& All();
  static const AssetKind* Find(std::string_view name);
};

/// The names of every asset the pack knows, by kind. Templates are the kind "template".
class AssetCatalogue {
 public:
  void Add(const std::string& kind, const std::string& name) { _names[kind].Add(name); }
  bool Has(const std::string& kind, const std::string& name) const {
    auto found = _names.find(kind);
    return found != _names.end() && found->second.Contains(name);
  }
  const OrderedSet* Names(const std::string& kind) const {
    auto found = _names.find(kind);
    return found == _names.end() ? nullptr : &found->second;
  }
  const std::unordered_map<std::string, OrderedSet>& All() const { return _names; }

 private:
  std::unordered_map<std::string, OrderedSet> _names;
};

/// A reference to an asset by name: `icon: icons/dodging`. T states its kind as
/// `static constexpr const char* AssetKindName`; the cook checks the name exists.
template <class T>
struct AssetRef {
  tamsel::Name name;

  /// The asset itself; each kind's owner defines this for its T.
  const T& Get() const;
  bool Empty() const { return name.Empty(); }
  const std::string& Str() const { return name.Str(); }
  bool operator==(const AssetRef& other) const { return name == other.name; }
};

}  // namespace tamsel
