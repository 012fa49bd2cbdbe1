/*
 * Runs an item's aura from setup to teardown. `Created` wires aura, sphere and trigger together
 * with the aura off; `FirstFrame` ties the sphere's radius to the member's range and switches the
 * aura on. Each effect the trigger reports goes to `PrepareAuraTemp`, which applies a set of
 * modifiers on play and removes it on pause. The handles of a set are shared by those two
 * callbacks and `_disps`, so that either the pause or `Destroyed` can take the modifiers off.
 */
#include "items/aura/item_with_aura_ivs.h"

#include <algorithm>

#include "framework/events/aura.h"
#include "framework/events/trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/values/logic_values.h"
#include "framework/values/meta_reader.h"
#include "game/combat/calc.h"
#include "game/conditions/game_conditions.h"
#include "game/controller/tamsel_game_controller.h"
#include "items/model/carrier_can_activate.h"
#include "platform/core/error.h"
#include "platform/data/type.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

// Empties the list as well, because an empty list is how `PrepareAuraTemp` knows that nothing is
// applied.
void DisposeAll(std::vector<Disposable>& handles) {
  for (Disposable& handle : handles) handle.Dispose();
  handles.clear();
}

}  // namespace

const Item::IVs& ItemWithAuraIVs::GetIVs() const {
  // An empty cache means not built yet; the const getter can fill it because `_ivs` is mutable.
  if (_ivs.empty()) _ivs = _IVs();
  return _ivs;
}

std::string ItemWithAuraIVs::Description() const {
  const char* radiusKey = Targets() == HeroMonster::Type::Both   ? "effect_aura_radius"
                          : Targets() == HeroMonster::Type::Hero ? "effect_auraHero_radius"
                                                                 : "effect_auraMonster_radius";
  std::string text = CF::Do(radiusKey, Radius());
  for (const std::shared_ptr<DisposableIV>& iv : GetIVs()) text += '\n' + iv->Description();
  return text;
}

std::shared_ptr<DisposableIV> ItemWithAuraIVs::Iv(const char* key, float amountBase,
                                                  std::optional<float> amountPL,
                                                  const char* descriptionKey, const char* category,
                                                  const char* resource) {
  // The optional names may be null, which becomes an empty name instead of being passed on as
  // text.
  auto name = [](const char* text) { return text ? tamsel::Name(text) : tamsel::Name(); };
  return std::make_shared<DisposableIV>(tamsel::Name(key), amountBase, amountPL,
                                        tamsel::Name(descriptionKey), name(category),
                                        name(resource));
}

void ItemWithAuraIVs::Created() {
  Object& object = GetObject();
  auto* aura = object.GetComponent<EHMAura>();
  auto* collider = object.GetComponent<SphereCollider>();
  auto* trigger = object.GetComponent<Trigger>();
  // Checked before anything is stored or changed, so a template that lacks a part fails at once
  // with its path in the message.
  if (!aura || !collider || !trigger) {
    throw InvalidOperationError(Path() +
                                ": an aura item needs an aura, a sphere collider and a trigger");
  }
  _disps.clear();
  _aura = aura;
  _collider = collider;
  _trigger = trigger;

  // The aura stays off until the copy's first frame, when the item's member has its categories.
  aura->SetEnabled(false);
  aura->gameObject_Unsafe = TamselGameController::Get().buffDebuffGenericPrefab;
  aura->overrideCurrent_Unsafe = true;
  // The item follows its carrier: a carrier that may not act stops the aura on everyone.
  auto canActivate = std::make_shared<DVCarrierCanActivate>();
  auto interactive = std::make_shared<_DVIsInteractive>();
  interactive->type = Targets();
  auto condition = std::make_shared<DVAndReactive>();
  condition->conditions_Propunsafe = std::vector<DVR<bool>>{canActivate, interactive};
  aura->condition_Propunsafe = condition;
  if (Targets() != HeroMonster::Type::Both) {
    auto kind = std::make_shared<DVMeta<bool>>();
    kind->key = tamsel::Name(Targets() == HeroMonster::Type::Hero ? "isHero" : "isMonster");
    aura->precondition_Unsafe = kind;
  }
  std::string key = AuraKey();
  // An item that does not override `AuraKey` leaves the aura with an empty name as its key.
  aura->key_Unsafe = key.empty() ? tamsel::Name() : tamsel::Name(key);
  aura->labels_Unsafe = Labels();
  aura->categories_Unsafe = Categories();

  collider->isTrigger = true;
  trigger->SetEventNew(Ref<Event>(aura));
  // The callback holds a reference that it resolves on each call, not a bare `this`, so a late
  // event finds no item and does nothing.
  Ref<ItemWithAuraIVs> self(this);
  _onTrigger = trigger->onTrigger.Add([self](const ContextPtr& context) {
    if (ItemWithAuraIVs* item = self.Get()) item->PrepareAuraTemp(context);
  });
}

