/*
 * Plays a run in rounds: each call of Act looks at the game afresh, uses the stored items, spends
 * the gold and then starts a wave if one may start. Summoning goes through queued pointer events
 * and the real confirm buttons, while upgrades, items, Fire levels and waves are called directly.
 * The step callback runs inside a round, so frames pass between decisions and heroes must be
 * looked up again afterwards. The road spots are worked out once and tried best first, less those
 * the game has refused. What Note records about fielded types feeds back into the choice of the
 * next offer.
 */
#include "playthrough/scripted_player.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "framework/extensions.h"
#include "framework/hierarchy/context.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/offers/available_hero_controller.h"
#include "game/offers/element_level_button.h"
#include "game/patron/patron.h"
#include "game/units/hero.h"
#include "game/units/hero_base.h"
#include "game/units/hero_data.h"
#include "game/waves/spawner.h"
#include "game/waves/wave_controller.h"
#include "interface/layout/start_next_wave_button.h"
#include "interface/placement/available_hero_button.h"
#include "interface/placement/hero_placement_circle.h"
#include "items/economy/item_controller.h"
#include "items/model/item.h"
#include "items/model/item_instance.h"
#include "items/model/juice.h"
#include "platform/host/host.h"
#include "platform/host/input.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace tamsel::testing {
namespace {

const Name kMaxPopulation("maxCalculated_population");
const Name kFire1("Fire1");

// How far from the middle of the road a hero stands, and how far it is counted as covering it.
constexpr float kNearest = 3.5f, kFarthest = 6.0f, kCoverRadius = 12.0f;
// Heroes stand at least this far apart, so that a new one never snaps onto another.
constexpr float kApart = 3.0f;

float Gold() { return DVResource::GetOrDefault(Patron::HM(), Patron::Gold); }

// Counted from 0, while the tiers' SummonWaveNumber is compared after taking 1 off: a tier with
// number 5 passes from index 4 on.
int WaveIndex() {
  return DVMeta<int>::GetOrDefault(TamselGameController::HM(), TamselGameController::WaveNumber,
                                   false);
}

// The hero's Self entry must be set, because it is dereferenced here; Note tests for it before
// calling this.
const HeroData& TierOf(HeroBase& base) {
  return DVMeta<Ref<Hero>>::GetOrDefault(base.HM(), Hero::Self, false)->Data();
}

// Only queues the event. Callers run a step after each one, so that move, press and release arrive
// in separate frames. A plain move carries no button.
void Queue(InputEvent::Kind kind, Vec2 at) {
  InputEvent event;
  event.kind = kind;
  event.position = at;
  if (kind != InputEvent::Kind::PointerMove) event.button = kFire1;
  Input::Queue(event);
}

// Fills `screen` whenever there is a camera, even if the answer is false; PlaceOffer relies on
// that and ignores the answer. On a 1280x720 screen the accepted area is x from 153.6 to 1024 and
// y from 180 to 612.
bool ClearlyOnScreen(const Vec3& world, Vec2& screen) {
  Camera* camera = Camera::Main();
  if (!camera) return false;
  Vec3 point = camera->WorldToScreenPoint(world);
  screen = Vec2(point.x, point.y);
  Vec2 size = Host::Get().ScreenSize();
  // Clear of the edges (where a placement pushes the camera) and of the bars at the bottom.
  return point.z > 0 && screen.x > 0.12f * size.x && screen.x < 0.8f * size.x &&
         screen.y > 0.25f * size.y && screen.y < 0.85f * size.y;
}

// Projects p onto the line and clamps to its ends. For a segment from (0,0) to (10,0), p = (3,4)
// gives t = 0.3 and distance 4, while p = (13,4) is clamped to the end and gives 5. The ends must
// differ, since their squared distance is the divisor.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::distance(p, a + ab * t);
}

// Null when the scene has no such control: Upgrade then counts the level as 0, and BuyElementLevel
// gives up.
ElementLevelButton* ElementButton() {
  Object* object = Scene::Active().Find("Interface/Hud/Controls/ElementLevel");
  return object ? object->GetComponent<ElementLevelButton>() : nullptr;
}

}  // namespace

// Strips trailing digits only, so "heroName_archer2" and "heroName_archer" give the same type. The
// cast is needed because isdigit is undefined for negative char values.
std::string TypeOf(const HeroData& tier) {
  std::string key = tier.NameKey();
  while (!key.empty() && std::isdigit(static_cast<unsigned char>(key.back()))) key.pop_back();
  return key;
}

