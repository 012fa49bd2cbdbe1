// The Blacksmith's five tiers as the data chains them, and a first-tier Blacksmith on its base:
// its hammer blow on every monster within reach, and its forge, which buffs a physical hero
// nearby, the picked one before the drawn one.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/events/trigger.h"
#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "heroes/blacksmith/blacksmith.h"
#include "heroes/blacksmith/blacksmith_tiers.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "support/one_address.h"
#include "tier_checks.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

const BlacksmithTier1& BlacksmithTier(int n) { return TierAsset<BlacksmithTier1>("blacksmith", n); }

TEST_F(GameTest, BlacksmithTiersFollowTheirTable) {
  struct Row {
    AttackRow attack;
    float forgeCooldown, forgeRange, bonus, bonusPerLevel, forgeDuration;
  };
  const Row rows[] = {
      {{2, 9, -11, -1.1f}, 5, 30, -7.5f, -0.75f, 5},
      {{2, 9, -22, -2.2f}, 5, 30, -15, -1.5f, 5},
      {{2, 9, -38.5f, -3.85f}, 5, 30, -26.25f, -2.625f, 5},
      {{1.9f, 9, -57.75f, -5.775f}, 4.5f, 30, -39.375f, -3.9375f, 5},
      {{1.8f, 12, -86.625f, -8.6625f}, 4, 30, -59.0625f, -5.90625f, 5},
  };
  for (int n = 1; n <= 5; ++n) {
    const BlacksmithTier1& tier = BlacksmithTier(n);
    const Row& row = rows[n - 1];
    SCOPED_TRACE("tier " + std::to_string(n));
    ExpectAttack(tier, row.attack);
    EXPECT_FLOAT_EQ(tier.ForgeCooldown(), row.forgeCooldown);
    EXPECT_FLOAT_EQ(tier.ForgeRange(), row.forgeRange);
    EXPECT_FLOAT_EQ(tier.ForgeDamageBonusBase(), row.bonus);
    EXPECT_FLOAT_EQ(tier.ForgeDamageBonusPerLevel(), row.bonusPerLevel);
    EXPECT_FLOAT_EQ(tier.ForgeDuration(), row.forgeDuration);
    EXPECT_EQ(tier.NameKey(), "heroName_blacksmith" + std::to_string(n - 1));
    EXPECT_EQ(tier.UpgradeTier(), n - 1);
    EXPECT_EQ(tier.MetaToClear(), std::vector<Name>{Name("forgeTarget")});
    EXPECT_EQ(tier.NextTier(), n < 5 ? &BlacksmithTier(n + 1) : nullptr);
    EXPECT_EQ(tier.PrevTier(), n > 1 ? &BlacksmithTier(n - 1) : nullptr);
    // Every tier brings the one target picker, saving to the hero's specific forge target.
    auto buttons = tier.HeroButtonsUsed();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].first, Name("heroButtonTargetPicker1"));
    const Any* save = buttons[0].second.Find(Name("saveTargetTo"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->As<std::string>(), "forgeSpecificTarget");
  }
}

class BlacksmithTest : public UnitTest {
 protected:
  void BuildRun() {
    UnitTest::BuildRun();
    controller->particles[Name("firePuff")] = TemplateRef{Name("effects/fire_burst")};
  }
  /// A first-tier Blacksmith at `position` that never lands a critical hit. Unless it
  /// `forgesItself`, it is immune to buffs, so that its forge goes to the others only.
  Blacksmith& AddBlacksmith(const Vec3& position = Vec3(0), bool forgesItself = false) {
    Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
    base.transform.SetPosition(position);
    Object& tier = Instantiate(Resources::Template("heroes/blacksmith_1"), &base);
    Blacksmith& smith = *tier.GetComponent<Blacksmith>();
    AddStat(smith.HM(), "criticalChance+", -1);
    if (!forgesItself) OSetMeta::Do(smith.HM(), Name("immune_buff"), Any(true));
    return smith;
  }
  /// The flat physical damage bonus the hero's hits carry now (negative: more damage).
  static float PhysicalBonus(const MemberPtr& hero) {
    auto physical = std::make_shared<CategorySet>(CategorySet{Name("physical")});
    return hero->Ivs().Get(Name("o_change+"), physical, Name("life"));
  }
  static MemberPtr ForgeTarget(const Blacksmith& smith) {
    return DVMeta<MemberPtr>::GetOrDefault(smith.HM(), Name("forgeTarget"), false);
  }
};

