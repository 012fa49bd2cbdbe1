/*
 * Runs one target choice from opening to closing. Enabling copies the request out of the panel's
 * own meta and subscribes to the interface's selected hero; each selection is then tested, ringed
 * and, if confirmations are skipped, possibly taken. A confirmed choice is written into the
 * requester's meta before the "dismissUI" trigger closes the panel. Disabling undoes the mode,
 * clears the request and hands the selection back to the requester a frame later. The bag _disp
 * thus serves two phases: subscriptions while open, and delayed work after closing.
 */
#include "interface/targeting/target_selection_panel.h"

#include <memory>
#include <string>
#include <utility>

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/hierarchy/hm_commons.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "interface/input/ui_controller.h"
#include "interface/settings/settings.h"
#include "platform/core/error.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace tamsel {
namespace {

const Name kTargetRequester("targetRequester"), kSaveTargetTo("saveTargetTo");
const Name kCantTargetNull("cantTargetNull"), kCantTargetSelf("cantTargetSelf");
const Name kCondition("condition"), kCollider("collider"), kText("text"), kSprite("sprite");

/// A meta value as it is stored, without conversion; empty when absent.
Any Raw(const MemberPtr& hm, Name key) {
  if (!hm) return Any();
  const AnyValue* entry = hm->Meta().Peek(key);
  return entry ? (*entry)->Value() : Any();
}

// An absent key gives an empty Name, which callers take to mean that the choice is saved nowhere.
Name SaveKey(const MemberPtr& hm) {
  MaybeText key = DVMeta<MaybeText>::GetOrDefault(hm, kSaveTargetTo, false);
  return key ? Name(*key) : Name();
}

MemberPtr Selected() {
  const MemberPtr& ui = UIController::HM;
  return ui ? DVMeta<MemberPtr>::GetOrDefault(ui, UIController::SelectedHero, false) : nullptr;
}

void Select(const MemberPtr& hero) {
  if (UIController::HM) OSetMeta::Do(UIController::HM, UIController::SelectedHero, Any(hero));
}

// Having a pointer is not enough: a member may outlive its object, and GameObject() is used only
// after this test.
bool Gone(const MemberPtr& hm) { return !hm || hm->Destroyed() || !hm->HasLiveHost(); }

}  // namespace

void TargetSelectionPanel::Created() { _self = Extensions::GetHM(&GetObject()); }

// The steps depend on their order: the request is read first, the requester's current pick is
// selected next, and only then does the subscription start, so that its first call already sees
// that pick.
void TargetSelectionPanel::Enabled() {
  _justEnabled = true;
  UIController::State = UIController::Targeting;
  // Cancels what the last closing left pending. Otherwise an old timer could remove the new ring,
  // or the old requester could be selected in the middle of this choice.
  _disp.Dispose();

  ReadRequest();
  _didJustSetTarget = false;

  // Start from the requester's current pick, so that the player sees it and may keep it.
  if (_requester && !_saveTargetTo.Empty()) {
    MemberPtr current = DVMeta<MemberPtr>::GetOrDefault(_requester, _saveTargetTo, false);
    if (!Gone(current)) Select(current);
  }

  if (confirmButton) _confirmClick = confirmButton->onClick.Add([this] { SetTarget(); });
  if (cancelButton) _cancelClick = cancelButton->onClick.Add([this] { Disable(); });

  _disp.Add(
      ENamedTrigger::Subscribe(UIController::DismissUI, [this](const MemberPtr&) { Disable(); }));
  if (UIController::HM) {
    ReactiveShare<MemberPtr> selected =
        DVMeta<MemberPtr>::GetOrDefaultReactive(UIController::HM, UIController::SelectedHero);
    // The subscription also handles the present value at once, while _justEnabled is still true,
    // so the opening pick is ringed but not taken.
    _disp.Add(Extensions::SubscribeAndDo(
        *selected.obj, [this](const MemberPtr& hero) { ProcessSelectedHero(hero); }));
    _disp.Add(std::move(selected).ToDisposable());
  }
  // From here on a change of selection counts as the player's choice.
  _justEnabled = false;
}

