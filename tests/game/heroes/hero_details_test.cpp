// The detail panels of the seven hero types on the real tiers and templates: what the catalogue
// shows of a tier, what a placed hero's panel shows through the combat formulas with its own
// modifiers, and that every tier names a panel of its own type.

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/outcomes/o_set_meta.h"
#include "game/units/hero.h"
#include "game/units/hero_data.h"
#include "heroes/archer/archer_details.h"
#include "heroes/berserker/berserker_details.h"
#include "heroes/blacksmith/blacksmith_details.h"
#include "heroes/cultist/cultist_details.h"
#include "heroes/details/hero_details.h"
#include "heroes/fire_elemental/fire_elemental_details.h"
#include "heroes/gladiator/gladiator_details.h"
#include "heroes/pyromancer/pyromancer_details.h"
#include "platform/core/error.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "services/localisation/text_lookup.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

// The `HeroDataRef` is a temporary, so the reference handed back must be to a tier that lives on
// without it; callers keep it for the rest of the test.
const HeroData& HeroTier(const std::string& name) { return HeroDataRef{Name(name)}.Get(); }

/// The text of the label at `path` (names joined by "/") below the panel's root.
std::string TextAt(const HeroDetails& panel, const std::string& path) {
  // Walks down one child per name: "Burn/Value" goes from the root to "Burn" and then to its
  // "Value". The `at &&` in the loop ends the walk at the first missing child, so `FindChild` is
  // not called through a null pointer.
  Object* at = &panel.GetObject();
  std::stringstream names(path);
  for (std::string name; at && std::getline(names, name, '/');) at = at->FindChild(name);
  Text* text = at ? at->GetComponent<Text>() : nullptr;
  // A missing label is recorded as a failure but does not stop the test. The empty text returned
  // for it would otherwise pass for a label that is there and blank, which one test below expects.
  if (!text) ADD_FAILURE() << "no label at " << path;
  return text ? text->text : "";
}

// `Panel` works without a run, as the catalogue test shows. `Place` hangs its base under `patron`,
// so the tests that place heroes call `BuildRun` first.
class HeroPanelTest : public UnitTest {
 protected:
  /// The tier's own panel, made from its template and prepared once.
  HeroDetails& Panel(const HeroData& tier, Hero* hero = nullptr) {
    // Each call makes a new panel, so no text from an earlier row or tier can be left in the
    // labels.
    Object& object = Instantiate(tier.detailsUI.Get());
    HeroDetails* panel = object.GetComponent<HeroDetails>();
    EXPECT_NE(panel, nullptr) << tier.assetName.Str();
    // A null hero gives the catalogue's view of the tier; a hero gives the values as they stand
    // for that hero.
    panel->Prepare(tier, hero);
    return *panel;
  }
  /// A hero of `tier` on a base, past the frame in which its base writes its level. Each stands
  /// far from the others, out of reach of a blacksmith's forge.
  Hero& Place(const HeroData& tier, int level = 0) {
    Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
    // Bases stand at x = 0, 100, 200 and so on, while the widest forge range expected in this file
    // is 45.
    base.transform.SetPosition(Vec3(100.0f * static_cast<float>(_placed++), 0, 0));
    Hero& hero = *Instantiate(tier.Hero(), &base).GetComponent<Hero>();
    // The level has to be set after this frame, or the base would write over it. At level 0
    // nothing is set and the hero keeps what its base wrote.
    Step(1);
    if (level > 0) OSetMeta::Do(hero.HM(), Name("level"), Any(level));
    return hero;
  }

 private:
  int _placed = 0;
};

// `text` is the finished text, built with the same formatter and key that the panel is expected to
// use, so a row checks both the number and the choice of format.
struct DetailRow {
  const char* tier;
  const char* label;
  std::string text;
};