ScriptedPlayer::ScriptedPlayer(std::function<void()> step) : _step(std::move(step)) {}

// The kill callbacks hold `this`, so they must be gone before the player is; heroes can outlive
// it.
ScriptedPlayer::~ScriptedPlayer() { _watches.Dispose(); }

void ScriptedPlayer::Act() {
  if (TamselGameController::IsGameOver || !Patron::Ready()) return;
  // Stays empty when no road was found, and is then tried again in the next round.
  if (_spots.empty()) MakeSpots();
  for (HeroBase* base : Heroes()) Note(*base);
  UseItems();
  // Spend while something is worth it: a free place first, then upgrades, then the Fire levels
  // that the next upgrades or offers wait for.
  for (int round = 0; round < 12; ++round) {
    // Short-circuiting makes each pass do at most one thing and then start over with Summon, so a
    // later purchase never runs ahead of a place that has become free. The bound of 12 keeps a
    // round finite.
    if (!Summon() && !Upgrade() && !BuyElementLevel()) break;
  }
  StartWaveWhenCleared();
}

std::vector<HeroBase*> ScriptedPlayer::Heroes() const {
  if (!Patron::Instance()) return {};
  return Patron::Instance()->GetObject().GetComponentsInChildren<HeroBase>();
}

// May be called repeatedly for one hero: type and tier are read again each time, because upgrades
// change them, but the kill watch is added only once per member in _known.
void ScriptedPlayer::Note(HeroBase& base) {
  if (!DVMeta<Ref<Hero>>::GetOrDefault(base.HM(), Hero::Self, false)) return;
  const HeroData& tier = TierOf(base);
  _types.insert(TypeOf(tier));
  _highestTier = std::max(_highestTier, tier.UpgradeTier());
  if (std::find(_known.begin(), _known.end(), base.HM()) != _known.end()) return;
  _known.push_back(base.HM());
  _watches.Add(base.onKill.Add([this](const ContextPtr&, Monster*) { ++_kills; }));
}

void ScriptedPlayer::MakeSpots() {
  std::vector<Vec2> road;
  if (Object* monsterRoad = Scene::Active().Find("MonsterRoad")) {
    for (Object* child : monsterRoad->Children()) {
      // True for names that do not begin with "Waypoint". The children's order is taken as the
      // order along the road.
      if (child->GetName().rfind("Waypoint", 0) != 0) continue;
      Vec3 at = child->transform.Position();
      road.emplace_back(at.x, at.z);
    }
  }
  // The Patron closes the last stretch of the road.
  if (Patron::Instance()) {
    Vec3 at = Patron::Instance()->GetObject().transform.Position();
    road.emplace_back(at.x, at.z);
  }
  if (road.size() < 2) return;
  // Points along the road every metre, to count what a spot covers.
  std::vector<Vec2> samples;
  // A stretch 2.5 long is sampled at 0, 1 and 2; its end is the first sample of the next stretch.
  for (size_t i = 0; i + 1 < road.size(); ++i) {
    float length = glm::distance(road[i], road[i + 1]);
    for (float t = 0; t < length; t += 1)
      samples.push_back(road[i] + (road[i + 1] - road[i]) * (t / length));
  }
  for (float x = -39; x <= 36; x += HeroPlacementCircle::RoundTo) {
    for (float z = -27; z <= 27; z += HeroPlacementCircle::RoundTo) {
      Vec3 spot = HeroPlacementCircle::Snap(Vec3(x, 0, z));
      Vec2 flat(spot.x, spot.z);
      float nearest = 1e9f;
      for (size_t i = 0; i + 1 < road.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(flat, road[i], road[i + 1]));
      // Keeps a band on both sides of the road, from 3.5 to 6 away from its middle.
      if (nearest < kNearest || nearest > kFarthest) continue;
      float coverage = 0;
      // Each sample in reach counts 1, so coverage is roughly the metres of road within 12 of the
      // spot.
      for (Vec2 sample : samples) coverage += glm::distance(sample, flat) <= kCoverRadius ? 1 : 0;
      _spots.push_back({spot, coverage});
    }
  }
  // Stable, so equal spots keep their scan order and a seeded run can repeat itself.
  std::stable_sort(_spots.begin(), _spots.end(),
                   [](const Spot& a, const Spot& b) { return a.coverage > b.coverage; });
}

