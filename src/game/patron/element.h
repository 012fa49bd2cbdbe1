#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/data/asset.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// A hero element, one file of data/elements/. Its asset name ("Fire") forms the Patron's
/// element-level key; its text is looked up under "element_" + `key`.
class Element;
template <>
const Element& AssetRef<Element>::Get() const;

class Element : public Shared {
 public:
  static constexpr const char* AssetKindName = "element";

  std::string fullName;
  std::string key;
  Vec4 colour{1, 1, 1, 1};
  /// The file's name, set when the asset is read.
  Name assetName;

  /// "elementLevel_" + the asset's name, the Patron's meta key of its level in this element.
  Name LevelKey() const;

  static void Describe(Type<Element>& type);
};

using ElementRef = AssetRef<Element>;

}  // namespace tamsel