TEST_F(HeroPanelTest, TheCataloguePanelShowsTheTiersOwnValuesAndTheirGrowthPlain) {
  // In the "+lvl" formats the second number is the growth per level. The burn's growth is per
  // second too: -21.6 every half second makes -43.2. "ConsumingFlames" has no "/Value" because its
  // text sits on the row itself.
  const DetailRow rows[] = {
      {"archer_1", "Damage/Value", CF::Do("value_0dp_i+lvl", -18.0f, -1.8f)},
      // The burn per second: a tick of -172.8 (growing by -21.6) every half second.
      {"archer_5", "Burn/Value", CF::Do("value_0dp_i+lvl", -345.6f, -43.2f)},
      {"archer_5", "BurnDuration/Value", CF::Do("value_seconds", 5.0f)},
      {"archer_5", "Speed/Value", CF::Do("value_seconds", 1.8f)},
      {"berserker_1", "CooldownRate/Value", CF::Do("+value%_+lvl", 0.76f, 0.01f)},
      {"berserker_1", "CriticalChance/Value", CF::Do("+value%_+lvl", 0.16f, 0.01f)},
      {"berserker_4", "Chance/Value", CF::Do("value%", 0.2125f)},
      {"berserker_5", "Duration/Value", CF::Do("value_seconds", 4.5f)},
      {"blacksmith_5", "Range/Value", CF::Do("value_metres", 12.0f)},
      {"blacksmith_5", "ForgeRange/Value", CF::Do("value_metres", 30.0f)},
      {"blacksmith_5", "ForgeCooldown/Value", CF::Do("value_seconds", 4.0f)},
      {"blacksmith_5", "ForgeDuration/Value", CF::Do("value_seconds", 5.0f)},
      {"blacksmith_5", "ForgeBonus/Value", CF::Do("value_0dp_i+lvl", -59.0625f, -5.90625f)},
      {"cultist_4", "Speed/Value", CF::Do("value_seconds", 0.9f)},
      {"fire_elemental_3", "KillDamage/Value", CF::Do("value_i", -3.0f)},
      {"fire_elemental_3", "ConsumingFlames",
       CF::Do("effectDescription_consumingFlames", CF::Do("value%", 0.5f))},
      {"gladiator_5", "Range/Value", CF::Do("value_metres", 18.0f)},
      {"pyromancer_1", "Fervor/Value", CF::Do("value%_onlyLvl", 0.02f)},
      {"pyromancer_3", "Explosion/Value", CF::Do("value_metres_radius", 4.0f)},
  };
  for (const DetailRow& row : rows) {
    EXPECT_EQ(TextAt(Panel(HeroTier(row.tier)), row.label), row.text)
        << row.tier << " " << row.label;
  }
}

TEST_F(HeroPanelTest, ALivePanelShowsTheHerosValuesInBold) {
  BuildRun();
  Hero& cultist = Place(HeroTier("cultist_1"));
  // At level 10 the damage is -26 - 2.6 x 10 = -52.
  Hero& pyromancer = Place(HeroTier("pyromancer_1"), 10);
  Hero& berserker = Place(HeroTier("berserker_2"), 4);
  Hero& blacksmith = Place(HeroTier("blacksmith_1"), 2);
  Hero& elemental = Place(HeroTier("fire_elemental_1"));
  struct LiveRow {
    Hero* hero;
    const char* label;
    std::string text;
  };
  // The level is already counted in these values, so the formats have no growth part, unlike the
  // catalogue's.
  const LiveRow rows[] = {
      {&cultist, "Range/Value", TU::Bold(CF::Do("value_metres", 12.0f))},
      {&cultist, "Speed/Value", TU::Bold(CF::Do("value_seconds", 1.0f))},
      {&cultist, "Damage/Value", TU::Bold(CF::Do("value_0dp_i", -23.0f))},
      // Fervor has no base: 0.02 for each of ten levels.
      {&pyromancer, "Fervor/Value", TU::Bold(CF::Do("value%", 0.2f))},
      {&pyromancer, "Damage/Value", TU::Bold(CF::Do("value_0dp_i", -52.0f))},
      {&berserker, "CooldownRate/Value", TU::Bold(CF::Do("value%", 0.8f))},
      {&berserker, "CriticalChance/Value", TU::Bold(CF::Do("value%", 0.2f))},
      {&blacksmith, "ForgeBonus/Value", TU::Bold(CF::Do("value_0dp_i", -9.0f))},
      {&elemental, "KillDamage/Value", TU::Bold(CF::Do("value_i", -0.5f))},
      // The description stays plain around the share it names.
      {&elemental, "ConsumingFlames",
       CF::Do("effectDescription_consumingFlames", TU::Bold(CF::Do("value%", 0.5f)))},
  };
  for (const LiveRow& row : rows) {
    // The tier is taken from the hero itself, so the two are of one type; `Prepare` throws when
    // they are not.
    const HeroData& tier = row.hero->Data();
    EXPECT_EQ(TextAt(Panel(tier, row.hero), row.label), row.text)
        << tier.assetName.Str() << " " << row.label;
  }
}

