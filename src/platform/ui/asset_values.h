#pragma once

#include <memory>

#include "platform/data/values.h"
#include "platform/ui/font.h"
#include "platform/ui/sprite.h"

namespace tamsel {

/// A sprite field in data names its sprite: `sprite: icons/crossed-swords`, or one of the built-in
/// panels (`ui/panel`, see `BuiltInSprite`). A mapping sets a nine-slice border as well, in the
/// sprite's pixels (left, bottom, right, top): `{name: icons/frame, border: [8, 8, 8, 8]}`. The
/// name is checked like any asset's and, when the pack's assets are loaded, resolved at once.
template <>
struct Value<Sprite> : ShallowValue<Sprite> {
  static void Read(Sprite& out, const Doc& node, ReadContext& c);
};

/// A font field names a cooked font (`font: fonts/vollkorn-bold`); a text without one draws in the
/// default face (`Font::Default`).
template <>
struct Value<std::shared_ptr<Font>> : ShallowValue<std::shared_ptr<Font>> {
  static void Read(std::shared_ptr<Font>& out, const Doc& node, ReadContext& c);
};

}  // namespace tamsel