void ItemWithAuraIVs::FirstFrame() {
  // From here on `Enabled` may switch the aura on; an earlier call must leave it off.
  _started = true;
  _hm = Extensions::GetHM(&GetObject());
  if (_hm) {
    // Set before the range is requested, since the request passes these categories on.
    _hm->categories = Categories();
    Share<FloatValue> range = _hm->Ivs().GetReactive(Calc::DistancePct, _hm->categories);
    // Copied out before `range` is moved into the bag on the next line; the bag then holds the
    // share until `Destroyed`.
    FloatValue value = range.obj;
    _rangeWatch.Add(std::move(range).ToDisposable());
    Ref<SphereCollider> collider = _collider;
    // Read once and captured by value, so the callback needs only the sphere. A radius of 6 at a
    // scale of 1.5 gives 9.
    float radius = Radius();
    _rangeWatch.Add(Extensions::SubscribeAndDo(*value, [collider, radius](const float& scale) {
      if (SphereCollider* sphere = collider.Get()) sphere->radius = radius * scale;
    }));
  }
  // Comes last, so the aura starts with its categories and radius in place; an item without a
  // member starts it too, with the sphere's radius unchanged.
  SetAuraEnabled(true);
}

void ItemWithAuraIVs::Enabled() {
  if (_started) SetAuraEnabled(true);
}

void ItemWithAuraIVs::Disabled() { SetAuraEnabled(false); }

void ItemWithAuraIVs::SetAuraEnabled(bool enabled) {
  if (EHMAura* aura = _aura.Get()) aura->SetEnabled(enabled);
}

void ItemWithAuraIVs::PrepareAuraTemp(const ContextPtr& context) {
  auto temp = context ? std::dynamic_pointer_cast<HMTemp>(context->src) : nullptr;
  auto shown = context ? std::dynamic_pointer_cast<HMAttached>(context->dest) : nullptr;
  MemberPtr target = shown ? shown->Dest()->Value() : nullptr;
  // Effects of another type, or with no unit at their destination, are ignored.
  if (!temp || !target) return;

  auto handles = std::make_shared<Handles>();
  Ref<ItemWithAuraIVs> self(this);
  // Held weakly, so that the callbacks stored in the effect do not keep the unit alive.
  std::weak_ptr<HierarchyMember> reached = target;
  auto play = [self, handles, reached] {
    ItemWithAuraIVs* item = self.Get();
    MemberPtr unit = reached.lock();
    // A filled list means the modifiers are already on; a second play without a pause between must
    // not add them twice.
    if (!item || !unit || !handles->empty()) return;
    // The carrier's level drives the per-level amounts, whoever receives them.
    MemberPtr level = item->HM() ? item->HM() : item->_hm;
    // Uses `_IVs` and not the cached `GetIVs`, so that each unit gets modifier objects of its own.
    for (const std::shared_ptr<DisposableIV>& iv : item->_IVs())
      handles->push_back(iv->Do(unit, level));
    item->_disps.push_back(handles);
  };
  // Taking the modifiers off does not need the item: a unit keeps nothing once the effect goes.
  auto pause = [self, handles] {
    DisposeAll(*handles);
    if (ItemWithAuraIVs* item = self.Get()) item->Forget(handles);
  };
  temp->Disposables().Add(temp->onPlay.Add(play));
  temp->Disposables().Add(temp->onPause.Add(pause));
  // An effect that is already playing would not announce it again, so its modifiers are applied
  // here.
  if (temp->Playing()) play();
}

void ItemWithAuraIVs::Forget(const std::shared_ptr<Handles>& handles) {
  // Compares pointers, not contents, so only this unit's list goes.
  _disps.erase(std::remove(_disps.begin(), _disps.end(), handles), _disps.end());
}

void ItemWithAuraIVs::Destroyed() {
  _onTrigger.Dispose();
  _rangeWatch.Dispose();
  // The lists are emptied in place, so a pause that comes later finds nothing left to dispose.
  for (const std::shared_ptr<Handles>& handles : _disps) DisposeAll(*handles);
  _disps.clear();
}

void ItemWithAuraIVs::Describe(tamsel::Type<ItemWithAuraIVs>& type) { type.Base<Item>(); }

}  // namespace tamsel
