#pragma once

#include "items/model/item.h"
#include "platform/data/type.h"

namespace tamsel {

/// A consumable item: drunk once by a hero (and, for a swag juice, by every hero near it) or by
/// the Patron, and counted there. Its lasting effect is its template's data, spawned under the
/// drinker once per juice key, which reads the stack count.
class Juice : public Item {
 public:
  /// Drunk by the Patron instead of a hero.
  virtual bool IsForPatron() const { return false; }
  /// Every hero within this radius of the chosen one drinks too; 0 is the chosen hero alone.
  virtual float ApplicationRadius() const { return 0; }
  /// An extra effect of one application; `hero` is none for the Patron.
  virtual void Apply(HeroBase* hero) const {}

  static void Describe(tamsel::Type<Juice>& type) { type.template Base<Item>(); }
};

}  // namespace tamsel
