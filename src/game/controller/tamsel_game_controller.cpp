/*
 * Sets up the run when the game scene starts and answers static reads of the scene's shared
 * objects and tuning. Those reads go through Get(), which runs the creation set-up on demand, so
 * callers need not wait for the controller's own turn. Creation stores the instance and the game
 * member; the first frame, which needs that member, then subscribes to the Patron's life and to
 * the speed step. From there on the subscriptions drive game over and the clock. The instance, the
 * member, the chosen speed and the game-over flag are static and shared by the whole game.
 */
#include "game/controller/tamsel_game_controller.h"

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/scene_statics.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/layers.h"
#include "game/patron/patron.h"
#include "platform/core/error.h"
#include "platform/core/math.h"
#include "platform/data/resources.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kGameController("GameController");

// Turns an unset scene reference into an error that names the missing entry, instead of a null
// dereference in the caller.
Transform& TransformOf(const Ref<Object>& object, const char* what) {
  if (!object) throw InvalidOperationError(std::string("the game controller has no ") + what);
  return object->transform;
}

// An entry the scene left empty gives null here, where TransformOf throws, so callers of the
// member getters have to test the result.
MemberPtr MemberOf(const Ref<HMBehaviour>& host) {
  if (!host) return nullptr;
  // Set-up comes before the lookup, so that a host asked for ahead of its own creation can already
  // have its member.
  host->SetUpMember();
  return Extensions::GetHM(&host->GetObject());
}

}  // namespace

void TamselGameController::EnsureAwake() {
  if (_instance) return;
  // With no scene at all the search is skipped, and the case ends in the same error as a scene
  // without a controller.
  Object* object = Scene::Exists() ? Scene::Active().FindWithTag(kGameController) : nullptr;
  auto* controller = object ? object->GetComponent<TamselGameController>() : nullptr;
  if (!controller) throw InvalidOperationError("the scene has no object tagged GameController");
  controller->CreationSetUp();
}

TamselGameController* TamselGameController::Instance() { return _instance; }

// When the scene has no controller, EnsureAwake throws, so the dereference below is not reached.
TamselGameController& TamselGameController::Get() {
  if (!_instance) EnsureAwake();
  return *_instance;
}

void TamselGameController::SetTimeScale(float scale) {
  _timeScale = scale;
  // A pause stays a pause; the stored speed then waits for the next run.
  if (Time::Scale() != 0) Time::SetScale(scale);
}

int TamselGameController::HeroMonsterSelectionLayer() { return GameLayers::HeroMonsterSelection; }
LayerMask TamselGameController::HeroMonsterSelectionMask() {
  return Layers::Bit(GameLayers::HeroMonsterSelection);
}

Transform& TamselGameController::MonsterHUDInner() {
  return TransformOf(Get().monsterHUDInner, "monster HUD");
}
Transform& TamselGameController::CanvasInner() { return TransformOf(Get().canvasInner, "canvas"); }
Transform& TamselGameController::Saveables() {
  return TransformOf(Get().saveables, "parent for projectiles");
}
// Unlike the Transform getters, this one throws no error for an unset entry; the caller has to
// test the pointer.
Object* TamselGameController::ConfirmCancelButtonsObject() {
  return Get().confirmCancelButtons.Get();
}
MemberPtr TamselGameController::Menu() { return MemberOf(Get().menu); }
MemberPtr TamselGameController::MenuHeroElementList() {
  return MemberOf(Get().menuHeroElementList);
}
MemberPtr TamselGameController::MenuHeroList() { return MemberOf(Get().menuHeroList); }
MemberPtr TamselGameController::MenuHeroDetails() { return MemberOf(Get().menuHeroDetails); }
MemberPtr TamselGameController::MonsterGod() { return MemberOf(Get().monsterGod); }
MemberPtr TamselGameController::InventoryHM() { return MemberOf(Get().inventoryHM); }

const Template& TamselGameController::Particle(Name name) {
  const TemplateRef* found = Get().particles.Find(name);
  if (!found) throw KeyNotFoundError("no particle effect is named \"" + name.Str() + "\"");
  return found->Get();
}

// An unknown name is an error, not an empty sprite. The result refers into the controller's own
// map, so it must not be kept beyond the controller's life.
const Sprite& TamselGameController::NamedSprite(Name name) {
  const Sprite* found = Get().sprites.Find(name);
  if (!found) throw KeyNotFoundError("no sprite is named \"" + name.Str() + "\"");
  return *found;
}