void TargetSelectionPanel::ReadRequest() {
  _requester = DVMeta<MemberPtr>::GetOrDefault(_self, kTargetRequester, false);
  _saveTargetTo = SaveKey(_self);
  _cantTargetNull = DVMeta<bool>::GetOrDefault(_self, kCantTargetNull, false);
  _cantTargetSelf = DVMeta<bool>::GetOrDefault(_self, kCantTargetSelf, false);
  Any condition = Raw(_self, kCondition);
  // Anything not stored as a bool dynamic value leaves the condition null, and IsValid then skips
  // it.
  _condition = condition.Is<DV<bool>>() ? condition.As<DV<bool>>() : nullptr;

  // The one part of the request that must be there: a missing or empty function, or one that
  // returns no object, stops the opening with an error.
  Any collider = Raw(_self, kCollider);
  if (!collider.Is<ColliderFunction>() || !collider.As<ColliderFunction>()) {
    throw InvalidOperationError(Path() + ": a target request needs a \"collider\" function");
  }
  Object* object = collider.As<ColliderFunction>()(_requester);
  if (!object) {
    throw InvalidOperationError(Path() + ": the request's \"collider\" function gave no object");
  }
  _colliderObj = Ref<Object>(object);
  // May be empty if the object has no collider; IsValid then refuses every hero for as long as the
  // object exists.
  _collider = Ref<Collider>(object->GetComponent<Collider>());

  Any text = Raw(_self, kText);
  if (label && text.Is<std::function<std::string()>>()) {
    label->text = text.As<std::function<std::string()>>()();
  }
  Any sprite = Raw(_self, kSprite);
  if (icon && sprite.Is<std::function<Sprite()>>()) {
    icon->sprite = sprite.As<std::function<Sprite()>>()();
  }
}

// The tests run from cheap to costly and stop at the first answer. No candidate is judged by
// _cantTargetNull alone. A requester choosing itself with _cantTargetSelf set is refused before
// the condition is asked.
bool TargetSelectionPanel::IsValid(const MemberPtr& candidate) const {
  if (!candidate) return !_cantTargetNull;
  if (candidate == _requester && _cantTargetSelf) return false;
  if (_condition && !_condition->Get(Context::Make(_requester, candidate))) return false;
  // The object that bounds the choice has gone: nothing is left to bound it.
  if (!_colliderObj || _colliderObj->Destroying()) return true;
  if (!_collider || Gone(candidate)) return false;
  Object& object = candidate->GameObject();
  const Collider* theirs = object.GetComponent<Collider>();
  if (!theirs) return false;
  const Transform& mine = _colliderObj->transform;
  // A result means that the two colliders overlap where they stand now; how deep they do is not
  // used.
  return Physics::ComputePenetration(*_collider, mine.Position(), mine.Rotation(), *theirs,
                                     object.transform.Position(), object.transform.Rotation())
      .has_value();
}

void TargetSelectionPanel::ProcessSelectedHero(const MemberPtr& selected) {
  // The selection can also change while the panel is closed, and must then leave the ring and the
  // button alone.
  if (!IsActiveAndEnabled()) return;
  bool valid = IsValid(selected);
  if (confirmButton) confirmButton->interactable = valid;
  // Choosing nobody may be valid, and confirm is then enabled above, but the return here means
  // that it is never taken without a confirm.
  if (!selected || Gone(selected)) {
    DestroyCircle();
    return;
  }
  ShowCircle(selected, valid);
  // The pick present at opening is never taken by itself: the player has not chosen it yet.
  if (valid && !_justEnabled && Settings::ConfirmationSkip().Value()) SetTarget();
}