TEST_F(BlacksmithTest, HammerHitsEveryMonsterInReachOnceEveryCooldown) {
  BuildRun();
  struct Case {
    float distance;
    bool inReach;
  };
  const Case cases[] = {{3, true}, {7, true}, {16, false}};
  std::vector<MemberPtr> monsters;
  for (const Case& c : cases) monsters.push_back(AddMonster(Vec3(c.distance, 0, 0), 1000));
  Blacksmith& smith = AddBlacksmith();
  EXPECT_FLOAT_EQ(smith.Damage->Value(), -11);

  // Watch the nearest monster's blows: all in reach take them in the same frame.
  std::vector<float> blows;
  float life = 1000;
  for (int i = 0; i < static_cast<int>(std::lround(5.5f / FightFrame)); ++i) {
    Step(1, FightFrame);
    float now = Resource(monsters[0], "life");
    if (now != life) {
      EXPECT_NEAR(now - life, -11, 0.01f);
      blows.push_back(static_cast<float>(Time::Now()));
      EXPECT_FLOAT_EQ(Resource(monsters[1], "life"), now);
    }
    life = now;
  }
  ASSERT_GE(blows.size(), 2u);
  for (size_t i = 1; i < blows.size(); ++i) EXPECT_NEAR(blows[i] - blows[i - 1], 2, 0.05);
  for (size_t i = 0; i < monsters.size(); ++i) {
    float taken = 1000 - Resource(monsters[i], "life");
    EXPECT_FLOAT_EQ(taken, cases[i].inReach ? 11.0f * blows.size() : 0) << cases[i].distance;
  }
}

TEST_F(BlacksmithTest, ItsBlowAndForgeBonusFollowItsLevel) {
  struct Case {
    int level;
    float damage, bonus;
  };
  BuildRun();
  Blacksmith& smith = AddBlacksmith();
  for (const Case& c : {Case{4, -11 - 1.1f * 4, -7.5f - 0.75f * 4}, Case{0, -11, -7.5f}}) {
    OSetMeta::Do(smith.HM(), Name("level"), Any(c.level));
    EXPECT_FLOAT_EQ(smith.Damage->Value(), c.damage) << c.level;
    EXPECT_FLOAT_EQ(smith.ForgeBonusDamage->Value(), c.bonus) << c.level;
  }
}

TEST_F(BlacksmithTest, ForgeBuffsOnlyPhysicalHeroesForItsDuration) {
  BuildRun();
  TierChain chain;
  MemberPtr physical = AddHero(chain.tiers[0], Vec3(10, 0, 0)).HM();
  MemberPtr spell = AddHero(chain.tiers[0], Vec3(-10, 0, 0)).HM();
  spell->categories = std::make_shared<CategorySet>(CategorySet{Name("spell"), Name("fire")});
  Blacksmith& smith = AddBlacksmith();
  Step(25, FightFrame);
  // Only the physical hero can be drawn, and the forge target follows the draw.
  EXPECT_EQ(ForgeTarget(smith), physical);
  EXPECT_EQ(smith.TargetHero->Value(), physical);

  // Forges every 5 s, each buff lasting 5 s: the bonus holds once the first forge is in, and
  // never more than one buff at a time since each ends as the next begins.
  float most = 0;
  bool buffed = false;
  for (int i = 0; i < static_cast<int>(std::lround(12 / FightFrame)); ++i) {
    Step(1, FightFrame);
    float bonus = PhysicalBonus(physical);
    if (bonus != 0) buffed = true;
    most = std::min(most, bonus);
    EXPECT_FLOAT_EQ(PhysicalBonus(spell), 0);
  }
  EXPECT_TRUE(buffed);
  EXPECT_GE(most, -15.0f);
  EXPECT_LE(most, -7.5f);

  // Out of the forge's reach no new buff comes, and the last runs out.
  physical->GameObject().transform.SetPosition(Vec3(80, 0, 0));
  Step(static_cast<int>(std::lround(6 / FightFrame)), FightFrame);
  EXPECT_FLOAT_EQ(PhysicalBonus(physical), 0);
}

TEST_F(BlacksmithTest, ALoneBlacksmithForgesItself) {
  BuildRun();
  Blacksmith& smith = AddBlacksmith(Vec3(0), /*forgesItself=*/true);
  Step(static_cast<int>(std::lround(6 / FightFrame)), FightFrame);
  EXPECT_EQ(ForgeTarget(smith), smith.HM());
  EXPECT_LT(PhysicalBonus(smith.HM()), 0);
}