Vec4 TamselGameController::ItemFrameColour(bool isJuice, int rarity) {
  TamselGameController& controller = Get();
  // Juice is decided first, so the rarity passed with a juice has no effect.
  if (isJuice) return controller.juiceFrameColour;
  const std::vector<Vec4>& colours = controller.itemFrameColoursByRarity;
  // With three colours listed, rarity 2 takes the last of them, while 3 and -1 both fall through
  // to the normal colour.
  if (rarity >= 0 && static_cast<size_t>(rarity) < colours.size())
    return colours[static_cast<size_t>(rarity)];
  return controller.normalItemFrameColour;
}

void TamselGameController::CreationSetUp() {
  static bool classSetUp = false;
  // Runs once per process, so a speed chosen in one game scene is still in force when the next one
  // loads.
  if (!classSetUp) {
    classSetUp = true;
    _timeScale = 1;
  }
  // Forgotten at every unload; the game-over flag, the speed and the level table stay.
  ResetAtSceneUnload(&_instance, [] { _instance = nullptr; });
  // EnsureAwake may have run this before the component's own turn comes. The second call ends
  // here, so it cannot clear the game-over flag or touch the clock in the middle of a run.
  if (_created) return;
  _created = true;
  GameController::CreationSetUp();
  // The flag is static and outlives the scene; left up after a lost run, it would make leaking
  // monsters in the next run stay standing.
  IsGameOver = false;
  // Written straight to the clock, because SetTimeScale leaves a clock that stands at 0 alone, and
  // 0 is where GameOver puts it.
  Time::SetScale(_timeScale);
  GameLayers::SetUpContacts();
  _instance = this;
  // HM() keeps returning this member until another controller replaces it; the unload reset and
  // Destroyed clear only the instance.
  _hm = Extensions::GetHM(&GetObject());
}

void TamselGameController::FirstFrameSetUp() {
  if (_started) return;
  _started = true;
  GameController::FirstFrameSetUp();
  // Watched for the controller's life: the value now, then every change; each low one (re)starts
  // game over.
  auto life = DVResource::GetOrDefaultReactive(Patron::HM(), Patron::Life);
  _watches.Add(life.obj->Subscribe([this](const float& value) {
    // Life is a float that is worn down by fractions, so a remainder no larger than Epsilon counts
    // as none left.
    if (value <= Epsilon) GameOver();
  }));
  // The subscription above reads through this share, so the share is moved away only afterwards.
  // The bag then holds both until Destroyed.
  _watches.Add(std::move(life).ToDisposable());

  auto speed = DVMeta<int>::GetOrDefaultReactive(_hm, Speed);
  // The meta holds a step, not a multiplier: with scales of 1, 1.5 and 2, step 1 plays at 1.5 and
  // step 2 at 2, while 3 or -1 plays at 1. Going through SetTimeScale means that a step changed
  // during a pause does not start the clock.
  _watches.Add(Extensions::SubscribeAndDo(*speed.obj, [](const int& index) {
    std::array<float, 3> scales = TimeScales();
    // A stored speed out of range plays at normal speed.
    SetTimeScale(index >= 0 && index < static_cast<int>(scales.size()) ? scales[index] : 1);
  }));
  _watches.Add(std::move(speed).ToDisposable());
  SoundController::Play("startGame");
}

void TamselGameController::GameOver() {
  // The flag goes up and the clock stops before the triggers fire, so whatever answers them
  // already finds the game over and standing still.
  IsGameOver = true;
  Time::SetScale(0);
  // Dismissal goes first; in the other order, UI opened in answer to "gameOver" could be dismissed
  // at once.
  ENamedTrigger::Do(Name("dismissUI"));
  ENamedTrigger::Do(Name("gameOver"));
  SoundController::Play("lose");
}

void TamselGameController::Destroyed() {
  // The life callback captures this controller, so the subscriptions have to end before the object
  // goes.
  _watches.Dispose();
  // Another controller may have stored itself by now, and its entry must survive the end of this
  // one.
  if (_instance == this) _instance = nullptr;
}

