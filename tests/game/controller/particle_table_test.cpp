// The scene's table of particle effects as the build reads it from data: the rules play effects
// by name, so a table that lacks one of those names is refused where it is written.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cook.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
namespace {

cook::CookResult CookTable(const std::vector<Name>& names) {
  std::string text = "components:\n  - !TamselGameController\n    particles:\n";
  for (Name name : names) text += "      " + name.Str() + ": effects/puff\n";
  cook::CookInput input;
  input.templates.push_back({"data/templates/effects/puff.yaml", "effects/puff", "name: Puff\n"});
  input.templates.push_back({"data/templates/game.yaml", "game", text});
  return cook::Cook(input);
}

TEST_F(GameTest, TheBuildRefusesAParticleTableWithoutAnEffectTheRulesPlay) {
  // Hits, blocked hits, blessings, explosions and burning arrows.
  const std::vector<Name> played{Name("firePuff"), Name("holyAegisBlock"), Name("holyBless"),
                                 Name("fireExplosion"), Name("fireWithLightTrail")};
  EXPECT_TRUE(CookTable(played).errors.empty());

  for (size_t missing = 0; missing < played.size(); ++missing) {
    std::vector<Name> names = played;
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(missing));
    cook::CookResult cooked = CookTable(names);
    ASSERT_EQ(cooked.errors.size(), 1u) << played[missing].Str();
    EXPECT_EQ(cooked.errors[0].rfind("data/templates/game.yaml:4: ", 0), 0u) << cooked.errors[0];
    EXPECT_NE(cooked.errors[0].find("\"" + played[missing].Str() + "\""), std::string::npos)
        << cooked.errors[0];
  }
}

}  // namespace
}  // namespace tamsel::testing