void ScriptedPlayer::UseItems() {
  if (!ItemController::Ready()) return;
  std::vector<HeroBase*> heroes = Heroes();
  // The strongest hero first: the highest tier, then the highest level.
  auto strength = [](HeroBase* base) {
    // Tier outweighs level as long as levels stay below 100: tier 2 at level 5 scores 205, tier 1
    // at level 30 scores 130.
    return TierOf(*base).UpgradeTier() * 100 +
           DVMeta<int>::GetOrDefault(base->HM(), Name("level"), false);
  };
  std::stable_sort(heroes.begin(), heroes.end(),
                   [&](HeroBase* a, HeroBase* b) { return strength(a) > strength(b); });
  // A copy of the list, so the loop does not depend on the storage while items are used, assigned
  // or sold.
  std::vector<ItemController::ItemPtr> stored = ItemController::ItemsInStorage().Items();
  for (const ItemController::ItemPtr& copy : stored) {
    // Juices never take a slot. One meant for a hero goes to the strongest, or stays stored while
    // there are no heroes.
    if (const auto* juice = dynamic_cast<const Juice*>(&copy->item())) {
      if (juice->IsForPatron()) {
        copy->Apply(nullptr);
      } else if (!heroes.empty()) {
        copy->Apply(heroes.front());
      }
      continue;
    }
    HeroBase* carrier = nullptr;
    for (HeroBase* base : heroes) {
      if (static_cast<int>(base->Items().Count()) < base->itemLimit) {
        carrier = base;
        break;
      }
    }
    // Selling waits until the storage holds at least two items per hero: with 3 heroes, from 6
    // items on. The count is read anew for each item.
    if (carrier) {
      copy->AssignTo(carrier);
    } else if (!heroes.empty() && heroes.size() * 2 <= ItemController::ItemsInStorage().Count()) {
      copy->Sell();  // nobody can carry it: its gold serves better
    }
  }
}

bool ScriptedPlayer::Summon() {
  float population = DVResource::GetOrDefault(Patron::HM(), Patron::Population);
  float maxPopulation = DVMeta<float>::GetOrDefault(Patron::HM(), kMaxPopulation, false);
  Object* row = Scene::Active().Find("Interface/Hud/OfferBar/Row");
  if (!row) return false;
  // The best affordable offer: a type not yet fielded, then the higher tier, then the rarer.
  int best = -1;
  int bestScore = -1;
  const std::vector<Object*>& buttons = row->Children();
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto* button = buttons[i]->GetComponent<AvailableHeroButton>();
    if (!button || !button->HeroData() || !button->Affordable()) continue;
    const HeroData& tier = *button->HeroData();
    if (population + tier.SummonPopulationCost() > maxPopulation + Epsilon) continue;
    // A new type at tier 0 and rarity 2 scores 1002 and beats a fielded one at tier 1 and rarity 3
    // with 13. On a tie the leftmost child in the row's order stays.
    int score =
        (_types.count(TypeOf(tier)) ? 0 : 1000) + tier.UpgradeTier() * 10 + tier.RarityTier();
    if (score > bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  if (best < 0) return false;
  std::vector<HeroBase*> heroes = Heroes();
  for (const Spot& spot : _spots) {
    bool taken = false;
    for (HeroBase* base : heroes) {
      Vec3 at = base->GetObject().transform.Position();
      taken =
          taken || glm::distance(Vec2(at.x, at.z), Vec2(spot.position.x, spot.position.z)) < kApart;
    }
    for (const Vec3& refused : _refused)
      taken = taken || glm::distance(refused, spot.position) < 0.1f;
    Vec2 screen;
    if (taken || !ClearlyOnScreen(spot.position, screen)) continue;
    // Only one spot is tried per call. If it is refused, PlaceOffer remembers it and the next call
    // moves on to another.
    return PlaceOffer(static_cast<size_t>(best), spot.position);
  }
  return false;
}

// Returns true only if the number of heroes has grown. Any other outcome puts the spot in
// _refused, which is never cleared, so this player does not try it again.
bool ScriptedPlayer::PlaceOffer(size_t index, const Vec3& spot) {
  Object* row = Scene::Active().Find("Interface/Hud/OfferBar/Row");
  Object& button = *row->Children()[index];
  auto* rect = button.GetComponent<RectTransform>();
  UiRect bounds = rect->WorldBounds();
  Vec2 from = bounds.min + bounds.size * 0.5f;
  size_t heroesBefore = Heroes().size();
  Vec2 to;
  ClearlyOnScreen(spot, to);
  Queue(InputEvent::Kind::PointerMove, from);
  _step();
  Queue(InputEvent::Kind::ButtonDown, from);
  _step();
  // Moves in eighths of the way, so the last move lands exactly on the target.
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {
    Queue(InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(i) / kSteps));
    _step();
  }
  // The camera may have moved while the drag left the offer bar: aim once more, still pressed.
  ClearlyOnScreen(spot, to);
  Queue(InputEvent::Kind::PointerMove, to);
  _step();
  Queue(InputEvent::Kind::ButtonUp, to);
  _step();
  HeroPlacementCircle* circle = HeroPlacementCircle::Current();
  Object* confirm = Scene::Active().Find("Interface/ConfirmCancelButtons/Confirm");
  Object* cancel = Scene::Active().Find("Interface/ConfirmCancelButtons/Cancel");
  if (!circle || !confirm || !cancel) {
    _refused.push_back(spot);
    return false;
  }
  auto* confirmButton = confirm->GetComponent<Button>();
  // Confirms only a plain placement: the button is enabled, no hero would be replaced, and the
  // circle sits less than one grid step from the wanted spot.
  bool allowed = confirmButton && confirmButton->interactable && !circle->HeroHMToReplace &&
                 glm::distance(circle->GridPosition, spot) < HeroPlacementCircle::RoundTo;
  // A placement that is not wanted is cancelled through its button, so that it does not stay open
  // for the next round.
  Object& pressed = allowed ? *confirm : *cancel;
  auto* pressedRect = pressed.GetComponent<RectTransform>();
  UiRect pressedBounds = pressedRect->WorldBounds();
  Vec2 at = pressedBounds.min + pressedBounds.size * 0.5f;
  Queue(InputEvent::Kind::PointerMove, at);
  _step();
  Queue(InputEvent::Kind::ButtonDown, at);
  _step();
  Queue(InputEvent::Kind::ButtonUp, at);
  _step();
  _step();
  if (!allowed || Heroes().size() == heroesBefore) {
    _refused.push_back(spot);
    return false;
  }
  // Records the newcomer at once, so the next Summon in the same round no longer scores its type
  // as new.
  for (HeroBase* base : Heroes()) Note(*base);
  return true;
}

