// What the heroes' abilities and modifiers do to the blows that land, measured on the monsters
// they hit: going berserk sharpens the criticals, a forge adds to a physical hero's hits, a
// modifier of one category reaches only the heroes of that category, and a faster hero still lands
// each blow at its share of the swing.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/trigger.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero.h"
#include "heroes/berserker/berserker.h"
#include "heroes/blacksmith/blacksmith.h"
#include "platform/core/random.h"
#include "platform/data/resources.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "thrower_fixture.h"

namespace tamsel::testing {
namespace {

class HeroAbilitiesTest : public ThrowerTest {
 protected:
  void BuildRun() {
    ThrowerTest::BuildRun();
    controller->particles[Name("fireWithLightTrail")] =
        TemplateRef{Name("effects/fire_with_light_trail")};
    controller->particles[Name("fireExplosion")] = TemplateRef{Name("heroes/pyromancer_explosion")};
  }
  /// A hero of the tier `name` on a base at `at` that lands no critical hit and rolls no chance
  /// of its own.
  Hero& Summon(const std::string& name, const Vec3& at) {
    Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
    base.transform.SetPosition(at);
    const HeroData& data = HeroDataRef{Name(name)}.Get();
    Hero& hero = *Instantiate(data.Hero(), &base).GetComponent<Hero>();
    AddStat(hero.HM(), "criticalChance+", -1);
    AddStat(hero.HM(), "triggerFrequency%", -2);
    // A blacksmith would forge itself too and so change its own blows: it is kept out of its
    // forge here.
    if (dynamic_cast<Blacksmith*>(&hero)) OSetMeta::Do(hero.HM(), Name("immune_buff"), Any(true));
    return hero;
  }
  static MemberPtr Ability(Hero& hero) {
    Object* ability = hero.GetObject().FindChild("AbilityAttack");
    return ability ? ability->GetComponent<HMBehaviour>()->hm_Unsafe : nullptr;
  }
  /// Adds a live stat contribution of one category.
  static void AddCategoryStat(const MemberPtr& hm, const char* key, float value,
                              const char* category, const char* resource = "") {
    hm->Ivs().Set(Name(key), std::make_shared<ReactiveValue<float>>(value), Name(category),
                  *resource ? Name(resource) : Name());
  }
  /// The times at which each of a lone monster's attacks begins: changes less than a quarter of
  /// a second apart belong to one attack.
  static std::vector<float> AttackStarts(const std::vector<Change>& changes) {
    std::vector<float> starts;
    for (size_t i = 0; i < changes.size(); ++i) {
      if (i == 0 || changes[i].time - changes[i - 1].time > 0.25f)
        starts.push_back(changes[i].time);
    }
    return starts;
  }
};

TEST_F(HeroAbilitiesTest, GoingBerserkRaisesTheShareOfCriticalHits) {
  Random::Seed(4);
  BuildRun();
  struct Case {
    float triggerFrequency;  // onto the -2 that keeps a summoned hero from rolling
    float expectedShare;
  };
  // The base chance of 0.05 taken away, so only the berserk bonus of 0.16 remains.
  const Case cases[] = {{0, 0}, {102, 0.16f}};
  std::vector<MemberPtr> monsters;
  for (int i = 0; i < 2; ++i) {
    Vec3 at(100.0f * static_cast<float>(i), 0, 0);
    monsters.push_back(AddMonster(at + Vec3(0, 0, 8), 1e5f));
    Hero& hero = Summon("berserker_1", at);
    AddStat(hero.HM(), "criticalChance+", 1 - 0.05f);
    // A critical multiplier of 1.7, so no sum of plain throws looks like a critical one.
    AddStat(hero.HM(), "criticalMultiplier%", 0.2f);
    AddStat(hero.HM(), "triggerFrequency%", cases[i].triggerFrequency);
    // Many throws quickly: four a swing, four swings a second.
    AddStat(hero.HM(), "cooldownRate%", 3);
    AddStat(Ability(hero), "repeatChance+", 1);
  }
  std::vector<std::vector<Change>> hits(2);
  std::vector<float> life(2, 1e5f);

  for (int f = 0; f < static_cast<int>(std::lround(30 / Frame)); ++f) {
    Step(1, Frame);
    for (int i = 0; i < 2; ++i) {
      float now = Resource(monsters[i], "life");
      if (now != life[i]) hits[i].push_back({static_cast<float>(Time::Now()), now - life[i]});
      life[i] = now;
    }
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].triggerFrequency);
    int criticals = 0, throws = 0;
    for (const Change& h : hits[i]) {
      // A frame may see several throws land: each takes 32, or 54.4 as a critical hit, and only
      // one count of each makes up the frame's loss.
      bool found = false;
      for (int c = 0; c <= 6 && !found; ++c) {
        float normal = (-h.amount - 54.4f * static_cast<float>(c)) / 32;
        if (normal > -0.01f && std::fabs(normal - std::round(normal)) < 0.01f) {
          criticals += c;
          throws += c + static_cast<int>(std::lround(normal));
          found = true;
        }
      }
      EXPECT_TRUE(found) << h.amount << " at " << h.time;
    }
    ASSERT_GE(throws, 200);
    EXPECT_NEAR(static_cast<float>(criticals) / static_cast<float>(throws), cases[i].expectedShare,
                0.05f)
        << criticals << " of " << throws;
  }
}

