/*
 * Names the templates that the item controller and juice tests register or walk through. As inline
 * constants, the lists are one shared object however many test files include them.
 */
#pragma once

// The item templates that the item tests load from the real data.

#include <vector>

namespace tamsel::testing {

// The wave test expects these 32 juices to fill four tiers as 9, 9, 9 and 5, so a new entry
// changes its counts. Each line of a new juice must also be known to StatOfLine or IsImmediate in
// the juice test.
inline const std::vector<const char*> kJuiceTemplates = {
    "items/juices/weak_assault_juice",
    "items/juices/assault_juice",
    "items/juices/potent_assault_juice",
    "items/juices/weak_magic_juice",
    "items/juices/magic_juice",
    "items/juices/potent_magic_juice",
    "items/juices/weak_chaos_juice",
    "items/juices/chaos_juice",
    "items/juices/potent_chaos_juice",
    "items/juices/weak_rage_juice",
    "items/juices/rage_juice",
    "items/juices/potent_rage_juice",
    "items/juices/weak_fairy_juice",
    "items/juices/fairy_juice",
    "items/juices/potent_fairy_juice",
    "items/juices/weak_tiger_juice",
    "items/juices/tiger_juice",
    "items/juices/potent_tiger_juice",
    "items/juices/weak_mind_juice",
    "items/juices/mind_juice",
    "items/juices/potent_mind_juice",
    "items/juices/weak_swag_juice",
    "items/juices/swag_juice",
    "items/juices/potent_swag_juice",
    "items/juices/the_mightiest_juice",
    "items/juices/juice_of_ascendant_invocation",
    "items/juices/juice_of_infinite_possibilities",
    "items/juices/juice_of_cosmic_revelation",
    "items/juices/humble_treat",
    "items/juices/village_roast",
    "items/juices/tasty_banquet",
    "items/juices/feast_of_epic_proportions",
};

// Both are of tier 0, and the tests of falling tiers rely on the stat pools above it staying
// empty.
inline const std::vector<const char*> kStatTemplates = {
    "items/stat/rusty_sword",
    "items/stat/amulet_of_greed",
};

}  // namespace tamsel::testing