// Upgrades one hero per call, the cheapest whose conditions are all met; heroes at their last tier
// have no next one and are passed over.
bool ScriptedPlayer::Upgrade() {
  ElementLevelButton* element = ElementButton();
  int level = element ? element->Level() : 0;
  HeroBase* chosen = nullptr;
  float cheapest = 1e9f;
  for (HeroBase* base : Heroes()) {
    const HeroData* next = TierOf(*base).NextTier();
    if (!next) continue;
    // What the upgrade button asks: the gold, the wave before the tier's own, the Fire level.
    if (next->SummonCost() > Gold() || WaveIndex() < next->SummonWaveNumber() - 1 ||
        level < next->SummonElementLevel())
      continue;
    if (next->SummonCost() < cheapest) {
      cheapest = next->SummonCost();
      chosen = base;
    }
  }
  if (!chosen) return false;
  Ref<Hero> hero = DVMeta<Ref<Hero>>::GetOrDefault(chosen->HM(), Hero::Self, false);
  hero->Upgrade(Context::Make(chosen->HM(), chosen->HM()));
  // Gives the game a frame before Note reads the hero's tier again.
  _step();
  Note(*chosen);
  return true;
}

// Buys at most one level per call. Gold for the upgrade itself is not considered, so a level may
// be bought before the upgrade can be paid. At level 2, a hero whose next tier needs level 3
// raises the goal to 3 once its wave condition holds.
bool ScriptedPlayer::BuyElementLevel() {
  ElementLevelButton* element = ElementButton();
  if (!element) return false;
  int level = element->Level();
  // The level the next upgrades need once their wave has come, and the second level early on,
  // which opens the rare types.
  int wanted = 2;
  for (HeroBase* base : Heroes()) {
    const HeroData* next = TierOf(*base).NextTier();
    if (next && WaveIndex() >= next->SummonWaveNumber() - 1)
      wanted = std::max(wanted, next->SummonElementLevel());
  }
  if (level >= wanted || element->Price() > Gold()) return false;
  return element->Buy();
}

void ScriptedPlayer::StartWaveWhenCleared() {
  Object* object = Scene::Active().Find("Interface/Hud/Controls/StartWave");
  auto* start = object ? object->GetComponent<StartNextWaveButton>() : nullptr;
  if (!start || !WaveController::CanStartNextWave()) return;
  // No timer means that no countdown exists yet; a timer that has elapsed is left alone.
  const auto& timer = WaveController::NextWaveTimer();
  // Before the first wave, or while the countdown to the next one runs.
  if (!timer || !timer->Elapsed()->Value()) start->StartWave();
}

}  // namespace tamsel::testing
