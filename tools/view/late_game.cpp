#include "view/late_game.h"

#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "framework/extensions.h"
#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/patron/patron.h"
#include "game/units/hero_base.h"
#include "game/units/hero_data.h"
#include "game/waves/spawner.h"
#include "game/waves/wave.h"
#include "game/waves/wave_controller.h"
#include "game/waves/waypoint.h"
#include "items/economy/item_controller.h"
#include "items/model/item_instance.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {

// The top tier of each type.
const char* const kTiers[] = {"archer_5",    "berserker_5",      "blacksmith_5", "cultist_5",
                              "gladiator_5", "fire_elemental_4", "pyromancer_4"};
// Beside the bends of the road, from the cave to the shrine; a hero stands on either side.
const Vec3 kRoad[] = {{-33, 0, -10}, {-35, 0, 4},  {-32, 0, 18},  {-27, 0, 24},  {-20, 0, 22},
                      {-18, 0, 8},   {-20, 0, -6}, {-17, 0, -17}, {-10, 0, -21}, {-3, 0, -17}};
const char* const kAuras[] = {"academy_pennant", "drums_of_war",     "emblem_of_valour",
                              "mesmeric_orb",    "moonstone",        "mysterious_orb",
                              "mystical_vortex", "pocket_sanctuary", "standard_of_heroes",
                              "unstable_nexus"};
const char* const kStatItems[] = {
    "all_purpose_staff",  "apprentices_ring",    "big_claymore",  "bishops_caduceus",
    "brandistock",        "brass_knuckles",      "broken_mirror", "chieftains_warhammer",
    "crystal_wand",       "dancing_runes",       "deadly_katar",  "dragon_slaying_sword",
    "enchanted_talisman", "enigmatic_spellbook", "feather_sword", "flame_sword",
    "four_leaf_clover",   "giant_cleaver",       "glowing_stone"};

// Out of reach of any hero's damage, so that the crowd stays as it is.
constexpr float kLife = 1e12f;
constexpr int kHeroLevel = 40;
// What the wave preview counts down, wound back whenever fewer seconds are left than the margin.
constexpr float kCountdown = 40, kCountdownMargin = 5;
constexpr float kGold = 4250;

// The road's bends from the cave on, in order; the Patron's own waypoint is not one of them.
std::vector<Waypoint*> RoadWaypoints() {
  std::vector<Waypoint*> road;
  if (Object* root = Scene::Active().Find("MonsterRoad")) {
    for (Object* child : root->Children()) {
      auto* waypoint = child->GetComponent<Waypoint>();
      if (waypoint && child->GetName().starts_with("Waypoint")) road.push_back(waypoint);
    }
  }
  if (road.size() < 2) throw InvalidOperationError("LateGame: the scene has no monster road");
  return road;
}

}  // namespace

LateGame::LateGame(int monsters, std::string waveType)
    : _count(monsters), _waveType(std::move(waveType)) {}

int LateGame::WaveNumber() const { return _wave ? _wave->waveNumber + 1 : 0; }

Vec3 LateGame::HeroesCentre() {
  Vec3 sum(0);
  for (const Vec3& at : kRoad) sum += at;
  return sum / static_cast<float>(std::size(kRoad));
}

void LateGame::SummonHeroes() {
  TamselGameController& controller = TamselGameController::Get();
  for (int i = 0; i < Heroes; ++i) {
    const float side = i % 2 ? 3.5f : -3.5f;
    const Vec3 at = kRoad[(i / 2) % std::size(kRoad)] + Vec3(side, 0, side * 0.5f);
    Object& base = Instantiate(controller.heroBasePrefab.Get(), at, Quat(1, 0, 0, 0),
                               &Patron::Instance()->GetObject());
    Instantiate(HeroDataRef{Name(kTiers[i % std::size(kTiers)])}.Get().Hero(), &base);
  }
  // The heroes stood here without a summons: the population they take, as far as it goes, and
  // the gold of a late run.
  ContextPtr patron = Context::Make(nullptr, Patron::HM());
  OChangeResource::Do(patron, Name("population"), static_cast<float>(Heroes));
  OChangeResource::Do(patron, Name("gold"), kGold);
}