void TamselGameController::Describe(Type<TamselGameController>& type) {
  type.Base<GameController>();
  // The strings are the names under which the scene's values reach the members, so renaming one
  // cuts it off from data saved under the old name. Run state such as the set-up flags and the
  // watches is left out on purpose of the scene data.
  type.Field("monsterHUDInner", &TamselGameController::monsterHUDInner)
      .Field("canvasInner", &TamselGameController::canvasInner)
      .Field("confirmCancelButtons", &TamselGameController::confirmCancelButtons)
      .Field("saveables", &TamselGameController::saveables)
      .Field("menu", &TamselGameController::menu)
      .Field("menuHeroElementList", &TamselGameController::menuHeroElementList)
      .Field("menuHeroList", &TamselGameController::menuHeroList)
      .Field("menuHeroDetails", &TamselGameController::menuHeroDetails)
      .Field("monsterGod", &TamselGameController::monsterGod)
      .Field("inventoryHM", &TamselGameController::inventoryHM)
      .Field("waveInformationContainer", &TamselGameController::waveInformationContainer)
      .Field("nextFewWaves", &TamselGameController::nextFewWaves)
      .Field("itemPopup", &TamselGameController::itemPopup)
      .Field("monsterAbilityDetailsPopup", &TamselGameController::monsterAbilityDetailsPopup)
      .Field("monsterAbilityDetailsPopupPositioner",
             &TamselGameController::monsterAbilityDetailsPopupPositioner)
      .Field("menuHeroListButtonPrefab", &TamselGameController::menuHeroListButtonPrefab)
      .Field("heroStatListTextPrefab", &TamselGameController::heroStatListTextPrefab)
      .Field("monsterHealthBarPrefab", &TamselGameController::monsterHealthBarPrefab)
      .Field("availableHeroButtonPrefab", &TamselGameController::availableHeroButtonPrefab)
      .Field("heroPlacementCirclePrefab", &TamselGameController::heroPlacementCirclePrefab)
      .Field("heroBasePrefab", &TamselGameController::heroBasePrefab)
      .Field("monsterBasePrefab", &TamselGameController::monsterBasePrefab)
      .Field("heroSelectedCirclePrefab", &TamselGameController::heroSelectedCirclePrefab)
      .Field("floatingTextPrefab", &TamselGameController::floatingTextPrefab)
      .Field("itemDisplayPrefab", &TamselGameController::itemDisplayPrefab)
      .Field("itemDraggerPrefab", &TamselGameController::itemDraggerPrefab)
      .Field("itemDragSellDisplay", &TamselGameController::itemDragSellDisplay)
      .Field("buffDebuffGenericPrefab", &TamselGameController::buffDebuffGenericPrefab)
      .Field("particles", &TamselGameController::particles)
      .Field("heroFramesByRarity", &TamselGameController::heroFramesByRarity)
      .Field("itemFramesByRarity", &TamselGameController::itemFramesByRarity)
      .Field("normalItemFrameColour", &TamselGameController::normalItemFrameColour)
      .Field("itemFrameColoursByRarity", &TamselGameController::itemFrameColoursByRarity)
      .Field("monsterAbilityBackgroundColours",
             &TamselGameController::monsterAbilityBackgroundColours)
      .Field("juiceFrameColour", &TamselGameController::juiceFrameColour)
      .Field("sprites", &TamselGameController::sprites)
      .Field("allHeroes", &TamselGameController::allHeroes)
      .Field("heroBaseLevelCap", &TamselGameController::heroBaseLevelCap)
      .Field("heroLookSpeed", &TamselGameController::heroLookSpeed)
      .Field("sellGoldRatio", &TamselGameController::sellGoldRatio)
      .Field("upgradeGoldRatio", &TamselGameController::upgradeGoldRatio)
      .Field("maxPopulation", &TamselGameController::maxPopulation)
      .Field("startingAvailableHeroes", &TamselGameController::startingAvailableHeroes)
      .Field("maxAvailableHeroes", &TamselGameController::maxAvailableHeroes)
      .Field("startingGold", &TamselGameController::startingGold)
      .Field("startingPatronLife", &TamselGameController::startingPatronLife)
      .Field("startingElements", &TamselGameController::startingElements)
      .Field("performanceScanStartAfter", &TamselGameController::performanceScanStartAfter)
      .Field("performanceScanDuration", &TamselGameController::performanceScanDuration)
      .Field("performanceScanShadowsOnThreshold",
             &TamselGameController::performanceScanShadowsOnThreshold);
}

}  // namespace tamsel
