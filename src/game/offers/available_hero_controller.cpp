/*
 * Keeps the list of heroes on offer: it indexes the summonable heroes, works out which are
 * eligible now, and draws from those at random. Created builds the index by wave, element and
 * element level; FirstFrame then watches the Patron's element levels, fills the list and
 * subscribes to the wave start. Level changes and wave starts rebuild the shared pools through
 * RecalculateHeroAvailability, and the three AddRandomHero overloads settle element, rarity and
 * hero in turn. The Patron must exist before the first frame.
 */
#include "game/offers/available_hero_controller.h"

#include <string>

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/scene_statics.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/waves/wave_controller.h"
#include "platform/core/error.h"
#include "platform/core/random.h"

namespace tamsel {
namespace {

const Name kBonusHeroRarity("bonusHeroRarity%");

// A start-up fill whose draws keep adding nothing (a bonus that lowers the rarity-0 chance)
// stops after this many empty draws rather than spin.
constexpr int MaxEmptyFillDraws = 1000;

// Must give the same text as Element::LevelKey, since the level button writes under that key and
// this file reads it: "Fire" gives "elementLevel_Fire" in both.
Name LevelKeyOf(Name element) { return Name("elementLevel_" + element.Str()); }

}  // namespace

ReactiveCollection<HeroDataRef>& AvailableHeroController::AvailableHeroes() {
  if (!_instance || !_instance->_availableHeroes) {
    throw InvalidOperationError("AvailableHeroController: no offer list; the scene has none");
  }
  return *_instance->_availableHeroes;
}

// Built once, at the first call, and indexed by rarity tier, so entry 3 holds the category
// "heroRarity_3" that limits a rarity bonus to that tier.
const std::array<CategorySetPtr, AvailableHeroController::HeroRarityTiers>&
AvailableHeroController::RarityCategories() {
  static const std::array<CategorySetPtr, HeroRarityTiers> sets = [] {
    std::array<CategorySetPtr, HeroRarityTiers> out;
    for (int r = 0; r < HeroRarityTiers; ++r) {
      out[static_cast<size_t>(r)] =
          std::make_shared<CategorySet>(CategorySet{Name("heroRarity_" + std::to_string(r))});
    }
    return out;
  }();
  return sets;
}

// The pools are static and outlive a scene, so they are emptied here before a new run can draw
// from the last one's heroes.
void AvailableHeroController::Created() {
  ResetAtSceneUnload(&_instance, [] { _instance = nullptr; });
  _instance = this;
  _potentialHeroes.Clear();
  _heroIndex.clear();
  _elementsToCheck.clear();
  _elementLevels.Clear();
  if (!_availableHeroes) _availableHeroes = std::make_shared<ReactiveCollection<HeroDataRef>>();
  for (const HeroDataRef& ref : summonableHeroes) {
    const HeroData& hero = ref.Get();
    Name element = hero.element.name;
    // The wave is stored one lower than the hero states it: a hero of wave 1 lies under index 0,
    // which the starting value 0 of _curWaveNumber already reaches.
    _heroIndex[IndexKey{hero.SummonWaveNumber() - 1, element, hero.SummonElementLevel()}].push_back(
        ref);
    bool known = false;
    for (Name seen : _elementsToCheck) known = known || seen == element;
    if (!known) _elementsToCheck.push_back(element);
  }
}

// _started has to be set before the subscriptions, because RecalculateHeroAvailability returns at
// once without it. The starting fill comes after the recalculation, as it needs the pools.
void AvailableHeroController::FirstFrame() {
  if (_started) return;
  if (!Patron::HM()) throw InvalidOperationError(Path() + ": the offers need the Patron");
  _started = true;
  for (Name element : _elementsToCheck) {
    ReactiveShare<int> level = DVMeta<int>::GetOrDefaultReactive(Patron::HM(), LevelKeyOf(element));
    _watches.Add(Extensions::SubscribeAndDo(*level.obj, [this, element](int value) {
      _elementLevels[element] = value;
      RecalculateHeroAvailability();
    }));
    _watches.Add(std::move(level).ToDisposable());
  }
  RecalculateHeroAvailability();
  int emptyDraws = 0;
  while (static_cast<int>(_availableHeroes->Count()) <
             TamselGameController::StartingAvailableHeroes() &&
         !_potentialHeroes.Empty() && emptyDraws < MaxEmptyFillDraws) {
    if (!AddRandomHero()) ++emptyDraws;
  }
  _watches.Add(ENamedTrigger::Subscribe(WaveController::WaveStart, [this](const MemberPtr& caller) {
    AddRandomHeroesForNextWave(caller);
  }));
}

// The subscriptions capture this, so they end here. The instance is cleared only if it is still
// this one, which leaves a successor that has already registered in place.
void AvailableHeroController::Destroyed() {
  _watches.Dispose();
  if (_instance == this) _instance = nullptr;
}

// Starts from empty pools, so a lowered level also takes heroes away. An element without a
// recorded level counts as level 0 and still gets its level-0 heroes; a negative level shuts it
// out. An element gets an entry only once a hero of it is found, so the keys of _potentialHeroes
// are just the elements that can be drawn.
void AvailableHeroController::RecalculateHeroAvailability() {
  if (!_started) return;
  _potentialHeroes.Clear();
  for (Name element : _elementsToCheck) {
    const int* found = _elementLevels.Find(element);
    int level = found ? *found : 0;
    if (level < 0) continue;
    for (int l = 0; l <= level; ++l) {
      for (int w = 0; w <= _curWaveNumber; ++w) {
        auto tiers = _heroIndex.find(IndexKey{w, element, l});
        if (tiers == _heroIndex.end()) continue;
        RarityPools& pools = _potentialHeroes[element];
        for (const HeroDataRef& ref : tiers->second) {
          int rarity = ref.Get().RarityTier();
          if (rarity < 0 || rarity >= HeroRarityTiers) {
            throw ArgumentError(Path() + ": hero \"" + ref.Str() + "\" has rarity " +
                                std::to_string(rarity) + ", outside 0 to 4");
          }
          auto& pool = pools[static_cast<size_t>(rarity)];
          if (!pool) pool = std::make_shared<Pool>();
          pool->Add(ref);
        }
      }
    }
  }
}

// While the wave number is 0 nothing is added, which leaves the starting offers as they are.
void AvailableHeroController::AddRandomHeroesForNextWave(const MemberPtr&) {
  int current = DVMeta<int>::GetOrDefault(TamselGameController::HM(),
                                          TamselGameController::WaveNumber, false);
  if (current == 0) return;
  _curWaveNumber = current + 1;
  RecalculateHeroAvailability();

  std::vector<Name> elements;
  for (Name element : _potentialHeroes.Keys()) {
    int level = DVMeta<int>::GetOrDefault(Patron::HM(), LevelKeyOf(element), false);
    // Ten levels are worth one certain offer and the rest is a chance of one more: level 25 gives
    // two offers and a third at a chance of 0.5.
    int count = level / 10;
    if (level % 10 != 0 && Random::Value() <= static_cast<float>(level % 10) / 10.0f) ++count;
    for (int i = 0; i < count; ++i) elements.push_back(element);
  }

  // Without any counted element one offer of a random element is still due, so room is made for
  // one. With 8 offers, 3 incoming and a maximum of 10, the excess is 1 and the oldest offer goes.
  int incoming = elements.empty() ? 1 : static_cast<int>(elements.size());
  int excess = static_cast<int>(_availableHeroes->Count()) + incoming -
               TamselGameController::MaxAvailableHeroes();
  for (int i = 0; i < excess && !_availableHeroes->Empty(); ++i) _availableHeroes->RemoveAt(0);

  if (elements.empty()) {
    AddRandomHero();
    return;
  }
  Extensions::Shuffle(elements);
  for (Name element : elements) AddRandomHero(element);
}

bool AvailableHeroController::AddRandomHero() {
  std::vector<Name> keys = _potentialHeroes.Keys();
  if (keys.empty()) return false;
  Name element = keys.size() == 1
                     ? keys[0]
                     : keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))];
  return AddRandomHero(element);
}

