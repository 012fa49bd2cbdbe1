// Every stat and aura item of the data on a levelled hero: what its description lists is what the
// hero gets, and only while it carries the item; and the rules every item class keeps.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "items_fixture.h"
#include "platform/core/type_name.h"

namespace tamsel::testing {
namespace {

class StatItemsTest : public ItemsTest {};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(StatItemsTest, EveryItemGivesItsCarrierWhatItDescribesUntilItLeaves) {
  // Past the level where the falling amounts change sign.
  constexpr int kLevel = 20;
  HeroBase& hero = Hero(Vec3(0), kLevel);
  Step();
  std::vector<std::string> names = ItemTemplates();
  ASSERT_EQ(names.size(), 98u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Item::IVs& ivs = IVsOf(ItemOf(name));
    ASSERT_FALSE(ivs.empty());
    // What a stat should move by: a category's stat also folds in the general entry, so every
    // modifier of the item with that key and resource counts, for the category or for none.
    auto expected = [&](const DisposableIV& stat) {
      float sum = 0;
      for (const auto& iv : ivs) {
        bool counts = iv->key == stat.key && iv->resource == stat.resource &&
                      (iv->category == stat.category || iv->category.Empty());
        if (counts) sum += iv->amountBase + iv->amountPL.value_or(0) * kLevel;
      }
      return sum;
    };
    std::vector<float> before;
    for (const auto& iv : ivs) before.push_back(Stat(hero.HM(), *iv));

    auto copy = Equip(name, hero);
    Step(2);
    for (size_t i = 0; i < ivs.size(); ++i) {
      const DisposableIV& iv = *ivs[i];
      SCOPED_TRACE(iv.descriptionKey.Str());
      EXPECT_NEAR(Stat(hero.HM(), iv) - before[i], expected(iv), 1e-4f);
    }

    copy->Unassign(false);
    Step();
    for (size_t i = 0; i < ivs.size(); ++i) EXPECT_NEAR(Stat(hero.HM(), *ivs[i]), before[i], 1e-5f);
    ItemController::WithdrawItem(copy);
  }
}

TEST_F(StatItemsTest, EveryClassKeepsTheRulesOfItsKind) {
  std::map<int, int> statRarities;
  std::set<std::string> weightless;
  for (const std::string& name : ItemTemplates()) {
    SCOPED_TRACE(name);
    const Item& item = ItemOf(name);
    std::string type = TypeName(typeid(item));
    ASSERT_EQ(type.rfind("Item", 0), 0u);
    std::string stem = type.substr(4);
    stem[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(stem[0])));
    EXPECT_EQ(item.Key(), "item_" + stem);
    EXPECT_FALSE(item.Name().empty());
    if (item.Weight() == 0)
      weightless.insert(type);
    else
      EXPECT_EQ(item.Weight(), 1);

    auto* aura = dynamic_cast<const ItemWithAuraIVs*>(&item);
    if (aura) {
      EXPECT_EQ(item.RarityTier(), 2);
      EXPECT_EQ(item.AvailableAtWaveNumber(), 30);
      EXPECT_EQ(item.UnavailableAfterWaveNumber(), -1);
      EXPECT_EQ(aura->AuraKey(), stem);
    } else {
      ++statRarities[item.RarityTier()];
      EXPECT_GE(item.AvailableAtWaveNumber(), 1);
    }

    // One line a modifier, after the radius line of an aura, each with its numbers filled in.
    std::vector<std::string> lines = Lines(item.Description());
    EXPECT_EQ(lines.size(), IVsOf(item).size() + (aura ? 1 : 0));
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.empty());
      EXPECT_EQ(line.find_first_of("{}"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(statRarities, (std::map<int, int>{{0, 46}, {1, 29}, {2, 13}}));
  EXPECT_EQ(weightless,
            (std::set<std::string>{"ItemBottleOMana", "ItemHolySceptre", "ItemLongSleevedRobes",
                                   "ItemOverflowingChalice", "ItemSmallRod", "ItemMysticalVortex",
                                   "ItemPocketSanctuary"}));
}

TEST_F(StatItemsTest, DescriptionsReadAsTheyWork) {
  EXPECT_EQ(ItemOf("items/stat/sparring_sword").Description(),
            "+150 physical damage (-10 per level)");
  EXPECT_EQ(ItemOf("items/stat/treasure_map").Description(),
            "+10% item drop chance from kills (+0.2% per level)\n"
            "+15% to all the gold the hero earns (+0.6% per level)\n"
            "-10% damage");
  EXPECT_EQ(ItemOf("items/stat/ninja_star").Description(),
            "+1 maximum extra physical strikes\n+10% chance of an extra physical strike");
  EXPECT_EQ(ItemOf("items/aura/pocket_sanctuary").Description(),
            "Heroes and monsters within 12 m (base radius) gain, at the carrier's level:\n"
            "-20% duration of debuffs received (-1% per level; burns keep their length)");
}

// Each stat has one name in the item texts: the words on the left are the other names it had.
TEST_F(StatItemsTest, EveryItemTextCallsEachStatByOneName) {
  const char* const banned[][2] = {
      {"cooldown speed", "cooldown rate"},
      {"critical chance", "critical hit chance"},
      {"chance of triggered effects", "trigger frequency"},
      {"gold from kills", "all the gold the hero earns"},
  };
  int items = 0;
  for (const auto& [name, doc] : Resources::Active().GetPack().Templates()) {
    const Item* item = Resources::Template(name).GetComponent<Item>();
    if (!item) continue;
    ++items;
    const std::string text = item->Name() + "\n" + item->Description();
    for (const auto& [old, now] : banned)
      EXPECT_EQ(text.find(old), std::string::npos)
          << name << " says \"" << old << "\" for \"" << now << "\": " << text;
  }
  EXPECT_EQ(items, 140);
}

TEST_F(StatItemsTest, AModifierThatGrowsWithTheLevelSaysSoAndOneThatDoesNotDoesNot) {
  for (const std::string& name : ItemTemplates()) {
    SCOPED_TRACE(name);
    for (const auto& iv : IVsOf(ItemOf(name))) {
      SCOPED_TRACE(iv->descriptionKey.Str());
      bool says = iv->Description().find("per level") != std::string::npos;
      EXPECT_EQ(says, iv->amountPL.has_value()) << iv->Description();
    }
  }
  EXPECT_EQ(ItemOf("items/stat/helm_of_loki").Description(),
            "+50% spell cooldown rate (+1% per level)\n-15% spell damage\n"
            "-15% spell critical hit chance");
}

// A text written for a growing amount also serves one that does not grow: its second place is
// filled with nothing rather than missing, so formatting it cannot fail.
TEST_F(StatItemsTest, AModifierWithoutGrowthFillsTheTextsSecondPlaceWithNothing) {
  DisposableIV fixed(Name("o_change%"), 0.1f, std::nullopt, Name("effect_+o_dmg%_+lvl"));
  std::string text;
  ASSERT_NO_THROW(text = fixed.Description());
  EXPECT_EQ(text.rfind("+10% damage (", 0), 0u) << text;
  DisposableIV growing(Name("o_change%"), 0.1f, 0.002f, Name("effect_+o_dmg%_+lvl"));
  EXPECT_EQ(growing.Description(), "+10% damage (+0.2% per level)");
}

TEST_F(StatItemsTest, APenaltyIsOffWhileTheCarrierIsImmuneToItemPenalties) {
  HeroBase& hero = Hero();
  Step();
  auto map = Equip("items/stat/treasure_map", hero);
  Step();
  auto damage = [&] { return Stat(hero.HM(), "o_change%", "", "life"); };
  auto drops = [&] { return Stat(hero.HM(), "itemFrequency%", ""); };
  EXPECT_NEAR(damage(), 0.9f, 1e-5f);

  const Name immune("immune_itemDebuff");
  OSetMeta::Do(hero.HM(), immune, Any(true));
  EXPECT_NEAR(damage(), 1, 1e-5f);
  EXPECT_NEAR(drops(), 1.1f, 1e-5f);
  EXPECT_NEAR(Stat(hero.HM(), "i_change%", "", "gold"), 1.15f, 1e-5f);

  OSetMeta::Do(hero.HM(), immune, Any(false));
  EXPECT_NEAR(damage(), 0.9f, 1e-5f);
  EXPECT_NEAR(drops(), 1.1f, 1e-5f);

  // A carrier already immune when the item arrives never takes the penalty.
  OSetMeta::Do(hero.HM(), immune, Any(true));
  map->Unassign(false);
  Step();
  auto mirror = Equip("items/stat/broken_mirror", hero);
  Step();
  EXPECT_NEAR(drops(), 1, 1e-5f);
  EXPECT_NEAR(damage(), 1.5f, 1e-5f);
}

}  // namespace
}  // namespace tamsel::testing
