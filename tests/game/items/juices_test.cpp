// Juices from the real data, drunk on levelled heroes and on the Patron: every line of a juice's
// description is a modifier in play, times the stack count, at the drinker's level and scaled by
// the Patron's juice effectiveness; the template is spawned once however often it is drunk.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "items/economy/item_controller.h"
#include "items/item_templates.h"
#include "items/juices/stacking_juice.h"
#include "items/model/item_instance.h"
#include "platform/data/resources.h"
#include "platform/scene/object.h"
#include "services/localisation/text_lookup.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

/// The stat each lasting line names: key, category, resource.
struct Stat {
  // A key ending in "%" folds to 1 plus the sum of its modifiers and so reads 1 with none, while
  // one ending in "+" is a plain sum.
  const char* key;
  const char* category;
  // Left blank where the stat doesn't act on a resource, such as a critical chance.
  const char* resource;
};
// Translates the format key of a description line into the stat it should change, which ties the
// text a player reads to the modifier in play. The table is built once, at the first call. Looking
// up a missing key with at() throws, so callers check for the key first.
const std::map<std::string, Stat>& StatOfLine() {
  static const std::map<std::string, Stat> table = {
      {"effect_+o_physDmg%_+lvl", {"o_change%", "physical", "life"}},
      {"effect_+o_spellDmg%_+lvl", {"o_change%", "spell", "life"}},
      {"effect_+physCritChance+_+lvl", {"criticalChance+", "physical", ""}},
      {"effect_+spellCritChance+_+lvl", {"criticalChance+", "spell", ""}},
      {"effect_+physCritDmg%_+lvl", {"criticalMultiplier%", "physical", ""}},
      {"effect_+spellCritDmg%_+lvl", {"criticalMultiplier%", "spell", ""}},
      {"effect_+physCDRate%_+lvl", {"cooldownRate%", "physical", ""}},
      {"effect_+spellCDRate%_+lvl", {"cooldownRate%", "spell", ""}},
      {"effect_spellCDRate%", {"cooldownRate%", "spell", ""}},
      {"effect_+manaRegeneration%_+lvl", {"i_change%", "regeneration", "mana"}},
      {"effect_+maxMana%_+lvl", {"max%", "", "mana"}},
      {"effect_i_xp%", {"i_change%", "", "experience"}},
      {"effect_+i_gold%_+lvl", {"i_change%", "", "gold"}},
      {"effect_+itemFreq%_+lvl", {"itemFrequency%", "", ""}},
      {"effect_+itemQuality%_+lvl", {"itemQuality%", "", ""}},
      {"effect_+triggerFreq%_+lvl", {"triggerFrequency%", "", ""}},
      {"effect_physRepeatCap", {"repeatCap+", "physical", ""}},
      {"effect_spellRepeatCap", {"repeatCap+", "spell", ""}},
      {"effect_physRepeatChance+", {"repeatChance+", "physical", ""}},
      {"effect_spellRepeatChance+", {"repeatChance+", "spell", ""}},
      {"effect_maxLevel", {"levelCap+", "", ""}},
      {"effect_maxPop", {"max+", "", "population"}},
      {"effect_juiceEffectiveness%_global", {"juiceEffectiveness%", "", ""}},
      {"effect_heroSize%", {"size%", "", ""}},
  };
  return table;
}
// Lines whose effect is immediate, at every drink, and not a modifier.
bool IsImmediate(const std::string& formatKey) {
  // These two change a resource once and leave no stat behind, so the line by line test skips them
  // and a separate test checks their amounts.
  return formatKey == "effect_xp" || formatKey == "effect_patronLife";
}

// Reads the component on the template itself, without spawning anything. The name must belong to a
// stacking juice, as the result is dereferenced unchecked.
const StackingJuice& JuiceOf(const char* name) {
  return *Resources::Template(name).GetComponent<StackingJuice>();
}

// Drinks real juices and compares the stats of the drinker with the lines the juice describes.
// Drink sends a copy through storage and applies it to a hero or, with none given, to the Patron;
// Read, Stack and Spawned then look at the same drinker from three sides: the modifier, the count
// of drinks and the objects in the scene. Effectiveness is a stat of the Patron, so a drink by the
// Patron also changes what the heroes have already drunk.
class JuicesTest : public UnitTest {
 protected:
  void SetUp() override {
    BuildRun(500);
    Step();
  }

