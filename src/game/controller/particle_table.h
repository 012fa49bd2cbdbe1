#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/name.h"
#include "platform/core/ordered_map.h"
#include "platform/data/template.h"
#include "platform/data/values.h"

namespace tamsel {

/// The scene's particle effects by name. The rules play some of them by a name of their own; each
/// library lists those it plays as it registers its types, and a table in data that lacks one of
/// them fails the build where the table is written.
class ParticleTable : public OrderedMap<Name, TemplateRef> {
 public:
  static void Require(std::initializer_list<Name> names);
  /// Every name the rules play, in the order the libraries gave them.
  static const std::vector<Name>& Required();
};

template <>
struct Value<ParticleTable> {
  using Map = OrderedMap<Name, TemplateRef>;
  static constexpr bool Deep = Value<Map>::Deep;
  static void Read(ParticleTable& out, const Doc& node, ReadContext& c) {
    Value<Map>::Read(out, node, c);
    for (Name name : ParticleTable::Required()) {
      if (!out.Find(name)) {
        c.Fail(node, "the particle table has no effect \"" + name.Str() +
                         "\", which the game plays by that name");
      }
    }
  }
  static void Copy(ParticleTable& out, const ParticleTable& in, CopyContext& c) {
    Value<Map>::Copy(out, in, c);
  }
};

}  // namespace tamsel