// Keeps a single ring and moves it from hero to hero; it is made only when there is none to reuse.
void TargetSelectionPanel::ShowCircle(const MemberPtr& selected, bool valid) {
  Object& hero = selected->GameObject();
  // A ring that went with its last hero is no ring.
  if (_heroSelectedCircle && _heroSelectedCircle->Destroying()) _heroSelectedCircle = Ref<Object>();
  if (!_heroSelectedCircle) {
    const TemplateRef& prefab = TamselGameController::Get().heroSelectedCirclePrefab;
    if (prefab.Empty()) return;
    _heroSelectedCircle = Ref<Object>(&Instantiate(prefab.Get(), &hero));
  } else if (_heroSelectedCircle->Parent() != &hero) {
    _heroSelectedCircle->SetParent(&hero, false);
  }
  Object& ring = *_heroSelectedCircle;
  // The ring is scaled evenly by the z size of the hero's box: a box 1.5 deep gives a scale of
  // 1.5, a hero without one gets 1.
  float depth = 1;
  if (const auto* box = hero.GetComponent<BoxCollider>()) depth = box->size.z;
  ring.transform.SetLocalPosition(Vec3(0));
  ring.transform.SetLocalScale(Vec3(depth));
  if (auto* particles = ring.GetComponentInChildren<ParticleSystem>()) {
    particles->SetStartColor(valid ? validTargetColour : invalidTargetColour);
  }
  // Off and on again, so that it starts over in the new colour.
  ring.SetActive(false);
  ring.SetActive(true);
}

// Does not test the choice itself: the confirm button is enabled only for a valid one, and
// ProcessSelectedHero calls this only after its own test.
void TargetSelectionPanel::SetTarget() {
  // Set before the trigger, because the closing it causes reads the flag to decide how long the
  // ring stays.
  _didJustSetTarget = true;
  Name key = SaveKey(_self);
  // Must precede the dismissal, which clears the panel's meta and the save key with it. With
  // nobody selected, an empty member is written.
  if (_requester && !key.Empty()) OSetMeta::Do(_requester, key, Any(Selected()));
  ENamedTrigger::Do(UIController::DismissUI, _self);
}

void TargetSelectionPanel::Disable() { GetObject().SetActive(false); }

void TargetSelectionPanel::Disabled() {
  _confirmClick.Dispose();
  _cancelClick.Dispose();
  // Closing can start inside the "dismissUI" subscription that this bag holds. Swapping it out
  // first leaves _disp empty for the delayed work added below, which lasts until the next opening
  // or the panel's end.
  DisposableBag opening;
  std::swap(opening, _disp);
  opening.Dispose();
  if (HMBehaviour::ApplicationQuiting) return;

  UIController::State = UIController::Normal;
  // Removes the whole request, so that a key left out of the next one cannot be answered by this
  // one.
  HMCommons::ClearMeta(_self);
  if (_didJustSetTarget && Settings::ConfirmationSkip().Value()) {
    // Taken without a confirm: the ring stays a moment to show what was taken.
    _disp.Add(Scheduler::Get().Delay(DisplayCircleFor, [this] { DestroyCircle(); }));
  } else {
    DestroyCircle();
  }
  // Back to the hero that asked once this frame's reactions to the choice are over, whatever was
  // chosen: its panel returns, and the next click on any hero selects that hero.
  std::weak_ptr<HierarchyMember> requester = _requester;
  _disp.Add(Scheduler::Get().NextFrame([requester] {
    MemberPtr hero = requester.lock();
    if (!Gone(hero)) Select(hero);
  }));
}

// The delayed ring removal captures this and can still be pending after closing, so it is
// cancelled here.
void TargetSelectionPanel::Destroyed() {
  _disp.Dispose();
  _confirmClick.Dispose();
  _cancelClick.Dispose();
}

void TargetSelectionPanel::DestroyCircle() {
  if (_heroSelectedCircle) _heroSelectedCircle->Destroy();
  _heroSelectedCircle = Ref<Object>();
}

void TargetSelectionPanel::Describe(Type<TargetSelectionPanel>& type) {
  // The registered names start with an underscore that the members lack; renaming a member does
  // not change the name it is registered under.
  type.Field("_validTargetColour", &TargetSelectionPanel::validTargetColour)
      .Field("_invalidTargetColour", &TargetSelectionPanel::invalidTargetColour)
      .Field("_confirmButton", &TargetSelectionPanel::confirmButton)
      .Field("_cancelButton", &TargetSelectionPanel::cancelButton)
      .Field("_label", &TargetSelectionPanel::label)
      .Field("_icon", &TargetSelectionPanel::icon);
  type.Method("SetTarget", &TargetSelectionPanel::SetTarget)
      .Method("Disable", &TargetSelectionPanel::Disable);
}

}  // namespace tamsel
