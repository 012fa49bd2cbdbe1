// The slot-by-slot draw of a wave's abilities, over pools of numbers.

#include <gtest/gtest.h>

#include <vector>

#include "game/waves/ability_slots.h"
#include "platform/core/random.h"

namespace tamsel::testing {
namespace {

// Checks the slot-by-slot draw with plain numbers as abilities: small ones are harmful, and this
// one is helpful, so a result shows which pool each entry came from. Pools fills the pools and
// Draw passes them on with the chances. Chances of 0 or 1 make a draw predictable, and the mixed
// case is checked over many seeded rounds.
constexpr int Helpful = 100;

AbilityPools<int> Pools(std::vector<int> helpful, std::vector<std::vector<int>> harmful) {
  AbilityPools<int> pools;
  for (int ability : helpful) pools.helpful.Add(ability);
  // The outer index is the slot, so the second list is what a harmful draw in the second slot
  // picks from.
  for (size_t i = 0; i < harmful.size(); ++i)
    for (int ability : harmful[i]) pools.harmful[i].Add(ability);
  return pools;
}

std::vector<int> Draw(int slots, float helpful, float blank, const AbilityPools<int>& pools,
                      std::function<std::vector<int>(const int&)> exclusions = nullptr) {
  return DrawAbilitySlots<int>(slots, helpful, blank, pools, exclusions);
}

TEST(AbilitySlots, SlotsFollowTheChancesAndThePools) {
  Random::Seed(3);
  struct Case {
    const char* what;
    int slots;
    float helpful, blank;
    AbilityPools<int> pools;
    std::vector<int> expected;
  };
  // The expected lists hold drawn abilities only; a blank slot leaves no entry, so a result can be
  // shorter than its slot count.
  const Case cases[] = {
      {"nothing helpful to draw leaves blanks", 3, 1, 0, Pools({}, {{1}, {2}, {3}}), {}},
      {"a drawn helpful one is not drawn again", 2, 1, 0, Pools({Helpful}, {{1}}), {Helpful}},
      {"all blank", 4, 0, 1, Pools({Helpful}, {{1}, {2}, {3}, {4}}), {}},
      {"harmful by slot index", 4, 0, 0, Pools({}, {{1}, {2}, {3}, {4}}), {1, 2, 3, 4}},
      {"an empty harmful pool ends the draw", 3, 0, 0, Pools({}, {{1}, {}, {3}}), {1}},
      {"no pools, no abilities", 4, 0.5f, 0.5f, Pools({}, {}), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Draw(c.slots, c.helpful, c.blank, c.pools), c.expected) << c.what;
  }
}

TEST(AbilitySlots, AHelpfulDrawMovesTheHarmfulSlotOn) {
  Random::Seed(11);
  const AbilityPools<int> pools = Pools({Helpful}, {{1}, {2}});
  int helpfulFirst = 0;
  for (int round = 0; round < 200; ++round) {
    const std::vector<int> drawn = Draw(2, 0.5f, 0, pools);
    ASSERT_FALSE(drawn.empty());
    if (drawn.front() != Helpful) {
      EXPECT_EQ(drawn.front(), 1) << round;
      continue;
    }
    // The second slot is helpful again (nothing left: blank) or harmful from the second pool.
    if (drawn.size() == 1) continue;
    // Counts only rounds with a helpful first slot and a harmful second one.
    ++helpfulFirst;
    EXPECT_EQ(drawn[1], 2) << round;
  }
  // Two even chances give about 200 / 4 = 50 such rounds, so 25 is a loose floor that shows the
  // branch was really exercised.
  EXPECT_GT(helpfulFirst, 25);
}

TEST(AbilitySlots, AnAbilityShutsOutWhatItExcludes) {
  Random::Seed(5);
  const AbilityPools<int> pools = Pools({}, {{1, 2}, {1, 2}});
  // 1 and 2 shut each other out. After 1 is drawn, the second pool has 1 used up and 2 excluded,
  // which leaves one ability in all; without exclusions both come up.
  auto exclusions = [](const int& ability) { return std::vector<int>{ability == 1 ? 2 : 1}; };
  for (int round = 0; round < 20; ++round) {
    EXPECT_EQ(Draw(2, 0, 0, pools, exclusions).size(), 1u) << round;
    EXPECT_EQ(Draw(2, 0, 0, pools).size(), 2u) << round;
  }
}

}  // namespace
}  // namespace tamsel::testing
