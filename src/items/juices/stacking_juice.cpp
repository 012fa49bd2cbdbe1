/*
 * Builds the description of a stacking juice: a lead line, then one row for each effect line.
 */
#include "items/juices/stacking_juice.h"

#include "services/localisation/text_lookup.h"

namespace tamsel {

std::string StackingJuice::Description() const {
  std::string text;
  // The Patron test comes first, so a Patron juice gets its own lead line whatever its radius.
  if (IsForPatron()) {
    text = LC::Do("effect_permanentConsumable");
  } else if (ApplicationRadius() != 0) {
    text = CF::Do("effect_permanentJuice_aoe", ApplicationRadius());
  } else {
    text = LC::Do("effect_permanentJuice");
  }
  for (const JuiceLine& line : Lines()) {
    text += '\n';
    text += line.perLevel ? CF::Do(line.formatKey, line.base, *line.perLevel)
                          : CF::Do(line.formatKey, line.base);
  }
  return text;
}

}  // namespace tamsel
