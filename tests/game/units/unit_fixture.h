#pragma once

// A run with its controller and Patron, and units built in code: standing monsters and heroes of
// a test type whose tiers are made in code too.

#include <memory>
#include <string>

#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "game/units/hero.h"
#include "game/units/hero_data.h"
#include "platform/core/math.h"
#include "support/game_fixture.h"

namespace tamsel {
class Object;
class TamselGameController;
}  // namespace tamsel

namespace tamsel::testing {

/// A tier linked to its neighbours in code, with the summon tables' values for its row and tier.
class TestTier final : public HeroData {
 public:
  int rarity = 0, upgrade = 0;
  const TestTier* next = nullptr;
  const TestTier* prev = nullptr;
  float modelSize = 0;
  std::vector<Name> metaToClear;

  std::string NameKey() const override { return "heroName_test" + std::to_string(upgrade + 1); }
  CategorySetPtr Categories() const override {
    return std::make_shared<CategorySet>(CategorySet{Name("physical"), Name("fire")});
  }
  int RarityTier() const override { return rarity; }
  int UpgradeTier() const override { return upgrade; }
  const HeroData* NextTier() const override { return next; }
  const HeroData* PrevTier() const override { return prev; }
  std::vector<Name> MetaToClear() const override { return metaToClear; }
};

/// A chain of three tiers of rarity row 0.
struct TierChain {
  TestTier tiers[3];
  TierChain() {
    for (int i = 0; i < 3; ++i) {
      tiers[i].upgrade = i;
      if (i > 0) tiers[i].prev = &tiers[i - 1];
      if (i < 2) tiers[i].next = &tiers[i + 1];
    }
  }
};

/// A hero type that only applies its tier; its next tier is built in code.
class TestHero final : public Hero {
 public:
  const TestTier* tier = nullptr;
  const HeroData& Data() const override { return *tier; }

  /// Builds a tier object of `tier` under `base` and lets it set itself up.
  static TestHero& Build(Object& base, const TestTier& tier);

 protected:
  void InstantiateTier(const HeroData& next, Object& base) override {
    Build(base, static_cast<const TestTier&>(next));
  }
};

class UnitTest : public GameTest {
 protected:
  /// The controller (sell ratio 0.5) and the Patron with `gold`.
  void BuildRun(float gold = 1000);
  /// A monster standing at `position`, with `life` and a hit collider.
  MemberPtr AddMonster(const Vec3& position, float life = 100);
  /// A hero base from its template under the Patron, with a tier of `tier` on it.
  TestHero& AddHero(const TestTier& tier, const Vec3& position = Vec3(0));
  float Resource(const MemberPtr& hm, const char* name);
  /// Adds a live stat contribution and returns it, so a test can change or remove it.
  /// Change modifiers ("o_change", "i_change") are given for a resource.
  std::shared_ptr<ReactiveValue<float>> AddStat(const MemberPtr& hm, const char* key, float value,
                                                const char* resource = "");

  TamselGameController* controller = nullptr;
  Object* patron = nullptr;
};

}  // namespace tamsel::testing
