/*
 * Runs an item's action whenever its trigger fires, paced by a cooldown stored on the owned copy.
 * Created links the template's self event to the trigger; FirstFrame keeps the handler, builds a
 * context from the item's member to its parent and hands over the cooldown; Enabled and Disabled
 * add and drop the handler. The items at the end supply the cooldown, in seconds or in waves, and
 * the action itself.
 */
#include "items/unique/timed_items.h"

#include "framework/events/member_targets.h"
#include "framework/events/trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/resource_commons.h"
#include "game/waves/d_waves.h"
#include "items/economy/item_controller.h"
#include "items/model/carrier_can_activate.h"
#include "items/model/item_instance.h"
#include "platform/core/error.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

const Name kCooldown("cooldown");

}  // namespace

SelfTimer::MakeCooldown SelfTimer::Seconds(float seconds) {
  // The timer is built inside the returned maker, so none is made for a copy that already has one.
  return [seconds] {
    auto timer = std::make_shared<DTime>();
    timer->seconds = seconds;
    timer->ivType = Duration::IVType::Cooldown;
    return DurationPtr(timer);
  };
}

DurationPtr SelfTimer::GetCooldown(ItemInstance& copy, const MakeCooldown& make) {
  // Once a copy has a cooldown, the maker is not run again, so a new length does not reach that
  // copy. ExperienceMover keeps its cooldown under the same key.
  return copy.GetData(kCooldown, [&make] { return Any(make()); }).As<DurationPtr>();
}

void SelfTimer::Created(Item& item) {
  Object& object = item.GetObject();
  auto* event = object.GetComponent<EHMSelf>();
  auto* trigger = object.GetComponent<Trigger>();
  if (!event || !trigger) {
    throw InvalidOperationError(item.Path() + ": a timed item needs a self event and a trigger");
  }
  // Set before the event's own creation reads it: the template lists the item first.
  event->condition_Propunsafe = std::make_shared<DVCarrierCanActivate>();
  _event = event;
  _trigger = trigger;
  trigger->SetEventNew(Ref<Event>(event));
}

void SelfTimer::FirstFrame(Item& item, Handler handler, const MakeCooldown& make) {
  _started = true;
  _handler = std::move(handler);
  MemberPtr own = Extensions::GetHM(&item.GetObject());
  // Without a member the context stays null, and the gold and experience items then do nothing at
  // a firing.
  if (own) {
    own->categories = std::make_shared<CategorySet>(CategorySet{Name("spell"), Name("item")});
    _ctx = Context::Make(own, own->HierarchyParent());
  }
  // The handler has to be in place before the trigger gets its cooldown, which may already have
  // run out.
  Enabled();
  std::shared_ptr<ItemInstance> copy = item.instance.lock();
  if (Trigger* trigger = _trigger.Get(); trigger && copy)
    trigger->SetCooldownNew(GetCooldown(*copy, make));
}

void SelfTimer::Enabled() {
  Trigger* trigger = _trigger.Get();
  // A call before the first frame would subscribe an empty handler, and a second one while
  // subscribed would make the item act twice at a firing.
  if (!_started || !trigger || _onTrigger) return;
  Handler handler = _handler;
  _onTrigger = trigger->onTrigger.Add([handler](const ContextPtr& context) { handler(context); });
}

void SelfTimer::Disabled() { _onTrigger.Dispose(); }

std::string ItemMiningPick::Description() const {
  return CF::Do("effectDescription_miningPick", CooldownSeconds, GoldMined);
}
void ItemMiningPick::Act(const ContextPtr&) {
  // Uses the timer's context and not the trigger's, whose destination is the item's own member and
  // not the carrier's.
  if (_timer.Ctx()) ResourceCommons::GainGold(_timer.Ctx(), GoldMined);
}
void ItemMiningPick::Describe(tamsel::Type<ItemMiningPick>& type) { type.Base<Item>(); }

std::string ItemSagesHandbook::Description() const {
  return CF::Do("effectDescription_sagesHandbook", CDSeconds, XPGained);
}
void ItemSagesHandbook::Act(const ContextPtr&) {
  if (_timer.Ctx()) ResourceCommons::GainXP(_timer.Ctx(), XPGained, false);
}
void ItemSagesHandbook::Describe(tamsel::Type<ItemSagesHandbook>& type) { type.Base<Item>(); }

std::string ItemRabbitsFoot::Description() const {
  return CF::Do("effectDescription_rabbitsFoot", CooldownWaves);
}
SelfTimer::MakeCooldown ItemRabbitsFoot::Cooldown() {
  return [] {
    auto waves = std::make_shared<DWaves>();
    waves->numWaves = CooldownWaves;
    waves->ivType = Duration::IVType::Cooldown;
    return DurationPtr(waves);
  };
}
// The trigger's context is the item's own member twice: the new item's quality is what the item
// sees, its carrier's modifiers included.
void ItemRabbitsFoot::Act(const ContextPtr& context) {
  ItemController::CreateItemFromHero(context);
}
void ItemRabbitsFoot::Describe(tamsel::Type<ItemRabbitsFoot>& type) { type.Base<Item>(); }

}  // namespace tamsel