  /// A hero at `x` on its level `level`.
  HeroBase& Hero(float x, int level = 10) {
    HeroBase& base = *AddHero(tiers.tiers[0], Vec3(x, 0, 0)).Base();
    Step();
    // Set after the first frame, because a new base works its level out from its experience in
    // that frame and would overwrite it.
    OSetMeta::Do(base.HM(), Name("level"), Any(level));
    return base;
  }
  /// Drinks a fresh copy of `name` on `hero` (the Patron with none), as the interface does.
  void Drink(const char* name, HeroBase* hero) {
    auto copy = std::make_shared<ItemInstance>(Resources::Template(name));
    ItemController::DepositItem(copy);
    copy->Apply(hero);
    // Drinking uses the copy up. The check needs storage to be empty beforehand, so no test here
    // may leave copies in it.
    EXPECT_TRUE(ItemController::ItemsInStorage().Empty());
    Step();
  }
  static float Read(const MemberPtr& hm, const Stat& stat) {
    auto categories = std::make_shared<CategorySet>(CategorySet{Name(stat.category)});
    return hm->Ivs().Get(Name(stat.key), categories, Name(stat.resource));
  }
  // Reads 1 when nothing raises it, so it can be used directly as a factor.
  static float Effectiveness() { return Patron::HM()->Ivs().Get(Name("juiceEffectiveness%")); }
  // The number of drinks is kept on the drinker as a meta value under the juice's key, and reads 0
  // for a hero the juice has not reached.
  static int Stack(const MemberPtr& hm, const StackingJuice& juice) {
    return DVMeta<int>::GetOrDefault(hm, Name(juice.Key()), false);
  }
  static int Spawned(const MemberPtr& hm, const StackingJuice& juice) {
    int count = 0;
    // Matches by key, since a drinker can hold several different juices at once.
    for (StackingJuice* found : hm->GameObject().GetComponentsInChildren<StackingJuice>())
      count += found->Key() == juice.Key();
    return count;
  }

  TierChain tiers;
};

TEST_F(JuicesTest, EveryLineIsItsModifierTimesTheStackAtTheDrinkersLevelAndEffectiveness) {
  // Raises the effectiveness to 1.5 at the start, so that a line which ignores the scale gives a
  // wrong number rather than passing at 1.
  AddStat(Patron::HM(), "juiceEffectiveness%", 0.5f);
  // The Patron drinks every consumable, so its stats are its own base plus the lines of all of
  // them, each stack at the effectiveness of now; population places come whole, meal by meal.
  std::map<std::string, float> patronBase;
  // Taken before the first drink but after the added stat, so the Patron's own values, the 1.5
  // included, are not mistaken for the work of a juice.
  for (const auto& [formatKey, stat] : StatOfLine())
    patronBase[formatKey] = Read(Patron::HM(), stat);
  // Works out the full value a line should have on the Patron now. A simple before and after
  // difference would not do: a drink that raises the effectiveness also rescales what the Patron
  // drank earlier.
  auto onPatron = [&](const std::string& formatKey) {
    bool givesScale = formatKey == "effect_juiceEffectiveness%_global";
    bool whole = formatKey == "effect_maxPop";
    // The line that gives effectiveness is not scaled by it, or it would feed on itself.
    float scale = givesScale ? 1 : Effectiveness();
    float sum = 0;
    for (const char* name : kJuiceTemplates) {
      const StackingJuice& juice = JuiceOf(name);
      if (!juice.IsForPatron()) continue;
      for (const JuiceLine& line : juice.Lines()) {
        if (line.formatKey != formatKey) continue;
        // A juice not yet drunk has a stack of 0 and adds nothing. The Patron has no level here,
        // so the amount per level is left out.
        float amount = static_cast<float>(Stack(Patron::HM(), juice)) * line.base * scale;
        // Rounds down per juice, after the stack is multiplied in: five places at a scale of 1.5
        // give 7 from one meal, but 15 from two, not 14. The small addition keeps a product just
        // under a whole number from losing a place.
        sum += whole ? std::floor(amount + 1e-4f) : amount;
      }
    }
    return patronBase[formatKey] + sum;
  };
  float x = 0;
  for (const char* name : kJuiceTemplates) {
    SCOPED_TRACE(name);
    const StackingJuice& juice = JuiceOf(name);
    // Each hero's juice gets a new hero 20 further along, well outside the radius of 3 that a swag
    // juice has, so no earlier hero's drink mixes into the reading.
    HeroBase* hero = juice.IsForPatron() ? nullptr : &Hero(x += 20);
    const MemberPtr drinker = hero ? hero->HM() : Patron::HM();
    std::vector<JuiceLine> lines = juice.Lines();
    std::vector<float> before;
    for (const JuiceLine& line : lines) {
      bool known = StatOfLine().count(line.formatKey) || IsImmediate(line.formatKey);
      // Stops the test at a line that neither table knows, before at() below would throw. A new
      // kind of line has to be added to one of the two.
      ASSERT_TRUE(known) << line.formatKey;
      before.push_back(
          IsImmediate(line.formatKey) ? 0 : Read(drinker, StatOfLine().at(line.formatKey)));
    }
    // The second drink has to raise the stack to 2 while the spawned object stays single.
    for (int drinks = 1; drinks <= 2; ++drinks) {
      Drink(name, hero);
      EXPECT_EQ(Stack(drinker, juice), drinks);
      EXPECT_EQ(Spawned(drinker, juice), 1);
      // Read again after each drink, so the expected amount uses the level the hero has by then.
      int level = hero ? DVMeta<int>::GetOrDefault(drinker, Name("level"), false) : 0;
      for (size_t i = 0; i < lines.size(); ++i) {
        if (IsImmediate(lines[i].formatKey)) continue;
        SCOPED_TRACE(lines[i].formatKey);
        // Every line follows the effectiveness, the Patron's too, but the one that gives it.
        bool givesScale = std::string(lines[i].formatKey) == "effect_juiceEffectiveness%_global";
        float scale = givesScale ? 1 : Effectiveness();
        float now = Read(drinker, StatOfLine().at(lines[i].formatKey));
        // The Patron is compared with a full sum and a hero with a difference, as a hero here has
        // drunk only this one juice.
        if (!hero) {
          EXPECT_NEAR(now, onPatron(lines[i].formatKey), 1e-4f);
          continue;
        }
        // A line without an amount per level counts as 0 per level. With 0.05 and 0.002 per level,
        // a hero of level 10 gets 0.07, and two drinks at an effectiveness of 1.5 make 0.21.
        float amount = lines[i].base + lines[i].perLevel.value_or(0) * static_cast<float>(level);
        EXPECT_NEAR(now - before[i], static_cast<float>(drinks) * amount * scale, 1e-4f);
      }
    }
  }
}