TEST_F(HeroPanelTest, ALivePanelPassesTheTiersValuesThroughTheHerosModifiers) {
  BuildRun();
  Hero& archer = Place(HeroTier("archer_1"));
  Hero& berserker = Place(HeroTier("berserker_1"));
  Hero& pyromancer = Place(HeroTier("pyromancer_1"));
  Hero& blacksmith = Place(HeroTier("blacksmith_1"));
  // All four heroes get the same modifiers, so a row also fails if its value picks up one that
  // does not belong to it.
  for (Hero* hero : {&archer, &berserker, &pyromancer, &blacksmith}) {
    // Stretches reaches and radii by half: the Pyromancer's explosion goes from 3 to 4.5.
    AddStat(hero->HM(), "distance%", 0.5f);
    // A rate bonus of 1 doubles the rate and so halves the cooldown.
    AddStat(hero->HM(), "cooldownRate%", 1);
    AddStat(hero->HM(), "o_tempDuration%", 1);
    AddStat(hero->HM(), "triggerFrequency%", 1);
    // The flat part is added before the percentage: (-18 - 2) x 2 = -40, where the other order
    // would give -38. On the burn it must not count: -3 x 2 every 0.5 s is -12 a second, but with
    // the flat part it would be -20.
    AddStat(hero->HM(), "o_change+", -2, "life");
    AddStat(hero->HM(), "o_change%", 1, "life");
  }
  struct LiveRow {
    Hero* hero;
    const char* label;
    const char* key;
    float value;
  };
  const LiveRow rows[] = {
      {&archer, "Range/Value", "value_metres", 45},         // 30 x 1.5
      {&archer, "Speed/Value", "value_seconds", 1},         // 2 / 2
      {&archer, "Damage/Value", "value_0dp_i", -40},        // (-18 - 2) x 2
      {&archer, "BurnDuration/Value", "value_seconds", 6},  // 3 x 2
      {&archer, "Burn/Value", "value_0dp_i", -12},          // -3 x 2, no flat part, each 0.5 s
      {&berserker, "Chance/Value", "value%", 0.35f},        // 0.175 x 2
      {&berserker, "Duration/Value", "value_seconds", 7},   // 3.5 x 2
      {&pyromancer, "Explosion/Value", "value_metres_radius", 4.5f},
      {&blacksmith, "ForgeRange/Value", "value_metres", 45},
      {&blacksmith, "ForgeCooldown/Value", "value_seconds", 2.5f},
      {&blacksmith, "ForgeDuration/Value", "value_seconds", 10},
  };
  for (const LiveRow& row : rows) {
    const HeroData& tier = row.hero->Data();
    EXPECT_EQ(TextAt(Panel(tier, row.hero), row.label), TU::Bold(CF::Do(row.key, row.value)))
        << tier.assetName.Str() << " " << row.label;
  }
}

