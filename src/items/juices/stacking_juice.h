#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/model/juice.h"

namespace tamsel {

/// One effect line of a juice: its format key with the amount of one drink and, when it grows with
/// the drinker, the amount per level.
struct JuiceLine {
  const char* formatKey;
  float base;
  std::optional<float> perLevel;
};

/// A juice whose lasting effect is a list of lines. The description shows the lines under a lead
/// line; the juice's template holds one modifier per line, whose amount `DVJuiceLine` reads from
/// here, so each number is stated once, in the class.
class StackingJuice : public Juice {
 public:
  /// The effect lines in the order the description shows them.
  virtual std::vector<JuiceLine> Lines() const = 0;
  std::string Description() const override;

  static void Describe(tamsel::Type<StackingJuice>& type) { type.Base<Juice>(); }
};

}  // namespace tamsel