TEST_F(JuicesTest, ALastingLineFollowsTheLevelAndTheEffectivenessAfterTheDrink) {
  HeroBase& hero = Hero(0, 10);
  Stat physical = StatOfLine().at("effect_+o_physDmg%_+lvl");
  Drink("items/juices/assault_juice", &hero);
  Drink("items/juices/assault_juice", &hero);
  // 1 + 2 x 0.07 = 1.14, with no effectiveness added yet.
  EXPECT_NEAR(Read(hero.HM(), physical), 1 + 2 * (0.05f + 10 * 0.002f), 1e-5f);

  OSetMeta::Do(hero.HM(), Name("level"), Any(20));
  // Read without a frame in between: the new level counts at once and gives 1.18.
  EXPECT_NEAR(Read(hero.HM(), physical), 1 + 2 * (0.05f + 20 * 0.002f), 1e-5f);
  auto effectiveness = AddStat(Patron::HM(), "juiceEffectiveness%", 0.25f);
  // The scale applies to the sum of the lines and not to the leading 1, so 0.18 becomes 0.225.
  EXPECT_NEAR(Read(hero.HM(), physical), 1 + 2 * (0.05f + 20 * 0.002f) * 1.25f, 1e-5f);
  // A feast on the Patron raises it further.
  Drink("items/juices/feast_of_epic_proportions", nullptr);
  // The feast adds its 0.05 to the 0.25 above, which makes a factor of 1.3 rather than 1.25 x
  // 1.05.
  EXPECT_NEAR(Read(hero.HM(), physical), 1 + 2 * (0.05f + 20 * 0.002f) * 1.3f, 1e-5f);
}

TEST_F(JuicesTest, TheImmediateEffectsActAtEveryDrink) {
  HeroBase& hero = Hero(0, 0);
  float xp = Resource(hero.HM(), "experience");
  Drink("items/juices/juice_of_cosmic_revelation", &hero);
  EXPECT_FLOAT_EQ(Resource(hero.HM(), "experience"), xp + 70);
  Drink("items/juices/juice_of_cosmic_revelation", &hero);
  EXPECT_FLOAT_EQ(Resource(hero.HM(), "experience"), xp + 140);

  float life = Resource(Patron::HM(), "patronLife");
  // Reads the calculated maximum that the run keeps on the Patron, not the bare stat, so the
  // rounding to whole places shows.
  auto maxPopulation = [] {
    return DVMeta<float>::GetOrDefault(Patron::HM(), Name("maxCalculated_population"), false);
  };
  float population = maxPopulation();
  // One feast scales its five places by 1.05, but places come whole.
  Drink("items/juices/feast_of_epic_proportions", nullptr);
  // 5 x 1.05 = 5.25, which counts as 5.
  EXPECT_FLOAT_EQ(maxPopulation(), population + 5);
  for (int i = 1; i < 4; ++i) Drink("items/juices/feast_of_epic_proportions", nullptr);
  // Four feasts give 20 each. The life is not scaled, although the effectiveness grows with each
  // feast.
  EXPECT_FLOAT_EQ(Resource(Patron::HM(), "patronLife"), life + 80);
  // 1 + 4 x 0.05.
  EXPECT_FLOAT_EQ(Effectiveness(), 1.2f);
  // The feasts' lasting lines grow with the effectiveness they give.
  EXPECT_FLOAT_EQ(maxPopulation(), population + 4 * 5 * 1.2f);
  // The Patron's effectiveness scales the next Cosmic Revelation's experience too.
  Drink("items/juices/juice_of_cosmic_revelation", &hero);
  // 70 x 1.2 = 84. The 140 gained earlier stay as they were, since an immediate effect is not
  // worked out again.
  EXPECT_FLOAT_EQ(Resource(hero.HM(), "experience"), xp + 140 + 84);
}

