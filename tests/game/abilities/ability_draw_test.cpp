// The abilities the game's waves draw: each from its first wave, by its weight, never with what
// it excludes; and the waves they change as they are put together.

#include <map>
#include <string>
#include <vector>

#include "abilities/ability_run.h"
#include "game/abilities/marking_abilities.h"
#include "game/waves/wave.h"
#include "game/waves/wave_controller.h"
#include "platform/core/random.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel::testing {
namespace {

class AbilityDraw : public AbilityRun {
 protected:
  /// A fresh wave controller with the game's models and abilities, advanced to its last wave so
  /// that all 120 waves are drawn.
  WaveController& FullRun() {
    const WaveController& data =
        *Resources::Template("monsters/waves").GetComponent<WaveController>();
    scene().BeginBuild();
    Object& object = scene().CreateObject("Waves" + std::to_string(++_runs));
    auto& made = object.AddComponent<WaveController>();
    made._pendingMonsterModels = data._pendingMonsterModels;
    made._allMonsterAbilities = data._allMonsterAbilities;
    scene().EndBuild();
    for (int i = 0; i < WaveController::MaxWave; ++i) WaveController::ProceedToNextWave(true);
    return made;
  }
  static std::vector<std::string> Names(const Wave& wave) {
    std::vector<std::string> names;
    if (wave.monsterAbilities)
      for (const Template* ability : *wave.monsterAbilities) names.push_back(ability->Name());
    return names;
  }

  int _runs = 0;
};

TEST_F(AbilityDraw, WavesDrawByFirstWaveWeightAndExclusions) {
  Random::Seed(7);
  std::map<std::string, int> first, count;  // earliest wave (1-based) and times drawn
  int together = 0;
  for (int run = 0; run < 8; ++run) {
    FullRun();
    ASSERT_EQ(WaveController::Waves().size(), 120u);
    for (const auto& wave : WaveController::Waves()) {
      std::vector<std::string> names = Names(*wave);
      bool armoured = false, titan = false;
      for (const std::string& name : names) {
        ++count[name];
        auto [at, added] = first.emplace(name, wave->waveNumber + 1);
        if (!added && at->second > wave->waveNumber + 1) at->second = wave->waveNumber + 1;
        armoured |= name == "abilities/armoured";
        titan |= name == "abilities/titan_armour";
      }
      if (armoured && titan) ++together;
    }
  }
  const std::map<std::string, int> firstWaves = {
      {"abilities/golden", 1},  {"abilities/relic", 1},      {"abilities/wise", 1},
      {"abilities/agile", 6},   {"abilities/swift", 6},      {"abilities/armoured", 12},
      {"abilities/horde", 12},  {"abilities/silencing", 36}, {"abilities/cache", 48},
      {"abilities/frigid", 48}, {"abilities/aegis", 60},     {"abilities/treasure", 60}};
  for (const auto& [name, wave] : firstWaves) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(first.count(name));
    EXPECT_GE(first[name], wave);
    EXPECT_LE(first[name], wave + 24);  // drawn soon after it opens
  }
  EXPECT_EQ(count.count("abilities/draining"), 0u);  // weight 0
  // Of two harmful abilities from wave 48, the one of weight 0.3 comes far less often.
  EXPECT_LT(count["abilities/ethereal"] * 2, count["abilities/frigid"]);
  // Armoured names Titan Armour; either drawn first keeps the other out.
  EXPECT_GT(count["abilities/armoured"], 20);
  EXPECT_GT(count["abilities/titan_armour"], 20);
  EXPECT_EQ(together, 0);
}

TEST_F(AbilityDraw, HordeAndAegisChangeTheirWaveInEitherOrder) {
  const auto* aegis = Resources::Template("abilities/aegis").GetComponent<MonsterAbility>();
  const auto* horde = Resources::Template("abilities/horde").GetComponent<MonsterAbility>();
  const Template* goblin = &Resources::Template("monsters/goblin");
  for (const auto& order : {std::vector<const MonsterAbility*>{aegis, horde},
                            std::vector<const MonsterAbility*>{horde, aegis}}) {
    WaveConstructionData data;
    data.waveNumber = 59;
    data.monsterType = *WaveController::WaveTypeConfigs().Find("boss");
    data.monstersToSpawn = {goblin};
    data.spawnRate = 4;
    data.maxLife = 12345;
    for (const MonsterAbility* ability : order) ability->ApplyWaveModifications(data);
    EXPECT_EQ(data.monstersToSpawn.size(), 2u);
    EXPECT_FLOAT_EQ(data.spawnRate, 2);
    EXPECT_FLOAT_EQ(data.maxLife, 30 * 5);  // 60 waves at half a hit each, five times a boss's
    EXPECT_FLOAT_EQ(MonsterAbilityAegis::MaxLife(data), data.maxLife);
  }
}

TEST_F(AbilityDraw, EveryAbilityDescribesItselfWithItsNumbers) {
  struct Case {
    const char* ability;
    const char* text;
  };
  for (const Case c :
       {Case{"agile", "+25% chance to evade attacks\n0.8× life"},
        Case{"frigid", "Heroes within 20 m: physical attacks recharge at 0.6× speed"},
        Case{"silencing", "Every 10 s, silences every hero for 3 s"},
        Case{"resurrecting",
             "45% chance to rise again with full life when killed, "
             "15 points less each time\n0.6× life"},
        Case{"treasure", "+200% item drop chance"}}) {
    const auto* ability =
        Resources::Template(std::string("abilities/") + c.ability).GetComponent<MonsterAbility>();
    EXPECT_NE(ability->Description().find(c.text), std::string::npos)
        << c.ability << ": " << ability->Description();
  }
}

}  // namespace
}  // namespace tamsel::testing
