/*
 * Finds elements by name among the document assets and forms the key of the Patron's level in one:
 * "Fire" gives "elementLevel_Fire".
 */
#include "game/patron/element.h"

#include "platform/data/document_assets.h"

namespace tamsel {

template <>
const Element& AssetRef<Element>::Get() const {
  return DocumentAssets<Element>::Get(name);
}

Name Element::LevelKey() const { return Name("elementLevel_" + assetName.Str()); }

void Element::Describe(Type<Element>& type) {
  type.Field("fullName", &Element::fullName)
      .Field("key", &Element::key)
      .Field("colour", &Element::colour);
}

}  // namespace tamsel