// Each forge buffs the hero its trigger chose as it fired; the draw that the forge makes as it
// goes is for the next one.
TEST_F(BlacksmithTest, EachForgeBuffsTheHeroItsTriggerChose) {
  BuildRun();
  TierChain chain;
  std::vector<MemberPtr> heroes{AddHero(chain.tiers[0], Vec3(10, 0, 0)).HM(),
                                AddHero(chain.tiers[0], Vec3(-10, 0, 0)).HM(),
                                AddHero(chain.tiers[0], Vec3(0, 0, 10)).HM()};
  Blacksmith& smith = AddBlacksmith(Vec3(0), /*forgesItself=*/true);
  heroes.push_back(smith.HM());
  auto at = [&](const MemberPtr& hero) {
    return static_cast<size_t>(std::find(heroes.begin(), heroes.end(), hero) - heroes.begin());
  };
  std::vector<size_t> chosen;
  Disposable watch = smith.abilityForge->GetObject().GetComponent<Trigger>()->onTrigger.Add(
      [&](const ContextPtr& context) { chosen.push_back(at(context->dest)); });
  std::vector<float> bonus(heroes.size(), 0);
  int forges = 0, movedOn = 0;
  for (int i = 0; i < static_cast<int>(std::lround(60 / FightFrame)); ++i) {
    chosen.clear();
    Step(1, FightFrame);
    for (size_t h = 0; h < heroes.size(); ++h) {
      float now = PhysicalBonus(heroes[h]);
      if (now < bonus[h]) {
        ++forges;
        ASSERT_EQ(chosen.size(), 1u) << "forge " << forges;
        EXPECT_EQ(h, chosen[0]) << "forge " << forges;
        if (at(ForgeTarget(smith)) != h) ++movedOn;
      }
      bonus[h] = now;
    }
  }
  EXPECT_GE(forges, 8);
  EXPECT_GT(movedOn, 0);  // the forge's own draw did move on from the hero it buffed
}

TEST_F(BlacksmithTest, ARepeatedForgeStacksASecondBuff) {
  BuildRun();
  TierChain chain;
  MemberPtr hero = AddHero(chain.tiers[0], Vec3(10, 0, 0)).HM();
  Blacksmith& smith = AddBlacksmith();
  // One sure repeat: the hero's base stats allow three, so the cap comes down to one.
  MemberPtr forge = smith.abilityForge->hm_Unsafe;
  AddStat(forge, "repeatChance+", 1);
  AddStat(forge, "repeatCap+", -2);
  Step(50, FightFrame);
  EXPECT_FLOAT_EQ(PhysicalBonus(hero), -15);
}

TEST_F(BlacksmithTest, APickedHeroIsTheForgeTargetUntilItIsSold) {
  BuildRun();
  TierChain chain;
  TestHero& picked = AddHero(chain.tiers[0], Vec3(10, 0, 0));
  MemberPtr pickedHM = picked.HM();
  MemberPtr other = AddHero(chain.tiers[0], Vec3(-10, 0, 0)).HM();
  Blacksmith& smith = AddBlacksmith();
  Step(25, FightFrame);
  MemberPtr drawn = ForgeTarget(smith);
  ASSERT_TRUE(drawn == pickedHM || drawn == other);

  OSetMeta::Do(smith.HM(), Name("forgeSpecificTarget"), Any(pickedHM));
  EXPECT_EQ(ForgeTarget(smith), pickedHM);
  // Forges go to the pick only, whatever the draw.
  Step(static_cast<int>(std::lround(16 / FightFrame)), FightFrame);
  EXPECT_EQ(ForgeTarget(smith), pickedHM);
  EXPECT_LT(PhysicalBonus(pickedHM), 0);
  EXPECT_FLOAT_EQ(PhysicalBonus(other), 0);

  // A sold pick counts as none: the forge goes back to its draw, which only the other can be.
  picked.Sell(Context::Make(pickedHM, pickedHM));
  Step(2, FightFrame);
  EXPECT_EQ(ForgeTarget(smith), other);
  EXPECT_EQ(smith.TargetHero->Value(), other);
}

TEST_F(BlacksmithTest, AHeroMadeWhereASoldPickLayCanBePicked) {
  OneAddress piece;
  BuildRun();
  Blacksmith& smith = AddBlacksmith();
  Step(2, FightFrame);
  const Name specific("forgeSpecificTarget");
  MemberPtr sold = piece.Make<HierarchyMember>();
  OSetMeta::Do(smith.HM(), specific, Any(sold));
  EXPECT_EQ(ForgeTarget(smith), sold);
  sold->Destroy();
  EXPECT_NE(ForgeTarget(smith), sold);
  OSetMeta::Do(smith.HM(), specific, Any());
  sold.reset();

  MemberPtr next = piece.Make<HierarchyMember>();
  ASSERT_TRUE(piece.LastReused());
  OSetMeta::Do(smith.HM(), specific, Any(next));
  EXPECT_EQ(ForgeTarget(smith), next);
  EXPECT_EQ(smith.TargetHero->Value(), next);
  OSetMeta::Do(smith.HM(), specific, Any());
  next->Destroy();
}

}  // namespace
}  // namespace tamsel::testing