TEST_F(HeroPanelTest, APanelGivenAnotherTypeStaysEmptyAndRefusesAHeroOfAnotherType) {
  BuildRun();
  // The control: a panel from the same template with its proper tier, which proves that the labels
  // exist and do get filled.
  HeroDetails& panel = Panel(HeroTier("archer_1"));
  Object& other = Instantiate(HeroTier("archer_1").detailsUI.Get());
  HeroDetails& empty = *other.GetComponent<HeroDetails>();
  // A tier of another type is passed over without an error, and the labels stay blank.
  empty.Prepare(HeroTier("berserker_3"), nullptr);
  for (const char* label : {"Range/Value", "Damage/Value", "Burn/Value"}) {
    EXPECT_FALSE(TextAt(panel, label).empty()) << label;
    EXPECT_EQ(TextAt(empty, label), "") << label;
  }
  Hero& cultist = Place(HeroTier("cultist_1"));
  // Here the tier fits the panel and only the hero is wrong, which throws.
  EXPECT_THROW(empty.Prepare(HeroTier("archer_1"), &cultist), InvalidOperationError);
}

TEST_F(HeroPanelTest, EveryTierNamesAPanelOfItsOwnTypeThatFillsEveryRow) {
  using IsOwn = std::function<bool(const HeroDetails&)>;
  // `isOwn` returns the cast pointer as a bool: null, and so false, for a panel of another class.
  struct PanelKind {
    const char* stem;
    int tiers;
    IsOwn isOwn;
  };
  const PanelKind kinds[] = {
      {"archer", 5, [](auto& p) { return dynamic_cast<const FireArcherDetails*>(&p); }},
      {"berserker", 5, [](auto& p) { return dynamic_cast<const FireBerserkerDetails*>(&p); }},
      {"blacksmith", 5, [](auto& p) { return dynamic_cast<const FireBlacksmithDetails*>(&p); }},
      {"cultist", 5, [](auto& p) { return dynamic_cast<const FireCultistDetails*>(&p); }},
      {"fire_elemental", 4,
       [](auto& p) { return dynamic_cast<const FireFireElementalDetails*>(&p); }},
      {"gladiator", 5, [](auto& p) { return dynamic_cast<const FireGladiatorDetails*>(&p); }},
      {"pyromancer", 4, [](auto& p) { return dynamic_cast<const FirePyromancerDetails*>(&p); }},
  };
  int seen = 0;
  for (const PanelKind& kind : kinds) {
    for (int n = 1; n <= kind.tiers; ++n, ++seen) {
      const std::string name = std::string(kind.stem) + "_" + std::to_string(n);
      SCOPED_TRACE(name);
      const HeroData& tier = HeroTier(name);
      // Stops the whole test here, since `Panel` needs the template that this names.
      ASSERT_FALSE(tier.detailsUI.Empty());
      HeroDetails& panel = Panel(tier);
      EXPECT_TRUE(kind.isOwn(panel));
      // Each row's name is translated at the panel's first frame; each value by `Prepare`.
      Step(1);
      // Looks two levels deep, at the rows and their direct children. Objects without a `Text` are
      // skipped.
      for (Object* row : panel.GetObject().Children()) {
        if (const Text* text = row->GetComponent<Text>()) {
          EXPECT_FALSE(text->text.empty()) << row->GetName();
        }
        for (Object* label : row->Children()) {
          if (const Text* text = label->GetComponent<Text>()) {
            EXPECT_FALSE(text->text.empty()) << row->GetName() << "/" << label->GetName();
          }
        }
      }
    }
  }
  // Five types of five tiers and two of four: 25 + 8. This catches a tier dropped from the table
  // by mistake.
  EXPECT_EQ(seen, 33);
}

}  // namespace
}  // namespace tamsel::testing