// Rarities are tried from the highest down, each with its own draw, so a chance applies only when
// the rarer ones have failed: at 0.1 for tier 4 and 0.2 for tier 3, tier 3 comes up in 0.9 * 0.2 =
// 0.18 of the cases. If tier 0 fails too, nothing is added.
bool AvailableHeroController::AddRandomHero(Name element) {
  const auto& categories = RarityCategories();
  for (int r = HeroRarityTiers - 1; r >= 0; --r) {
    float draw = Random::Value();
    float chance = TamselGameController::BaseHeroRarityChances()[static_cast<size_t>(r)] *
                   Patron::HM()->Ivs().Get(kBonusHeroRarity, categories[static_cast<size_t>(r)]);
    if (draw <= chance) return AddRandomHero(element, r);
  }
  return false;
}

bool AvailableHeroController::AddRandomHero(Name element, int rarity) {
  const RarityPools* pools = _potentialHeroes.Find(element);
  if (!pools) return false;
  auto usable = [&](int r) {
    const auto& pool = (*pools)[static_cast<size_t>(r)];
    return pool && pool->Count() > 0;
  };
  // With pools at 1 and 4, a request for 3 steps down to 1; with pools only at 3 and 4, a request
  // for 1 ends up at 3. Requests above the top tier start at the top.
  int r = rarity < HeroRarityTiers ? rarity : HeroRarityTiers - 1;
  while (r >= 0 && !usable(r)) --r;
  // Only higher rarities are eligible: the lowest of them serves.
  if (r < 0) {
    r = rarity < 0 ? 0 : rarity + 1;
    while (r < HeroRarityTiers && !usable(r)) ++r;
    if (r >= HeroRarityTiers) return false;
  }
  _availableHeroes->Add((*pools)[static_cast<size_t>(r)]->Get());
  return true;
}

void AvailableHeroController::Describe(Type<AvailableHeroController>& type) {
  type.Field("summonableHeroes", &AvailableHeroController::summonableHeroes)
      .Method("RecalculateHeroAvailability", &AvailableHeroController::RecalculateHeroAvailability);
}

}  // namespace tamsel
