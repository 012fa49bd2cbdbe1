// The popup that describes a monster ability: its kind's colour, icon, name and description.

#include <cstdint>
#include <string>
#include <tuple>

#include "abilities/ability_run.h"
#include "game/abilities/monster_ability.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/waves/wave_controller.h"
#include "interface/abilities/monster_ability_details.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"

namespace tamsel::testing {
namespace {

// Spawns the popup, hands it the MonsterAbility of a template and calls RefreshDisplay, then reads
// what its labels, icon and background show. The first test pins exact output for one helpful and
// one harmful ability. The second runs through the game's whole list and checks only that nothing
// raw or empty is shown. No monster is needed, since the popup reads the ability straight from its
// template.
class MonsterAbilityPopup : public AbilityRun {};

TEST_F(MonsterAbilityPopup, ShowsTheAbilitysKindColourIconNameAndDescription) {
  const Vec4 none(0.1f, 0.1f, 0.1f, 1), helpful(0, 1, 0, 1), harmful(1, 0, 0, 1);
  // The order matters, as the popup picks by the kind of ability: golden must get the second
  // colour and mammoth the third.
  controller->monsterAbilityBackgroundColours = {none, helpful, harmful};
  Object& popup = Spawn("interface/monster_ability_details");
  auto& details = *popup.GetComponent<MonsterAbilityDetails>();
  Step();
  // Nothing to show yet: the view stays as its template made it.
  EXPECT_TRUE(details.abilityName->text.empty());
  EXPECT_EQ(details.background->color, Vec4(1, 1, 1, 1));

  struct Case {
    const char* ability;
    Vec4 colour;
    const char* name;
    const char* description;
  };
  // Mammoth has two effects, and each takes a line of its own.
  for (const Case& c : {Case{"golden", helpful, "Golden", "2× gold when killed"},
                        Case{"mammoth", harmful, "Mammoth", "2× life\n0.5× walking speed"}}) {
    const auto* ability =
        Resources::Template(std::string("abilities/") + c.ability).GetComponent<MonsterAbility>();
    // Setting the ability is followed by a refresh by hand, so the popup can be read at once
    // without a Step.
    details.monsterAbility = ability;
    details.RefreshDisplay();
    EXPECT_EQ(details.background->color, c.colour) << c.ability;
    EXPECT_EQ(details.abilityName->text, c.name);
    EXPECT_EQ(details.description->text, c.description);
    EXPECT_TRUE(details.icon->sprite == ability->icon);
  }
}

TEST_F(MonsterAbilityPopup, EveryAbilityOfTheGameReadsAsText) {
  const auto& all =
      Resources::Template("monsters/waves").GetComponent<WaveController>()->_allMonsterAbilities;
  // Pins the size of the game's list, so an ability added to or taken from the data needs a new
  // number here.
  ASSERT_EQ(all.size(), 26u);
  Object& popup = Spawn("interface/monster_ability_details");
  auto& details = *popup.GetComponent<MonsterAbilityDetails>();
  Step();
  for (const TemplateRef& ref : all) {
    const auto* ability = ref.Get().GetComponent<MonsterAbility>();
    SCOPED_TRACE(ref.Get().Name());
    details.monsterAbility = ability;
    details.RefreshDisplay();
    const std::string& name = details.abilityName->text;
    const std::string& text = details.description->text;
    EXPECT_FALSE(name.empty());
    // A name equal to its key means that no text was found for it.
    EXPECT_NE(name, ability->NameKey());
    EXPECT_FALSE(text.empty());
    // Braces betray a placeholder left unfilled, the two prefixes a key shown in place of its
    // text, and nan a number that could not be worked out.
    for (const char* raw : {"{", "}", "effect_", "monsterAbility_", "nan"})
      EXPECT_EQ(text.find(raw), std::string::npos) << raw << " in: " << text;
    EXPECT_NE(ability->Type(), MonsterAbility::AbilityType::None);
  }
}

}  // namespace
}  // namespace tamsel::testing