TEST_F(HeroAbilitiesTest, AForgeAddsItsBonusToEveryHitOfThePhysicalHeroItBuffs) {
  BuildRun();
  const std::string forged[] = {"archer_1",  "berserker_1",      "blacksmith_1",
                                "cultist_1", "fire_elemental_1", "gladiator_1"};
  struct Row {
    Hero* hero;
    Blacksmith* smith;
    MemberPtr monster;
    float life = 1e4f;
    int buffedHits = 0;
  };
  std::vector<Row> rows;
  for (size_t i = 0; i < std::size(forged); ++i) {
    Vec3 at(100.0f * static_cast<float>(i), 0, 0);
    Row row;
    row.smith = static_cast<Blacksmith*>(&Summon("blacksmith_1", at));
    // Out of the smith's hammer reach, in the forged hero's.
    row.monster = AddMonster(at + Vec3(14, 0, 6), 1e4f);
    // No burn: only the arrows' hits, which the bonus reaches.
    OSetMeta::Do(row.monster, Name("immune_debuff"), Any(true));
    row.hero = &Summon(forged[i], at + Vec3(14, 0, 0));
    // A forged blacksmith takes the other's buffs, and its own as well.
    OSetMeta::Do(row.hero->HM(), Name("immune_buff"), Any(false));
    rows.push_back(std::move(row));
  }
  auto physical = std::make_shared<CategorySet>(CategorySet{Name("physical")});
  for (int f = 0; f < static_cast<int>(std::lround(9 / Frame)); ++f) {
    Step(1, Frame);
    for (size_t i = 0; i < rows.size(); ++i) {
      Row& row = rows[i];
      float now = Resource(row.monster, "life");
      if (now == row.life) continue;
      float bonus = row.hero->HM()->Ivs().Get(Name("o_change+"), physical, Name("life"));
      float damage = Ability(*row.hero)
                         ? DVMeta<float>::GetOrDefault(Ability(*row.hero), Name("damage"), false)
                         : 0;
      EXPECT_NEAR(now - row.life, damage + bonus, 1e-3f) << forged[i] << " at " << Time::Now();
      if (bonus != 0) {
        float buffs = bonus / row.smith->ForgeBonusDamage->Value();
        EXPECT_NEAR(buffs, std::max(1.0f, std::round(buffs)), 1e-4f) << forged[i];
        ++row.buffedHits;
      }
      row.life = now;
    }
  }
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_GE(rows[i].buffedHits, 3) << forged[i];
}

TEST_F(HeroAbilitiesTest, AModifierOfOneCategoryReachesTheCooldownAndHitsOfItsHeroesOnly) {
  BuildRun();
  struct Case {
    const char* tier;
    const char* category;
    bool reaches;
    float cooldown, damage;  // the tier's, per blow
  };
  // Doubled rate and damage for the heroes of the modifier's category.
  const Case cases[] = {
      {"cultist_1", "physical", true, 1, -23},      {"cultist_1", "spell", false, 1, -23},
      {"gladiator_1", "physical", true, 1.5f, -14}, {"blacksmith_1", "physical", true, 2, -11},
      {"pyromancer_1", "physical", false, 3, -26},  {"pyromancer_1", "spell", true, 3, -26},
  };
  std::vector<MemberPtr> monsters;
  std::vector<float> life;
  std::vector<std::vector<Change>> hits(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    Vec3 at(100.0f * static_cast<float>(i), 0, 0);
    monsters.push_back(AddMonster(at + Vec3(0, 0, 5), 1e4f));
    life.push_back(1e4f);
    Hero& hero = Summon(cases[i].tier, at);
    AddCategoryStat(hero.HM(), "cooldownRate%", 1, cases[i].category);
    AddCategoryStat(hero.HM(), "o_change%", 1, cases[i].category, "life");
  }
  for (int f = 0; f < static_cast<int>(std::lround(10 / Frame)); ++f) {
    Step(1, Frame);
    for (size_t i = 0; i < std::size(cases); ++i) {
      float now = Resource(monsters[i], "life");
      if (now != life[i]) hits[i].push_back({static_cast<float>(Time::Now()), now - life[i]});
      life[i] = now;
    }
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.tier) + " with a " + c.category + " modifier");
    const float factor = c.reaches ? 2 : 1;
    for (const Change& h : hits[i]) EXPECT_NEAR(h.amount, c.damage * factor, 1e-3f) << h.time;
    std::vector<float> starts = AttackStarts(hits[i]);
    ASSERT_GE(starts.size(), 3u);
    for (size_t k = 1; k < starts.size(); ++k) {
      EXPECT_NEAR(starts[k] - starts[k - 1], c.cooldown / factor, 0.05f) << k;
    }
  }
}

