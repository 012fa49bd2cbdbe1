// Every tier of the seven hero types as the data chains them, summoned on a hero base and fighting
// monsters that stand still: what one attack takes at level 0 and at a set level, how often it
// comes, and where its reach ends. The expected figures are read from the tier classes.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/outcomes/o_set_meta.h"
#include "game/units/hero.h"
#include "heroes/archer/archer_tiers.h"
#include "heroes/berserker/berserker_tiers.h"
#include "heroes/blacksmith/blacksmith.h"
#include "heroes/blacksmith/blacksmith_tiers.h"
#include "heroes/cultist/cultist_tiers.h"
#include "heroes/fire_elemental/fire_elemental_tiers.h"
#include "heroes/gladiator/gladiator_tiers.h"
#include "heroes/pyromancer/pyromancer_tiers.h"
#include "platform/data/resources.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "thrower_fixture.h"

namespace tamsel::testing {
namespace {

/// What the tier data says one hero of the tier does.
struct Expected {
  float cooldown = 0, range = 0, damage = 0, damagePerLevel = 0;
  /// Blows that land for one attack on a lone monster: the Gladiator's two slashes.
  int blows = 1;
  /// The Archer's burn, which ticks on its own beside the arrows.
  float tick = 0, tickPerLevel = 0, tickInterval = 0;
};

template <class Tier>
bool Read(const HeroData& data, Expected& e) {
  const auto* tier = dynamic_cast<const Tier*>(&data);
  if (!tier) return false;
  e.cooldown = tier->AttackCooldown();
  e.range = tier->AttackRange();
  e.damage = tier->AttackDamageBase();
  e.damagePerLevel = tier->AttackDamagePerLevel();
  return true;
}

Expected FromTier(const HeroData& data) {
  Expected e;
  if (Read<ArcherTier1>(data, e)) {
    const auto& archer = dynamic_cast<const ArcherTier1&>(data);
    e.tick = archer.BurnTickDamageBase();
    e.tickPerLevel = archer.BurnTickDamagePerLevel();
    e.tickInterval = archer.BurnTickInterval();
  } else if (Read<GladiatorTier1>(data, e)) {
    e.blows = 2;
  } else if (!Read<BerserkerTier1>(data, e) && !Read<BlacksmithTier1>(data, e) &&
             !Read<CultistTier1>(data, e) && !Read<FireElementalTier1>(data, e) &&
             !Read<PyromancerTier1>(data, e)) {
    ADD_FAILURE() << data.assetName.Str() << " is of no hero type";
  }
  return e;
}

std::vector<std::string> AllTiers() {
  const std::pair<const char*, int> types[] = {
      {"archer", 5},         {"berserker", 5}, {"blacksmith", 5}, {"cultist", 5},
      {"fire_elemental", 4}, {"gladiator", 5}, {"pyromancer", 4}};
  std::vector<std::string> names;
  for (const auto& [type, count] : types) {
    for (int n = 1; n <= count; ++n) names.push_back(std::string(type) + "_" + std::to_string(n));
  }
  return names;
}

constexpr int kLevel = 4;
/// The monsters' hit spheres have this radius: a reach ends where it touches their rim.
constexpr float kMonsterRadius = 0.5f;
constexpr float kMargin = 0.2f;

class TierTableTest : public ThrowerTest {
 protected:
  void BuildRun() {
    ThrowerTest::BuildRun();
    controller->particles[Name("fireWithLightTrail")] =
        TemplateRef{Name("effects/fire_with_light_trail")};
    controller->particles[Name("fireExplosion")] = TemplateRef{Name("heroes/pyromancer_explosion")};
  }
  /// A hero of `data` on a base at `at` that lands no critical hit and never rolls a chance of
  /// its own (the Berserker's rate stays its tier's).
  Hero& Summon(const HeroData& data, const Vec3& at) {
    Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
    base.transform.SetPosition(at);
    Hero& hero = *Instantiate(data.Hero(), &base).GetComponent<Hero>();
    AddStat(hero.HM(), "criticalChance+", -1);
    AddStat(hero.HM(), "triggerFrequency%", -2);
    // A blacksmith would forge itself too and so change its own blows: it is kept out of its
    // forge here.
    if (dynamic_cast<Blacksmith*>(&hero)) OSetMeta::Do(hero.HM(), Name("immune_buff"), Any(true));
    return hero;
  }