TEST_F(JuicesTest, ASwagJuiceReachesEveryHeroWithinItsRadiusAndNoOther) {
  HeroBase& chosen = Hero(0);
  HeroBase& near = Hero(2.5f);
  // 8 away from the first drinker and 5.5 from the second, so neither of the two drinks may reach
  // this hero.
  HeroBase& far = Hero(8);
  const StackingJuice& swag = JuiceOf("items/juices/swag_juice");
  EXPECT_FLOAT_EQ(swag.ApplicationRadius(), 3);
  Stat frequency = StatOfLine().at("effect_+itemFreq%_+lvl");

  Drink("items/juices/swag_juice", &chosen);
  // Drunk by the neighbour this time, so the sharing is tested in both directions.
  Drink("items/juices/weak_swag_juice", &near);
  for (HeroBase* hero : {&chosen, &near}) {
    EXPECT_EQ(Stack(hero->HM(), swag), 1);
    EXPECT_EQ(Stack(hero->HM(), JuiceOf("items/juices/weak_swag_juice")), 1);
    // Both juices add up on both heroes: 1 + 0.06 + 10 x 0.0024 = 1.084.
    EXPECT_NEAR(Read(hero->HM(), frequency), 1 + (0.04f + 0.02f) + 10 * (0.0016f + 0.0008f), 1e-5f);
  }
  EXPECT_EQ(Stack(far.HM(), swag), 0);
  EXPECT_FLOAT_EQ(Read(far.HM(), frequency), 1);
  // No juice object may be spawned on the far hero either, which covers the weak juice as well.
  EXPECT_TRUE(far.GetObject().GetComponentsInChildren<StackingJuice>().empty());
}

TEST_F(JuicesTest, DescriptionsShowTheirNumbers) {
  EXPECT_EQ(JuiceOf("items/juices/weak_chaos_juice").Name(), "Weak Chaos Juice");
  EXPECT_EQ(JuiceOf("items/juices/weak_chaos_juice").Description(),
            LC::Do("effect_permanentJuice") +
                "\n+0.5% spell critical hit chance (+0.02% per level)"
                "\n+2% spell critical hit damage (+0.08% per level)");
  // The opening line of an area juice takes the radius as its argument. It is looked up here too,
  // so only the lines below it are fixed word for word.
  EXPECT_EQ(JuiceOf("items/juices/potent_swag_juice").Description(),
            CF::Do("effect_permanentJuice_aoe", 3.0f) +
                "\n+8% item drop chance from kills (+0.32% per level)"
                "\n+4% chance of rarer drops from kills (+0.16% per level)"
                "\n+6% to all the gold the hero earns (+0.24% per level)");
  EXPECT_EQ(JuiceOf("items/juices/feast_of_epic_proportions").Description(),
            LC::Do("effect_permanentConsumable") +
                "\n+5 maximum population\n+20 Patron life with every one"
                "\n+5% effect of every juice and meal\n+5% size of every hero");
  for (const char* name : kJuiceTemplates) {
    SCOPED_TRACE(name);
    const StackingJuice& juice = JuiceOf(name);
    std::string description = juice.Description();
    EXPECT_NE(juice.Name(), juice.Key());
    // A brace left in the text would be a placeholder that no number has filled.
    EXPECT_EQ(description.find('{'), std::string::npos);
    // The opening line has no break before it and each effect line has one, so the breaks equal
    // the lines: four for the feast.
    EXPECT_EQ(std::count(description.begin(), description.end(), '\n'),
              static_cast<long>(juice.Lines().size()));
  }
}

}  // namespace
}  // namespace tamsel::testing