TEST_F(HeroAbilitiesTest, AFasterHeroLandsEachBlowAtItsShareOfTheSwing) {
  BuildRun();
  struct Case {
    const char* tier;
    std::vector<float> points;  // shares of the swing at which each repeat's blows come
    bool melee;                 // a blow shows as life lost, a throw as a projectile leaving
  };
  const Case cases[] = {
      {"archer_1", {0.432f}, false},       {"berserker_1", {0.75f}, false},
      {"blacksmith_1", {0.89f}, true},     {"cultist_1", {0.32f}, false},
      {"fire_elemental_1", {0.3f}, false}, {"gladiator_1", {0.43f, 0.74f}, true},
      {"pyromancer_1", {1.85f}, false},
  };
  // Twice the attack speed, and every attack repeated up to the base cap: four swings.
  constexpr float kSpeed = 2;
  constexpr int kSwings = 4;
  struct Row {
    MemberPtr monster;
    float life = 1e4f;
    std::vector<float> triggers, releases;
    Disposable watch;
  };
  std::vector<Row> rows(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    Vec3 at(100.0f * static_cast<float>(i), 0, 0);
    rows[i].monster = AddMonster(at + Vec3(0, 0, 5), 1e4f);
    Hero& hero = Summon(cases[i].tier, at);
    AddStat(hero.HM(), "cooldownRate%", kSpeed - 1);
    AddStat(Ability(hero), "repeatChance+", 1);
    Trigger* trigger = hero.GetObject().FindChild("AbilityAttack")->GetComponent<Trigger>();
    Row* row = &rows[i];
    row->watch = trigger->onTrigger.Add(
        [row](const ContextPtr&) { row->triggers.push_back(static_cast<float>(Time::Now())); });
  }
  Object& shots = TamselGameController::Saveables().GetObject();
  // The first attack of each, with every projectile of it left.
  for (int f = 0; f < static_cast<int>(std::lround(2.5f / Frame)); ++f) {
    std::vector<Object*> previous = shots.Children();
    Step(1, Frame);
    float now = static_cast<float>(Time::Now());
    for (size_t i = 0; i < rows.size(); ++i) {
      Row& row = rows[i];
      if (cases[i].melee) {
        float life = Resource(row.monster, "life");
        if (life != row.life) row.releases.push_back(now);
        row.life = life;
      }
    }
    // A new shot belongs to the hero nearest where it left.
    for (Object* shot : shots.Children()) {
      if (std::find(previous.begin(), previous.end(), shot) != previous.end()) continue;
      size_t owner = static_cast<size_t>(std::lround(shot->transform.Position().x / 100));
      if (owner < rows.size() && !cases[owner].melee) rows[owner].releases.push_back(now);
    }
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const Case& c = cases[i];
    const Row& row = rows[i];
    SCOPED_TRACE(c.tier);
    ASSERT_FALSE(row.triggers.empty());
    const float start = row.triggers[0];
    const float end = row.triggers.size() > 1 ? row.triggers[1] : 1e9f;
    std::vector<float> expected, measured;
    for (int r = 0; r < kSwings; ++r) {
      for (float point : c.points)
        expected.push_back(0.1f * static_cast<float>(r) + point / kSpeed);
    }
    std::sort(expected.begin(), expected.end());
    for (float t : row.releases) {
      if (t >= start && t < end) measured.push_back(t - start);
    }
    ASSERT_EQ(measured.size(), expected.size());
    // Timers fire on the first frame at or after their time: up to a frame late, per wait.
    for (size_t k = 0; k < expected.size(); ++k) {
      EXPECT_GE(measured[k], expected[k] - 1e-3f) << k;
      EXPECT_LE(measured[k], expected[k] + 2 * Frame + 1e-3f) << k;
    }
  }
}

}  // namespace
}  // namespace tamsel::testing
