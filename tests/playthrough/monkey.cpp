/*
 * Plays the game by random taps, drags, pinches, wheel turns and menu visits, and tests after each
 * frame it plays that the run's state and what the interface shows agree. Play repeats Act, which
 * picks one action by weight; the actions queue input events and pass time through Frame, which
 * steps the engine, counts the frame and runs Check. An endless loop is left by throwing Stop:
 * Fail throws it with a report, Frame with an empty text once the budget is spent. The random
 * choices share one seeded generator, so adding, dropping or reordering a draw changes what a
 * given seed plays.
 */
#include "playthrough/monkey.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "framework/hierarchy/context.h"
#include "framework/outcomes/change_resource.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/offers/available_hero_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero.h"
#include "game/units/hero_base.h"
#include "game/units/hero_data.h"
#include "interface/input/ui_controller.h"
#include "interface/items/item_display.h"
#include "interface/items/item_dragger.h"
#include "interface/items/item_switcher.h"
#include "interface/menus/menu.h"
#include "interface/placement/available_hero_button.h"
#include "interface/placement/hero_placement_circle.h"
#include "interface/settings/settings.h"
#include "interface/targeting/target_selection_panel.h"
#include "items/economy/item_controller.h"
#include "items/model/item.h"
#include "items/model/item_instance.h"
#include "platform/data/template.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/host.h"
#include "platform/host/input.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace tamsel::testing {
namespace {

const Name kPressButton("Fire1");

// The window sizes a player's devices have: a small laptop, a desktop, a large screen, a phone
// held upright.
const Vec2 kScreens[] = {{800, 450}, {1280, 720}, {2560, 1440}, {390, 844}};
// A phone's screen in device pixels, at three to a CSS pixel, held upright and sideways.
const Vec2 kPhoneScreens[] = {{1170, 2532}, {2532, 1170}};

// Frame lengths, from a fast machine to the engine's longest frame.
const float kFrameSeconds[] = {1.0f / 60, 1.0f / 30, 0.05f, 0.1f, 0.1f, 0.1f};

// What a press on the interface may be answered by.
constexpr uint32_t kPointerHooks =
    Hook::PointerDown | Hook::PointerClick | Hook::BeginDrag | Hook::Drag | Hook::Scroll;

// Note drops the oldest lines beyond this number, so a failure report shows just the end of the
// story.
constexpr size_t kRecentActions = 12;

// The button name is filled in for button events alone; a touch event is told apart by its id, 0
// for the first finger and 1 for the second. Queuing passes no time, so the caller must follow
// with Frame before the next stage of a gesture.
void QueueEvent(InputEvent::Kind kind, Vec2 at, int touch = 0) {
  InputEvent event;
  event.kind = kind;
  event.position = at;
  event.touchId = touch;
  if (kind == InputEvent::Kind::ButtonDown || kind == InputEvent::Kind::ButtonUp)
    event.button = kPressButton;
  Input::Queue(event);
}

// Rounded to whole pixels for the log, so (12.6, 7.2) reads "(13, 7)". A replay draws the exact
// point again from the seed and does not use this text.
std::string Describe(Vec2 at) {
  std::ostringstream out;
  out << "(" << std::lround(at.x) << ", " << std::lround(at.y) << ")";
  return out.str();
}

// Both halves matter: the scene can bear the game's name while the patron is not ready, and the
// rules in Check read the patron's resources. Until both hold, Act behaves as on the title and
// Check stops after the rules on reports and interface modes.
bool InGame() {
  return Scene::Active().Name() == TamselGameController::GameSceneName && Patron::Ready();
}

// Leaves out heroes that are being destroyed, which can still be found among the patron's
// children. Counting them would upset the population and item rules in Check after a sale or a
// replacement.
std::vector<HeroBase*> StandingHeroes() {
  std::vector<HeroBase*> standing;
  if (!Patron::Instance()) return standing;
  for (HeroBase* base : Patron::Instance()->GetObject().GetComponentsInChildren<HeroBase>())
    if (!base->GetObject().Destroying()) standing.push_back(base);
  return standing;
}

// Null when the base has no hero set. Check treats that as a failure, while NameOf just leaves the
// tier out, so it can still be used to word a report.
const HeroData* TierOrNone(const HeroBase& base) {
  Ref<Hero> hero = DVMeta<Ref<Hero>>::GetOrDefault(base.HM(), Hero::Self, false);
  return hero ? &hero->Data() : nullptr;
}

std::string NameOf(const HeroBase& base) {
  const HeroData* tier = TierOrNone(base);
  return base.GetObject().Path() + (tier ? " (" + tier->NameKey() + ")" : "");
}

std::string NameOf(const ItemInstance& copy) { return copy.ItemTemplate().Name(); }

bool Handles(const Object& object) {
  for (const auto& component : object.Components()) {
    if (component->Handles(kPointerHooks) && component->IsActiveAndEnabled() &&
        !component->Destroying())
      return true;
  }
  return false;
}

// Walks depth first. An inactive or dying object cuts off its whole branch, but one that merely
// takes no presses, such as a disabled button or a plain container, is passed over and its
// children are still searched.
void CollectWidgets(Object& object, std::vector<Object*>& out) {
  if (!object.ActiveInHierarchy() || object.Destroying()) return;
  if (object.GetComponent<RectTransform>() && Handles(object)) {
    auto* button = object.GetComponent<Button>();
    if (!button || button->interactable) out.push_back(&object);
  }
  for (Object* child : object.Children()) CollectWidgets(*child, out);
}

/// Whether a press at `at` would reach `widget`: the topmost widget there is it or inside it.
bool Reaches(Object& widget, Vec2 at) {
  UiSystem* ui = UiSystem::Find();
  if (!ui) return false;
  std::vector<WidgetHit> hits;
  ui->Raycast(at, hits);
  if (hits.empty()) return false;
  // Hits come topmost first. A label inside a button still counts as the button, while a panel
  // lying over it makes the button unreachable.
  Object* top = hits.front().object.Get();
  return top && (top == &widget || top->IsDescendantOf(widget));
}

// The far edges are outside: at a width of 1280, x = 1279.5 is on the screen and x = 1280 is not.
// The size is read from the host at each call, so a resize counts at once.
bool OnScreen(Vec2 point) {
  Vec2 size = Host::Get().ScreenSize();
  return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

// With a main camera present, `screen` is written even when the answer is false, so a caller may
// use it only after true.
bool OnScreen(const Vec3& world, Vec2& screen) {
  Camera* camera = Camera::Main();
  if (!camera) return false;
  Vec3 point = camera->WorldToScreenPoint(world);
  screen = Vec2(point.x, point.y);
  Vec2 size = Host::Get().ScreenSize();
  // A point behind the camera can still project to coordinates within the window; the test on z
  // rules it out.
  return point.z > 0 && screen.x > 0 && screen.y > 0 && screen.x < size.x && screen.y < size.y;
}

// The standing hero whose colliders are the first thing under a screen point, or none.
HeroBase* HeroUnder(Vec2 at) {
  EventSystem* events = EventSystem::Find();
  if (!events) return nullptr;
  std::vector<RaycastResult> under;
  events->RaycastAll(at, under);
  if (under.empty()) return nullptr;
  // The collider that was hit may belong to a child of the hero, so the search climbs the parents.
  // Just the first hit is followed: a widget or monster in front of a hero gives null.
  for (Object* object = under.front().object.Get(); object; object = object->Parent()) {
    if (auto* base = object->GetComponent<HeroBase>())
      return base->GetObject().Destroying() ? nullptr : base;
  }
  return nullptr;
}

// A dragger that is being destroyed counts as closed. CheckGiven relies on this to tell a drop
// still waiting for its confirmation from one that has just been settled.
ItemDragger* OpenDragger() {
  Object* interface = Scene::Active().Find("Interface");
  if (!interface) return nullptr;
  for (ItemDragger* dragger : interface->GetComponentsInChildren<ItemDragger>()) {
    if (!dragger->GetObject().Destroying()) return dragger;
  }
  return nullptr;
}

}  // namespace

// The product wraps around in unsigned arithmetic, which is well defined, and seed 0 starts the
// generator at 1. Changing this formula makes seeds from earlier reports play something else. So
// does another value of byTouchAlone, since it changes which draws are made.
Monkey::Monkey(uint64_t seed, Hooks hooks)
    : _seed(seed), _hooks(std::move(hooks)), _rng(seed * 0x9E3779B97F4A7C15ull + 1) {
  // Check compares this count with the last one it saw to notice a new run, and UseMenu uses it to
  // tell whether leaving worked. The handler captures `this`, so it must be removed before the
  // monkey is gone.
  _onLoaded = Scene::Active().onLoaded.Add([this](const std::string&) { ++_loads; });
}

Monkey::~Monkey() { _onLoaded.Dispose(); }

// The budget is added to the frames already played, so a second call goes on from there: after
// 1000 frames, Play(500) ends at 1500. Returns an empty string when the budget ran out with no
// rule broken, else the report.
std::string Monkey::Play(long frames) {
  _budget = _tally.frames + frames;
  try {
    for (;;) {
      Act();
      // Counts finished actions, among them those that found nothing to do and played no frame. An
      // action cut short by Stop is not counted.
      ++_tally.actions;
    }
  } catch (const Stop& stop) {
    return stop.what();
  }
}

// Uniform, Int and Chance draw through the standard distributions, whose algorithms the C++
// standard leaves to the library. A seed is therefore sure to repeat only with the same build.
float Monkey::Uniform(float from, float to) {
  return std::uniform_real_distribution<float>(from, to)(_rng);
}
// Both ends are included: Int(0, 99) has 100 outcomes, and an index into a list needs size - 1 as
// its upper end, with the list known not to be empty.
int Monkey::Int(int from, int to) { return std::uniform_int_distribution<int>(from, to)(_rng); }
bool Monkey::Chance(float p) { return Uniform(0, 1) < p; }

// Called before the gesture starts, so that when a rule breaks midway the action under way is the
// last line of the report. The frame number is the one at which the action began.
void Monkey::Note(const std::string& action) {
  std::ostringstream line;
  line << "frame " << _tally.frames << " " << Scene::Active().Name() << ": " << action;
  _recent.push_back(line.str());
  while (_recent.size() > kRecentActions) _recent.pop_front();
}

// Does not return. Code after a call relies on that, as where Check uses a hero's tier right after
// failing on a null one.
void Monkey::Fail(const std::string& what) {
  std::ostringstream out;
  out << "monkey seed " << _seed << ", frame " << _tally.frames << ": " << what
      << "\n  last actions (oldest first):";
  for (const std::string& action : _recent) out << "\n    " << action;
  // The frame count doubles as the replay's budget. Frame counts before it checks and compares the
  // budget last, so a failure at frame 412 is reached again with a budget of 412.
  out << "\n  replay: TAMSEL_MONKEY_SEED=" << _seed << " TAMSEL_MONKEY_FRAMES=" << _tally.frames
      << " tamsel_playthrough_tests --gtest_filter=MonkeyTest.ReplaysOneSeed";
  throw Stop(out.str());
}

// The budget is tested after Check, so the last frame is held to the rules too.
void Monkey::Frame() {
  // The bounds must match the length of kFrameSeconds. Its six entries are equally likely, and
  // three of them are 0.1 s, so about half the frames have that length.
  float seconds = kFrameSeconds[Int(0, 5)];
  _hooks.step(seconds);
  ++_tally.frames;
  Check();
  if (_tally.frames >= _budget) throw Stop("");
}

// A count of zero passes no time, which is how Tap and Drag work without a hold.
void Monkey::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// ---- The rules that hold after every frame -----------------------------------------------------

void Monkey::Check() {
  // Comes before the InGame test, so that errors reported on the title screen or during a load
  // fail the run as well.
  std::vector<std::string> reports = _hooks.takeReports();
  if (!reports.empty()) {
    std::string all = "the engine reported an error:";
    for (const std::string& report : reports) all += "\n    " + report;
    Fail(all);
  }

  Scene& scene = Scene::Active();
  Object* interface = scene.Find("Interface");
  // The special and targeting modes last only as long as what set them.
  if (UIController::State == UIController::Special) {
    // One of the three is enough to justify the mode: a placement, an item switch or an item being
    // dragged.
    bool open = HeroPlacementCircle::Current() || ItemSwitcher::Active ||
                (interface && interface->GetComponentInChildren<ItemDragger>());
    if (!open) Fail("the interface is left \"special\" with no placement, drag or switch open");
  } else if (UIController::State == UIController::Targeting) {
    auto* panel = interface ? interface->GetComponentInChildren<TargetSelectionPanel>() : nullptr;
    if (!panel || !panel->IsActiveAndEnabled())
      Fail("the interface is left \"targeting\" with no target choice open");
  } else if (UIController::State != UIController::Normal) {
    Fail("the interface is in the unknown mode \"" + UIController::State + "\"");
  }

  if (!InGame()) return;
  // A comparison instead of a flag, so several loads between two checks still count as one new
  // run.
  if (_checkedLoads != _loads) {
    // A new run: what was seen belongs to the last one.
    _checkedLoads = _loads;
    // Copies from the last run may still be alive somewhere. Left in the list, they would be
    // judged against the new run's storage and heroes and could fail the rule on copies that left
    // every place.
    _seen.clear();
    _heroesSeen = 0;
    _wasGameOver = false;
    // Some runs get no gold but their own, and are lost soon.
    _stingy = Chance(0.3f);
    ++_tally.runs;
    // The scene was built at the end of this frame; its first frames have not run yet.
    return;
  }
  const MemberPtr& patron = Patron::HM();

  float gold = DVResource::GetOrDefault(patron, Patron::Gold);
  if (gold < 0) Fail("gold is negative: " + std::to_string(gold));

  std::vector<HeroBase*> heroes = StandingHeroes();
  float population = 0;
  // Counts how often each copy turns up, over the heroes' lists and the storage together. A copy
  // that is both stored and carried, or listed twice, ends at 2 and fails below.
  std::map<const ItemInstance*, int> places;
  for (HeroBase* base : heroes) {
    const HeroData* tier = TierOrNone(*base);
    if (!tier) Fail(base->GetObject().Path() + " stands without a hero");
    population += tier->SummonPopulationCost();
    size_t carried = base->Items().Count();
    // Besides the number carried, this compares the limit kept on the base with the one of its
    // current tier, which catches a base whose limit did not follow an upgrade or a replacement.
    if (static_cast<int>(carried) > tier->ItemLimit() || base->itemLimit != tier->ItemLimit())
      Fail(NameOf(*base) + " carries " + std::to_string(carried) + " items, its limit being " +
           std::to_string(tier->ItemLimit()) + " (base says " + std::to_string(base->itemLimit) +
           ")");
    for (const HeroBase::ItemPtr& copy : base->Items()) {
      ++places[copy.get()];
      // The link must hold from both ends: the hero lists the copy and the copy names that hero.
      // The spawned copy must also be a direct child of that same base.
      if (copy->Carrier() != base)
        Fail(NameOf(*copy) + " is on " + NameOf(*base) + " but names another carrier");
      Object* spawned = copy->SpawnedCopy();
      if (!spawned || spawned->Destroying() || spawned->Parent() != &base->GetObject())
        Fail(NameOf(*copy) + " is on " + NameOf(*base) + " without its spawned copy there");
    }
  }
  // Counts rises alone: going from 2 heroes to 3 adds one, going from 3 to 2 adds nothing. A
  // replacement that keeps the number the same does not show here.
  if (heroes.size() > _heroesSeen) _tally.summons += static_cast<int>(heroes.size() - _heroesSeen);
  _heroesSeen = heroes.size();
  float counted = DVResource::GetOrDefault(patron, Patron::Population);
  // The sum is in floating point, so a small difference is allowed.
  if (std::abs(counted - population) > 0.01f)
    Fail("population is " + std::to_string(counted) + " but the " + std::to_string(heroes.size()) +
         " standing heroes take " + std::to_string(population));

  // Each copy in exactly one place: the storage or one hero.
  const auto& stored = ItemController::ItemsInStorage();
  for (const ItemController::ItemPtr& copy : stored) {
    ++places[copy.get()];
    if (copy->Carrier())
      Fail(NameOf(*copy) + " is stored but carried by " + NameOf(*copy->Carrier()));
  }
  for (const auto& [copy, count] : places) {
    if (count != 1) Fail(NameOf(*copy) + " is in " + std::to_string(count) + " places");
  }
  // A copy that left every place was sold or drunk, and nothing of it stays on a hero.
  for (const std::weak_ptr<ItemInstance>& weak : _seen) {
    // Weak pointers keep this list from prolonging a copy's life. One that has expired has nothing
    // left to check.
    std::shared_ptr<ItemInstance> copy = weak.lock();
    if (!copy || places.count(copy.get())) continue;
    Object* spawned = copy->SpawnedCopy();
    if (copy->Carrier() || (spawned && !spawned->Destroying()))
      Fail(NameOf(*copy) + " left the storage and every hero's list but is still carried");
  }
  // Rebuilt from this frame's storage and heroes after the test above, so a copy that disappears
  // is examined in the first check after it left and then forgotten.
  _seen.clear();
  for (const ItemController::ItemPtr& copy : stored) _seen.push_back(copy);
  for (HeroBase* base : heroes)
    for (const HeroBase::ItemPtr& copy : base->Items()) _seen.push_back(copy);

  // The inventory shows the storage, tile for tile.
  if (Object* tiles = scene.Find("Interface/Hud/Items/Inventory/Panel/View/Content")) {
    // The counts must agree before the loop, which indexes the tiles by the storage's positions.
    // Tiles being destroyed are counted here, unlike the buttons of the offer bar below.
    if (tiles->Children().size() != stored.Count())
      Fail("the inventory shows " + std::to_string(tiles->Children().size()) + " tiles for " +
           std::to_string(stored.Count()) + " stored copies");
    for (size_t i = 0; i < stored.Count(); ++i) {
      auto* tile = tiles->Child(i)->GetComponent<ItemDisplay>();
      if (!tile || tile->item != stored[i])
        Fail("inventory tile " + std::to_string(i) + " does not show stored copy " +
             NameOf(*stored[i]));
    }
  }

  // The offer bar shows the offer list, button for button.
  if (AvailableHeroController::Instance()) {
    const auto& offers = AvailableHeroController::AvailableHeroes();
    Object* row = scene.Find("Interface/Hud/OfferBar/Row");
    if (!row) Fail("the offer bar has no row");
    std::vector<Object*> buttons;
    for (Object* child : row->Children())
      if (!child->Destroying()) buttons.push_back(child);
    if (buttons.size() != offers.Count())
      Fail("the offer bar shows " + std::to_string(buttons.size()) + " buttons for " +
           std::to_string(offers.Count()) + " offers");
    for (size_t i = 0; i < buttons.size(); ++i) {
      auto* button = buttons[i]->GetComponent<AvailableHeroButton>();
      // Compares the addresses of the hero data, not names. Two offers of the same tier therefore
      // look alike, and swapping them would pass.
      if (!button || button->HeroData() != &offers[i].Get())
        Fail("offer button " + std::to_string(i) + " does not show offer " + offers[i].Str());
    }
  }

  // The run stands still while the menu is open or the run is lost, else it runs at the speed
  // chosen.
  int speed =
      DVMeta<int>::GetOrDefault(TamselGameController::HM(), TamselGameController::Speed, false);
  auto scales = TamselGameController::TimeScales();
  // A speed outside the table counts as scale 1 instead of reading past its end.
  float chosen = speed >= 0 && speed < static_cast<int>(scales.size())
                     ? scales[static_cast<size_t>(speed)]
                     : 1;
  // The condition groups as (menu open or game over) ? 0 : chosen. The result is compared exactly,
  // which works as long as the game sets the scale from the same table and does not compute it.
  float expected = Menu::Active() || TamselGameController::IsGameOver ? 0 : chosen;
  if (Time::Scale() != expected)
    Fail("the time scale is " + std::to_string(Time::Scale()) + " where it should be " +
         std::to_string(expected));

  // Counts the change to game over, not the frames spent on the end screen.
  if (TamselGameController::IsGameOver && !_wasGameOver) ++_tally.gamesOver;
  _wasGameOver = TamselGameController::IsGameOver;
  // The stored wave number starts at 0, so a stored 4 is tallied as wave 5.
  int wave = DVMeta<int>::GetOrDefault(TamselGameController::HM(), TamselGameController::WaveNumber,
                                       false) +
             1;
  _tally.highestWave = std::max(_tally.highestWave, wave);
}

// ---- Where to aim ------------------------------------------------------------------------------

Vec2 Monkey::AnyPoint() {
  Vec2 size = _hooks.host->screenSize;
  return Vec2(Uniform(0, size.x), Uniform(0, size.y));
}

// Leaves `at` untouched on failure. The point returned was reachable when chosen; a frame played
// afterwards may cover or move the widget.
bool Monkey::WidgetPoint(Vec2& at, std::string* name) {
  Object* interface = Scene::Active().Find("Interface");
  if (!interface) return false;
  std::vector<Object*> widgets;
  CollectWidgets(*interface, widgets);
  if (widgets.empty()) return false;
  // What just opened asks for the player's attention: the hero's panel, the confirm pair, the
  // popups, the switcher, the target choice, the end screen and the menu's pages.
  std::vector<float> weights;
  // The test with rfind(prefix, 0) == 0 means "starts with". The parts that are on show all
  // through a run weigh 1 and the rest 4: with six of the former and a confirm pair open, the pair
  // gets 8 of 14 shares, so it is pressed more often than not.
  for (Object* widget : widgets) {
    const std::string path = widget->Path();
    bool passing = path.rfind("Interface/Hud/OfferBar", 0) == 0 ||
                   path.rfind("Interface/Hud/Controls", 0) == 0 ||
                   path.rfind("Interface/Corner", 0) == 0 ||
                   path.rfind("Interface/Hud/WavePreview", 0) == 0 ||
                   path.rfind("Interface/Hud/Items/Inventory/Bag", 0) == 0;
    weights.push_back(passing ? 1.0f : 4.0f);
  }
  std::discrete_distribution<size_t> choose(weights.begin(), weights.end());
  // A chosen widget may be off the screen or covered, so a few draws are made, possibly of the
  // same widget again, before giving up.
  for (int attempt = 0; attempt < 8; ++attempt) {
    Object& widget = *widgets[choose(_rng)];
    UiRect bounds = widget.GetComponent<RectTransform>()->WorldBounds();
    // Keeps to the middle 60 percent on both axes, away from the edges: a widget 50 wide starting
    // at x = 100 is pressed between 110 and 140.
    Vec2 point = bounds.min + bounds.size * Vec2(Uniform(0.2f, 0.8f), Uniform(0.2f, 0.8f));
    // Only what shows on the screen can be pressed.
    if (!OnScreen(point) || !Reaches(widget, point)) continue;
    at = point;
    if (name) *name = widget.Path();
    return true;
  }
  return false;
}

// Aims somewhere up the hero's body instead of at the ground it stands on. A single hero is drawn,
// so the answer can be false while another hero is in view, and `at` may have been overwritten by
// then.
bool Monkey::HeroPoint(Vec2& at) {
  std::vector<HeroBase*> heroes = StandingHeroes();
  if (heroes.empty()) return false;
  HeroBase& hero = *heroes[static_cast<size_t>(Int(0, static_cast<int>(heroes.size()) - 1))];
  return OnScreen(hero.GetObject().transform.Position() + Vec3(0, Uniform(0.3f, 1.8f), 0), at);
}

bool Monkey::FieldPoint(Vec2& at) {
  Object* road = Scene::Active().Find("MonsterRoad");
  if (!road) return false;
  // The waypoints in child order, then the patron as the last point, so that neighbouring entries
  // form the stretches of the road.
  std::vector<Vec3> points;
  for (Object* child : road->Children())
    if (child->GetName().rfind("Waypoint", 0) == 0) points.push_back(child->transform.Position());
  if (Patron::Instance()) points.push_back(Patron::Instance()->GetObject().transform.Position());
  if (points.size() < 2) return false;
  for (int attempt = 0; attempt < 6; ++attempt) {
    size_t i = static_cast<size_t>(Int(0, static_cast<int>(points.size()) - 2));
    Vec3 along = points[i] + (points[i + 1] - points[i]) * Uniform(0, 1);
    Vec3 direction = points[i + 1] - points[i];
    // The stretch's direction turned by a right angle on the ground: (10, 0, 0) gives (0, 0, 1).
    // The tiny offset keeps two points at the same place from giving a zero vector, which cannot
    // be normalised.
    Vec3 side = glm::normalize(Vec3(-direction.z, 0, direction.x) + Vec3(1e-4f, 0, 0));
    Vec3 spot = along + side * (Chance(0.5f) ? 1.0f : -1.0f) * Uniform(0, 8);
    spot.y = 0;
    if (OnScreen(spot, at)) return true;
  }
  return false;
}

// When each target can be found, about 40 percent of points fall on widgets, 16 on heroes, 24
// beside the road and 20 anywhere. A target that cannot be found passes its share on to the next,
// and AnyPoint cannot fail.
Vec2 Monkey::Aim() {
  Vec2 at;
  if (Chance(0.8f)) {
    float pick = Uniform(0, 1);
    if (pick < 0.5f && WidgetPoint(at)) return at;
    if (pick < 0.7f && HeroPoint(at)) return at;
    if (FieldPoint(at)) return at;
    if (WidgetPoint(at)) return at;
  }
  return AnyPoint();
}

// True means that the centre was tapped, not that the widget answered: something may lie over it.
// Callers that care look at the effect afterwards. False means that nothing was pressed and no
// frame was played.
bool Monkey::Click(const std::string& path) {
  Object* object = Scene::Active().Find(path);
  if (!object || !object->ActiveInHierarchy()) return false;
  auto* rect = object->GetComponent<RectTransform>();
  if (!rect) return false;
  UiRect bounds = rect->WorldBounds();
  Vec2 at = bounds.min + bounds.size * 0.5f;
  if (!OnScreen(at)) return false;
  Tap(at);
  return true;
}

// ---- The actions -------------------------------------------------------------------------------

void Monkey::Act() {
  // A phone's player: the same gestures by one finger.
  _finger = _hooks.byTouchAlone || Chance(0.2f);
  if (!InGame()) {
    ActOnTitle();
    return;
  }
  // In the other seven cases of ten the ordinary choice follows, so the game also gets taps, drags
  // and resizes while the menu is open.
  if (Menu::Active() && Chance(0.3f)) {
    // The menu stops the run; a player does not stay in it long.
    Note("closes the menu");
    Click("Interface/Corner/MenuButton");
    return;
  }
  // One draw decides, and the gap between two bounds is the percentage: 30 taps, 22 drags, 8 item
  // tiles, 6 offers, 3 wheel, 3 pinches, 1 resize, 4 menu, 3 gold, 3 items, 5 wave starts and 12
  // waits. A new action must take its share from others.
  int pick = Int(0, 99);
  if (pick < 30) {
    Vec2 at = Aim();
    int hold = Chance(0.1f) ? Int(15, 45) : 0;  // a long press now and then
    Note("tap " + Describe(at) + (hold ? " held " + std::to_string(hold) + " frames" : ""));
    Tap(at, hold);
  } else if (pick < 52) {
    Vec2 from = Aim(), to = Aim();
    // While a button is held the desktop keeps reporting the pointer outside the window.
    if (Chance(0.05f)) to += Vec2(Uniform(-60, 60), Uniform(-60, 60));
    int steps = Int(2, 14), hold = Chance(0.3f) ? Int(1, 30) : 0;
    Note("drag " + Describe(from) + " to " + Describe(to) + " in " + std::to_string(steps) +
         " steps, held " + std::to_string(hold));
    Drag(from, to, steps, hold);
  } else if (pick < 60) {
    DragTile();
  } else if (pick < 66) {
    Summon();
  } else if (pick < 69) {
    // A player with touch alone has no wheel, so this share goes to pinches, which then make up 6
    // percent.
    if (_hooks.byTouchAlone) {
      Pinch();
    } else {
      Wheel();
    }
  } else if (pick < 72) {
    Pinch();
  } else if (pick < 73) {
    Resize();
  } else if (pick < 77) {
    UseMenu();
  } else if (pick < 80) {
    TopUpGold();
  } else if (pick < 83) {
    GiveItem();
  } else if (pick < 88) {
    Note("starts the wave");
    Click("Interface/Hud/Controls/StartWave");
  } else {
    int frames = Int(1, 60);
    Note("waits " + std::to_string(frames) + " frames");
    Frames(frames);
  }
}

// Also used while the game scene is not ready yet. Then, or when Play cannot be clicked, the first
// seven picks fall through to a plain tap, so the monkey does not get stuck here.
void Monkey::ActOnTitle() {
  int pick = Int(0, 9);
  if (pick < 7 && Scene::Active().Name() == TamselGameController::MenuSceneName) {
    Note("presses Play");
    if (Click("Interface/Panel/Play")) return;
  }
  if (pick == 7) {
    Resize();
    return;
  }
  Vec2 at = Chance(0.5f) ? AnyPoint() : Aim();
  Note("tap " + Describe(at));
  Tap(at);
}

// Act chooses between finger and mouse once for a whole action, so a press and its release come
// from the same kind of pointer.
void Monkey::MoveTo(Vec2 at) {
  // A finger is not seen before it touches.
  if (_finger && !_down) return;
  if (_finger) QueueEvent(InputEvent::Kind::TouchMove, at, 0);
  QueueEvent(InputEvent::Kind::PointerMove, at);
}

void Monkey::Down(Vec2 at) {
  // The browser reports the first finger as a touch and as the primary button.
  if (_finger) QueueEvent(InputEvent::Kind::TouchDown, at, 0);
  QueueEvent(InputEvent::Kind::ButtonDown, at);
  // Lets MoveTo report the finger from now until Up.
  _down = true;
}

void Monkey::Up(Vec2 at) {
  if (_finger) QueueEvent(InputEvent::Kind::TouchUp, at, 0);
  QueueEvent(InputEvent::Kind::ButtonUp, at);
  _down = false;
}

// The press and the release fall in different frames, and the pointer arrives a frame before the
// press, so that the game can react to each stage. Without a hold this takes three frames.
void Monkey::Tap(Vec2 at, int holdFrames) {
  MoveTo(at);
  Frame();
  Down(at);
  Frame();
  Frames(holdFrames);
  Up(at);
  Frame();
}

void Monkey::Drag(Vec2 from, Vec2 to, int steps, int holdAtEnd) {
  MoveTo(from);
  Frame();
  Down(from);
  Frame();
  // Starts at 1 and ends exactly on the target: from x = 100 to 200 in 4 steps the pointer visits
  // 125, 150, 175 and 200.
  for (int i = 1; i <= steps; ++i) {
    MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frame();
  }
  Frames(holdAtEnd);
  Up(to);
  Frame();
}

void Monkey::DragTile() {
  Object* interface = Scene::Active().Find("Interface");
  std::vector<Object*> tiles;
  if (interface) {
    // Takes in the tiles of the inventory and those of a hero's row alike. The centre must be
    // visible and uncovered because the drags below start there.
    for (ItemDisplay* tile : interface->GetComponentsInChildren<ItemDisplay>()) {
      Object& object = tile->GetObject();
      if (!tile->item || object.Destroying()) continue;
      UiRect bounds = object.GetComponent<RectTransform>()->WorldBounds();
      if (OnScreen(bounds.min + bounds.size * 0.5f) &&
          Reaches(object, bounds.min + bounds.size * 0.5f))
        tiles.push_back(&object);
    }
  }
  if (tiles.empty()) {
    // Open the bag, so that the storage shows.
    Note("opens the bag");
    Click("Interface/Hud/Items/Inventory/Bag");
    return;
  }
  Object& tile = *tiles[static_cast<size_t>(Int(0, static_cast<int>(tiles.size()) - 1))];
  UiRect bounds = tile.GetComponent<RectTransform>()->WorldBounds();
  Vec2 from = bounds.min + bounds.size * 0.5f;
  float threshold = ItemDisplay::DragThreshold();
  // Taken now because the tile may be destroyed once frames are played. The name and the shared
  // pointer to the copy outlive it, and `tile` must not be used after the first Frame.
  std::string name = tile.Path();
  int pick = Int(0, 9);
  if (pick < 5) {
    // Lifted out of the panel, carried to a hero (or anywhere) and let go; then, often, the
    // confirm or cancel button beside the release point.
    Vec2 to;
    if (!HeroPoint(to)) to = Aim();
    // Goes up much further than sideways: with a threshold of 20, by 50 to 80 up and at most 20 to
    // either side.
    Vec2 lifted = from + Vec2(Uniform(-1, 1) * threshold, Uniform(2.5f, 4) * threshold);
    Note("carries tile " + name + " to " + Describe(to));
    std::shared_ptr<ItemInstance> copy = tile.GetComponent<ItemDisplay>()->item;
    MoveTo(from);
    Frame();
    Down(from);
    Frame();
    MoveTo(lifted);
    Frame();
    int steps = Int(3, 12);
    for (int i = 1; i <= steps; ++i) {
      MoveTo(lifted + (to - lifted) * (static_cast<float>(i) / steps));
      Frame();
    }
    // The dragger and the hovered hero are read before the release, which may close the drag or
    // clear the hover. The drop is checked just when this very copy was being carried; otherwise
    // the gesture became something else.
    ItemDragger* dragger = OpenDragger();
    bool carrying = dragger && dragger->item == copy;
    HeroBase* hovered = UIController::HoveredHero.Get();
    Up(to);
    Frame();
    if (carrying) CheckDrop(to, copy, hovered);
    if (Chance(0.7f)) {
      bool confirm = Chance(0.8f);
      const char* button = confirm ? "Interface/ConfirmCancelButtons/Confirm"
                                   : "Interface/ConfirmCancelButtons/Cancel";
      Note(std::string("presses ") + button);
      if (Click(button) && confirm) CheckGiven(copy);
    }
    // Otherwise a later confirmation could be judged by the hero of this carry.
    _dropTarget = nullptr;
  } else if (pick < 7) {
    // The opposite of the lift: one to five thresholds down, so some pulls stop close to the
    // threshold and others go well beyond it.
    Vec2 to = from - Vec2(Uniform(-1, 1) * threshold, Uniform(1, 5) * threshold);
    Note("pulls tile " + name + " down to " + Describe(to));
    Drag(from, to, Int(2, 6), Int(0, 3));
  } else if (pick < 8) {
    Note("holds tile " + name);
    Tap(from, Int(20, 40));
  } else {
    Note("taps tile " + name);
    Tap(from);
  }
}

void Monkey::CheckDrop(Vec2 to, const std::shared_ptr<ItemInstance>& copy, HeroBase* hovered) {
  // Only where the hero was under the point both before the lift and after its frame: a hero
  // that the camera or a passing monster put there meanwhile proves nothing.
  HeroBase* under = HeroUnder(to);
  // `hovered` was taken before a frame was played, so it is compared by address and not
  // dereferenced.
  if (!copy || !under || under != hovered) return;
  ItemDragger* dragger = OpenDragger();
  if (!dragger) {
    // Handed over at the lift, with confirmations skipped.
    CheckGiven(copy, under);
    return;
  }
  if (dragger->Destination() != under)
    Fail(NameOf(*copy) + " was dropped on " + NameOf(*under) + " at " + Describe(to) +
         (_finger ? " by finger" : " by mouse") + " but is headed for " +
         (dragger->Destination() ? NameOf(*dragger->Destination()) : "the bag"));
  // Held as a reference that can turn empty, not as a plain pointer: the hero may be gone by the
  // time the confirm button is pressed, and CheckGiven then has nothing to check.
  _dropTarget = Ref<HeroBase>(under);
}

void Monkey::CheckGiven(const std::shared_ptr<ItemInstance>& copy) {
  if (HeroBase* hero = _dropTarget.Get()) CheckGiven(copy, hero);
}

void Monkey::CheckGiven(const std::shared_ptr<ItemInstance>& copy, HeroBase* hero) {
  // The confirm button may have been covered, or the press missed it: the drop is still open.
  if (OpenDragger()) return;
  // A juice is used up when given, so having no carrier and not being stored counts as success. A
  // copy back in the storage or on another hero does not.
  bool drunk = !copy->Carrier() && !ItemController::ItemsInStorage().Contains(copy);
  if (copy->Carrier() == hero || drunk) {
    if (_finger) ++_tally.itemsGivenByFinger;
    return;
  }
  // A full hero asks which copy to give up.
  if (ItemSwitcher::Active) return;
  Fail(NameOf(*copy) + " was confirmed onto " + NameOf(*hero) + " but is " +
       (copy->Carrier() ? "on " + NameOf(*copy->Carrier()) : std::string("in the bag")));
}

void Monkey::Summon() {
  Object* row = Scene::Active().Find("Interface/Hud/OfferBar/Row");
  if (!row || row->Children().empty()) return;
  size_t index = static_cast<size_t>(Int(0, static_cast<int>(row->Children().size()) - 1));
  UiRect bounds = row->Child(index)->GetComponent<RectTransform>()->WorldBounds();
  Vec2 from = bounds.min + bounds.size * 0.5f, to;
  if (!OnScreen(from)) return;
  // Mostly beside the road, sometimes onto a hero to replace it.
  if (!(Chance(0.2f) && HeroPoint(to)) && !FieldPoint(to)) to = Aim();
  int steps = Int(4, 14), hold = Chance(0.2f) ? Int(1, 20) : 0;
  Note("drags offer " + std::to_string(index) + " to " + Describe(to));
  Drag(from, to, steps, hold);
  // Confirm is tried in about 72 percent of cases and Cancel in 13. In the remaining 15 a
  // placement is left open, so that later actions meet it.
  if (Chance(0.85f)) {
    const char* button = Chance(0.85f) ? "Interface/ConfirmCancelButtons/Confirm"
                                       : "Interface/ConfirmCancelButtons/Cancel";
    Note(std::string("presses ") + button);
    Click(button);
  }
}

void Monkey::Wheel() {
  Vec2 at = Aim();
  int turns = Int(-3, 3);
  int frames = Int(1, 4);
  Note("turns the wheel " + std::to_string(turns) + " x" + std::to_string(frames) + " at " +
       Describe(at));
  // Queued directly because MoveTo sends nothing for a finger that is not down, and this action
  // may have been given to a finger.
  QueueEvent(InputEvent::Kind::PointerMove, at);
  for (int i = 0; i < frames; ++i) {
    // Built by hand, as QueueEvent has no way to pass the amount of turning.
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.position = at;
    event.wheel = Vec2(0, static_cast<float>(turns));
    Input::Queue(event);
    Frame();
  }
}

void Monkey::Pinch() {
  // Two fingers, the first also the primary button, as the browser reports them.
  Vec2 centre = Aim();
  float angle = Uniform(0, 6.2831853f);
  Vec2 axis(std::cos(angle), std::sin(angle));
  // Distances from the centre to one finger, so a start of 100 puts the fingers 200 pixels apart.
  // An end greater than the start spreads them, a smaller one closes them.
  float start = Uniform(20, 200), end = Uniform(20, 300);
  int steps = Int(3, 12);
  Note("pinches at " + Describe(centre) + " from " + std::to_string(std::lround(start)) + " to " +
       std::to_string(std::lround(end)));
  Vec2 a = centre + axis * start, b = centre - axis * start;
  QueueEvent(InputEvent::Kind::TouchDown, a, 0);
  QueueEvent(InputEvent::Kind::ButtonDown, a);
  Frame();
  // The second finger lands a frame after the first and sends touch events alone. A second button
  // press would read as another click.
  QueueEvent(InputEvent::Kind::TouchDown, b, 1);
  Frame();
  for (int i = 1; i <= steps; ++i) {
    float spread = start + (end - start) * (static_cast<float>(i) / steps);
    a = centre + axis * spread;
    b = centre - axis * spread;
    QueueEvent(InputEvent::Kind::TouchMove, a, 0);
    QueueEvent(InputEvent::Kind::TouchMove, b, 1);
    Frame();
  }
  // The second finger leaves first, so the button is released together with the finger that
  // pressed it.
  QueueEvent(InputEvent::Kind::TouchUp, b, 1);
  Frame();
  QueueEvent(InputEvent::Kind::TouchUp, a, 0);
  QueueEvent(InputEvent::Kind::ButtonUp, a);
  Frame();
}

void Monkey::Resize() {
  Vec2 size = _hooks.byTouchAlone ? kPhoneScreens[Int(0, 1)] : kScreens[Int(0, 3)];
  Note("resizes the window to " + Describe(size));
  _hooks.host->screenSize = size;
  // Gives the interface a frame at the new size before the next action measures its widgets.
  Frame();
}

void Monkey::UseMenu() {
  if (!Menu::Active()) {
    Note("opens the menu");
    if (!Click("Interface/Corner/MenuButton")) return;
    if (!Menu::Active()) return;  // the run is over, or something covers the button
  }
  const std::string window = "Interface/HeroInfo/Menu/Shade/Window/";
  // Out of twenty: ten close the menu, eight open a tab and two try to leave.
  int pick = Int(0, 19);
  if (pick < 10) {
    // Back to the run, perhaps at another speed.
    int presses = Int(0, 2);
    for (int i = 0; i < presses; ++i) {
      Note("presses the speed button");
      Click("Interface/Hud/Controls/Speed");
    }
    Note("closes the menu");
    Click(Chance(0.5f) ? window + "Close" : "Interface/Corner/MenuButton");
  } else if (pick < 18) {
    static const char* const tabs[] = {"Heroes", "Items", "Abilities", "Settings"};
    std::string tab = tabs[Int(0, 3)];
    Note("opens the menu's " + tab + " tab");
    Click(window + "Tabs/" + tab);
  } else {
    // Leave: the exit button asks once more, and only a second press soon after leaves.
    Note("presses exit");
    // The exit button is on the Settings page, and Click ignores an inactive widget, so the tab
    // must be opened first.
    Click(window + "Tabs/Settings");
    Click(window + "Pages/Settings/List/Exit");
    int wait = Chance(0.8f) ? Int(0, 10) : Int(40, 80);
    Frames(wait);
    Note("presses exit again after " + std::to_string(wait) + " frames");
    // An exit is tallied just when a scene was loaded after the second press. A press that came
    // too late or missed leaves the count as it was.
    int loads = _loads;
    Click(window + "Pages/Settings/List/Exit");
    Frames(2);
    if (_loads != loads) ++_tally.exits;
  }
}

void Monkey::TopUpGold() {
  if (_stingy) return;
  float gold = DVResource::GetOrDefault(Patron::HM(), Patron::Gold);
  // With gifts of at most 2000 and none above 3000, a gift cannot lift the gold beyond 5000.
  if (gold > 3000) return;
  // Whole amounts, so that the number in the note is exactly what was given.
  float amount = std::round(Uniform(50, 2000));
  Note("is given " + std::to_string(static_cast<int>(amount)) + " gold");
  OChangeResource::Do(Context::Make(nullptr, Patron::HM()), Patron::Gold, amount);
  Frame();
}

void Monkey::GiveItem() {
  const std::vector<TemplateRef>& all = ItemController::AllItems();
  // Stops giving above 30 stored copies, so a gift brings the storage to 31 at most.
  if (all.empty() || ItemController::ItemsInStorage().Count() > 30) return;
  const TemplateRef& chosen = all[static_cast<size_t>(Int(0, static_cast<int>(all.size()) - 1))];
  Note("is given " + chosen.Str());
  ItemController::DepositItem(std::make_shared<ItemInstance>(chosen.Get()));
  ++_tally.itemsGiven;
  // Plays a frame at once, so that Check compares the inventory's tiles with the new copy while
  // this gift is still the latest action noted.
  Frame();
}

}  // namespace tamsel::testing