void LateGame::EquipHeroes() {
  size_t aura = 0, stat = 0;
  for (HeroBase* hero : Scene::Active().FindComponents<HeroBase>()) {
    OSetMeta::Do(hero->HM(), Name("level"), Any(kHeroLevel));
    for (int slot = 0; slot < hero->itemLimit; ++slot) {
      std::string name =
          slot == 0 ? std::string("items/aura/") + kAuras[aura++ % std::size(kAuras)]
                    : std::string("items/stat/") + kStatItems[stat++ % std::size(kStatItems)];
      auto copy = std::make_shared<ItemInstance>(Resources::Template(name));
      ItemController::DepositItem(copy);
      copy->AssignTo(hero);
    }
  }
}

void LateGame::ChooseWave() {
  for (int i = 0; i < FromWave; ++i) WaveController::ProceedToNextWave(true);
  // A wave of the type asked for, with abilities, so that every monster carries them.
  for (Wave* wave = WaveController::CurrentWave();
       wave->monsterType != _waveType || !wave->monsterAbilities || wave->monsterAbilities->empty();
       wave = WaveController::CurrentWave()) {
    if (wave->waveNumber + 1 >= WaveController::MaxWave)
      throw InvalidOperationError("LateGame: no late " + _waveType + " wave with abilities");
    WaveController::ProceedToNextWave(true);
  }
  _wave = WaveController::CurrentWave();
  if (_count == 0) _count = _wave->Size();
  // The staged wave stays current: its countdown never runs out.
  WaveController::NextWaveTimer()->seconds = kCountdown;
  WaveController::NextWaveTimer()->Restart(nullptr);

  // The first crowd stands spread along the whole road, as in a wave well under way.
  std::vector<Waypoint*> road = RoadWaypoints();
  for (int i = 0; i < _count; ++i) {
    Waypoint& stop = *road[static_cast<size_t>((i + 0.5f) * (road.size() - 1) / _count)];
    Object& base = MakeMonster();
    base.transform.SetPosition(stop.RandomPoint());
  }
}

Object& LateGame::MakeMonster() {
  // As the spawner makes them, with the wave's values but a life no hero can take.
  TamselGameController& controller = TamselGameController::Get();
  Spawner& spawner = *Spawner::Instance();
  Waypoint* cave = spawner.GetObject().GetComponentInParent<Waypoint>(true);
  const Vec3 position = cave ? cave->RandomPoint() : spawner.GetTransform().Position();
  Object* god = controller.monsterGod ? &controller.monsterGod->GetObject() : nullptr;
  Object& base = Instantiate(controller.monsterBasePrefab.Get(), position,
                             spawner.GetTransform().Rotation(), god);
  MemberPtr member = Extensions::GetHM(&base);
  auto categories = std::make_shared<CategorySet>();
  if (_wave->categories)
    for (Name category : _wave->categories->Names()) categories->Add(category);
  member->categories = categories;

  const Template& model = *_wave->monstersToSpawn[_nextModel++ % _wave->monstersToSpawn.size()];
  Object& instance = Instantiate(model, &base);
  auto* monster = instance.GetComponent<Monster>();
  monster->size = _wave->scale - 1;
  monster->maxLife = kLife;
  monster->speed = _wave->speed;
  monster->goldGranted = _wave->goldGranted;
  monster->experienceGranted = _wave->experienceGranted;
  monster->itemChance = _wave->itemChance;
  for (const Template* ability : *_wave->monsterAbilities) Instantiate(*ability, &base);
  instance.SetActive(true);
  _monsters.emplace_back(&base);
  return base;
}

void LateGame::KeepMonsters() {
  const std::shared_ptr<DTime>& countdown = WaveController::NextWaveTimer();
  if (_wave && countdown->SecondsRemaining() < kCountdownMargin) countdown->Restart(nullptr);
  size_t kept = 0;
  for (const Ref<Object>& monster : _monsters)
    if (monster) _monsters[kept++] = monster;
  _monsters.resize(kept);
  while (static_cast<int>(_monsters.size()) < _count && _wave) MakeMonster();
}

}  // namespace tamsel