  /// One monster under watch: the life changes it took, with their times.
  struct Watched {
    MemberPtr monster;
    float life = 0;
    std::vector<Change> changes;
  };
  void StepAll(std::vector<Watched*> watched, float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / Frame)); ++i) {
      Step(1, Frame);
      for (Watched* w : watched) {
        float now = Resource(w->monster, "life");
        if (now != w->life) w->changes.push_back({static_cast<float>(Time::Now()), now - w->life});
        w->life = now;
      }
    }
  }

  /// Splits each frame's change into the attack's blows and the burn's ticks, which may fall in one
  /// frame; fails on a change that is neither.
  static void Split(const std::vector<Change>& changes, float blow, float tick,
                    std::vector<Change>& blows, std::vector<Change>& ticks) {
    auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-3f * std::fabs(b) + 1e-3f; };
    for (const Change& c : changes) {
      if (near(c.amount, blow)) {
        blows.push_back(c);
      } else if (tick != 0 && near(c.amount, tick)) {
        ticks.push_back(c);
      } else if (tick != 0 && near(c.amount, blow + tick)) {
        blows.push_back({c.time, blow});
        ticks.push_back({c.time, tick});
      } else {
        ADD_FAILURE() << "a change of " << c.amount << " at " << c.time
                      << " s, where one blow takes " << blow << " and one tick " << tick;
      }
    }
  }

  /// The start of each attack: blows less than half a second apart belong to one attack.
  static std::vector<float> AttackStarts(const std::vector<Change>& blows, int perAttack) {
    std::vector<float> starts;
    int inAttack = 0;
    for (size_t i = 0; i < blows.size(); ++i) {
      if (i == 0 || blows[i].time - blows[i - 1].time > 0.5f) {
        if (i > 0) {
          EXPECT_EQ(inAttack, perAttack) << "the attack at " << starts.back();
        }
        starts.push_back(blows[i].time);
        inAttack = 0;
      }
      ++inAttack;
    }
    return starts;
  }
};

TEST_F(TierTableTest, EveryTierHitsAsItsDataSays) {
  BuildRun();
  struct Row {
    std::string name;
    Expected expected;
    // At level 0 near by, at a set level just inside the reach, and just outside it.
    Watched near, inside, outside;
    Hero* levelled = nullptr;
  };
  std::vector<std::unique_ptr<Row>> rows;
  std::vector<Watched*> all;
  for (const std::string& name : AllTiers()) {
    auto row = std::make_unique<Row>();
    row->name = name;
    const HeroData& data = HeroDataRef{Name(name)}.Get();
    row->expected = FromTier(data);
    const float x = 100.0f * static_cast<float>(rows.size()), range = row->expected.range;
    struct Place {
      Watched* watched;
      float z, distance;
    };
    for (const Place& p :
         {Place{&row->near, 0, 4}, Place{&row->inside, 100, range + kMonsterRadius - kMargin},
          Place{&row->outside, 200, range + kMonsterRadius + kMargin}}) {
      p.watched->monster = AddMonster(Vec3(x + p.distance, 0, p.z), 1e4f);
      p.watched->life = 1e4f;
      Hero& hero = Summon(data, Vec3(x, 0, p.z));
      if (p.watched == &row->inside) row->levelled = &hero;
      all.push_back(p.watched);
    }
    rows.push_back(std::move(row));
  }
  // The hero base writes the level of its experience as it starts; set it after that.
  Step(1, Frame);
  for (auto& row : rows) OSetMeta::Do(row->levelled->HM(), Name("level"), Any(kLevel));
  StepAll(all, 9.5f);

  for (auto& row : rows) {
    SCOPED_TRACE(row->name);
    const Expected& e = row->expected;
    const float level = static_cast<float>(kLevel);
    std::vector<Change> blows, ticks, levelledBlows, levelledTicks;
    Split(row->near.changes, e.damage, e.tick, blows, ticks);
    Split(row->inside.changes, e.damage + e.damagePerLevel * level, e.tick + e.tickPerLevel * level,
          levelledBlows, levelledTicks);

    std::vector<float> starts = AttackStarts(blows, e.blows);
    ASSERT_GE(starts.size(), 3u);
    for (size_t i = 1; i < starts.size(); ++i) {
      EXPECT_NEAR(starts[i] - starts[i - 1], e.cooldown, 0.05f) << "before attack " << i;
    }
    EXPECT_GE(AttackStarts(levelledBlows, e.blows).size(), 2u) << "just inside the reach";
    if (e.tick != 0) {
      ASSERT_GE(ticks.size(), 8u);
      for (size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i].time - ticks[i - 1].time, e.tickInterval, 0.03f) << "tick " << i;
      }
      EXPECT_GE(levelledTicks.size(), 4u);
    }
    EXPECT_TRUE(row->outside.changes.empty()) << "just outside the reach";
  }
}

}  // namespace
}  // namespace tamsel::testing
