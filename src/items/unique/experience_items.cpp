/*
 * Moves experience between heroes on a timer: one item gives away the carrier's, the other draws
 * in that of heroes nearby. Created puts conditions on the template's finder and lets
 * ExperienceMover link finder, sphere and trigger, with the finder switched off. FirstFrame sizes
 * the sphere, subscribes the handler, hands over the copy's cooldown and then ties the finder's
 * switch to a condition on the carrier. At a firing the trigger's context reaches DoTransfer or
 * DoSteal, which work out the amounts from current values and move them with GainXP.
 */
#include "items/unique/experience_items.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/events/nearby_targets.h"
#include "framework/events/trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/hierarchy/resource_commons.h"
#include "framework/values/comparison_values.h"
#include "framework/values/constant_values.h"
#include "framework/values/logic_values.h"
#include "framework/values/member_pickers.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/combat/calc.h"
#include "game/conditions/game_conditions.h"
#include "game/controller/tamsel_extensions.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/targeting/hero_helper.h"
#include "game/units/hero_monster.h"
#include "items/model/carrier_can_activate.h"
#include "items/unique/timed_items.h"
#include "platform/core/error.h"
#include "platform/core/math.h"
#include "platform/data/type.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

const Name kExperience("experience"), kLevel("level"), kIsHero("isHero");
const Name kNoninteractive("noninteractive");
const Name kAboveHead("anchorAboveHead");

template <class T>
std::shared_ptr<DVMeta<T>> Meta(Name key) {
  auto meta = std::make_shared<DVMeta<T>>();
  meta->key = key;
  return meta;
}

std::shared_ptr<DVResource> Experience() {
  auto resource = std::make_shared<DVResource>();
  resource->key = kExperience;
  return resource;
}

/// Any hero but the carrier: on the finder's context, the candidate is the destination.
DV<bool> AnotherHero() {
  auto test = std::make_shared<DVFunc<bool>>();
  test->funcWithContext = [](const ContextPtr& context) {
    if (!context || !context->dest) return false;
    // The source is the item's own member, so it is first traced up to its hero; compared as it
    // is, it would not equal the carrier and the carrier would pass. A member without the flag
    // counts as no hero.
    return DVMeta<bool>::GetOrDefault(context->dest, kIsHero, false) &&
           context->dest != TamselExtensions::GetHeroMonsterHM(context->src);
  };
  return test;
}

/// The candidate is not out of play: the rules' interaction test without immunities.
DVR<bool> StillInPlay() {
  auto notOut = std::make_shared<DVNotReactive>();
  notOut->value_Propunsafe = Meta<bool>(kNoninteractive);
  return notOut;
}

/// The candidate's experience is not 0.
DVR<bool> HasExperience() {
  auto zero = std::make_shared<DVConstantReactive<float>>();
  auto differs = std::make_shared<DVCompareReactive<float>>();
  differs->lhs_Propunsafe = Experience();
  differs->operator_Unsafe = GenericComparisonOperator::NEQ;
  differs->rhs_Propunsafe = zero;
  return differs;
}

/// The destination's level is below its level cap.
DVR<bool> BelowLevelCap() {
  auto differs = std::make_shared<DVCompareReactive<int>>();
  differs->lhs_Propunsafe = Meta<int>(kLevel);
  // Inequality stands for "below" only while a level does not go past its cap: 7 of 10 passes, 10
  // of 10 does not.
  differs->operator_Unsafe = GenericComparisonOperator::NEQ;
  differs->rhs_Propunsafe = std::make_shared<_DVLevelCap>();
  return differs;
}

DVR<bool> AllOf(std::vector<DVR<bool>> conditions) {
  auto all = std::make_shared<DVAndReactive>();
  all->conditions_Propunsafe = std::move(conditions);
  return all;
}

}  // namespace

void ExperienceMover::Created(Item& item, Event& finder) {
  Object& object = item.GetObject();
  auto* collider = object.GetComponent<SphereCollider>();
  auto* trigger = object.GetComponent<Trigger>();
  if (!collider || !trigger) {
    throw InvalidOperationError(item.Path() +
                                ": an experience item needs a finder, a sphere and a trigger");
  }
  // Off until the carrier's switch says otherwise, from the copy's first frame.
  finder.SetEnabled(false);
  collider->isTrigger = true;
  _finder = Ref<Event>(&finder);
  _collider = collider;
  _trigger = trigger;
  trigger->SetEventNew(Ref<Event>(&finder));
}

// The handler is stored before Enabled, which copies it, and Enabled comes before the cooldown is
// handed over, so a firing that follows at once finds the handler in place.
void ExperienceMover::FirstFrame(Item& item, float range, float seconds,
                                 std::function<void(const ContextPtr&)> handler) {
  _started = true;
  _handler = std::move(handler);
  _own = Extensions::GetHM(&item.GetObject());
  if (_own) {
    // Set before the range lookup below, which is made with these categories.
    _own->categories = std::make_shared<CategorySet>(CategorySet{Name("spell"), Name("item")});
    Share<FloatValue> scale = _own->Ivs().GetReactive(Calc::DistancePct, _own->categories);
    // Copied out first, because the next line moves the share into the bag.
    FloatValue value = scale.obj;
    _watches.Add(std::move(scale).ToDisposable());
    Ref<SphereCollider> collider = _collider;
    // A range of 21 with a factor of 1.2 makes a radius of 25.2, and a later change of the stat
    // sizes the sphere again.
    _watches.Add(Extensions::SubscribeAndDo(*value, [collider, range](const float& factor) {
      if (SphereCollider* sphere = collider.Get()) sphere->radius = range * factor;
    }));
  }
  Enabled();
  std::shared_ptr<ItemInstance> copy = item.instance.lock();
  if (Trigger* trigger = _trigger.Get(); trigger && copy)
    trigger->SetCooldownNew(SelfTimer::GetCooldown(*copy, SelfTimer::Seconds(seconds)));
}

void ExperienceMover::Enabled() {
  Trigger* trigger = _trigger.Get();
  // Before the first frame there is no handler to add, and a live subscription must not be
  // doubled, or one firing would move experience twice.
  if (!_started || !trigger || _onTrigger) return;
  auto handler = _handler;
  _onTrigger = trigger->onTrigger.Add([handler](const ContextPtr& context) { handler(context); });
}

// Only the handler goes. The radius and the finder's switch stay watched until Destroyed, so they
// are current when the item is enabled again.
void ExperienceMover::Disabled() { _onTrigger.Dispose(); }

// Created left the finder off, so an item that does not get here, for want of a carrier, keeps it
// off.
void ExperienceMover::SwitchFinderBy(ReactiveShare<bool> on) {
  std::shared_ptr<const ReadOnlyReactive<bool>> value = on.obj;
  _watches.Add(std::move(on).ToDisposable());
  Ref<Event> finder = _finder;
  _watches.Add(Extensions::SubscribeAndDo(*value, [finder](const bool& enabled) {
    if (Event* event = finder.Get()) event->SetEnabled(enabled);
  }));
}

MemberPtr ExperienceMover::Carrier() const { return _own ? _own->HierarchyParent() : nullptr; }

// The radius after the range stat, so that a draw reaches as far as the finder does; 0 once the
// sphere is gone.
float ExperienceMover::Radius() const {
  const SphereCollider* sphere = _collider.Get();
  return sphere ? sphere->radius : 0;
}

std::string ItemMemoryLink::Description() const {
  return CF::Do("effectDescription_memoryLink", CDSeconds, XPTransferred, Range);
}

void ItemMemoryLink::Created() {
  auto* finder = GetObject().GetComponent<EHMNearbyOrdered>();
  if (!finder) throw InvalidOperationError(Path() + ": the Memory Link needs an ordered finder");
  finder->precondition_Unsafe = AnotherHero();
  // The level test reads the candidate, so a hero at its cap is passed over and a less experienced
  // one can be chosen.
  finder->condition_Propunsafe =
      AllOf({std::make_shared<DVCarrierCanActivate>(), StillInPlay(), BelowLevelCap()});
  finder->order_Propunsafe = Experience();
  finder->gtFirst = true;
  _mover.Created(*this, *finder);
}

void ItemMemoryLink::FirstFrame() {
  // The handler outlives this call, and the reference reads as null once the item is gone.
  Ref<ItemMemoryLink> self(this);
  _mover.FirstFrame(*this, Range, CDSeconds, [self](const ContextPtr& context) {
    if (ItemMemoryLink* item = self.Get()) item->DoTransfer(context);
  });
  // Nothing to pass on while the carrier has no experience.
  if (MemberPtr carrier = _mover.Carrier()) {
    // The condition reads the destination, so the carrier is put there as well; the switch then
    // follows the carrier and not a receiver.
    _mover.SwitchFinderBy(HasExperience()->GetReactive(Context::Make(carrier, carrier)));
  }
}

void ItemMemoryLink::DoTransfer(const ContextPtr& context) {
  MemberPtr own = context ? context->src : nullptr;
  MemberPtr carrier = own ? own->HierarchyParent() : nullptr;
  MemberPtr receiver = context ? context->dest : nullptr;
  if (!carrier || !receiver) return;
  // The carrier's experience is read again at the firing: with 4 it passes on 4, with 50 it passes
  // on 10.
  float amount = std::min(DVResource::GetOrDefault(carrier, kExperience), XPTransferred);
  if (amount <= 0) return;
  // Both calls use one amount with opposite signs and the same flag, so the receiver is credited
  // with what the carrier is charged.
  ResourceCommons::GainXP(Context::Make(own, carrier), -amount, true);
  ResourceCommons::GainXP(context, amount, true);

  // The experience has moved by now, so a missing collider or prefab costs only the effects.
  Collider* from = HeroMonster::GetRandomCollider(carrier);
  if (!from) return;
  if (!_particlePrefab.Empty()) Instantiate(_particlePrefab.Get(), &from->GetObject());
  if (!_projectilePrefab.Empty()) {
    HMProjectile::Create(_projectilePrefab.Get(), Context::Make(own, receiver),
                         from->GetObject().transform, HeroMonster::GetRandomColliderFunc(receiver),
                         nullptr, nullptr);
  }
}

void ItemMemoryLink::Describe(tamsel::Type<ItemMemoryLink>& type) {
  type.Base<Item>()
      .Field("_particlePrefab", &ItemMemoryLink::_particlePrefab)
      .Field("_projectilePrefab", &ItemMemoryLink::_projectilePrefab);
}

std::string ItemThoughtExtractor::Description() const {
  return CF::Do("effectDescription_thoughtExtractor", CDSeconds, XPStolen, Range);
}

void ItemThoughtExtractor::Created() {
  auto* finder = GetObject().GetComponent<EHMNearestPersistent>();
  if (!finder) throw InvalidOperationError(Path() + ": the Thought Extractor needs a finder");
  finder->precondition_Unsafe = AnotherHero();
  // The finder's pick serves to set off the trigger; DoSteal then searches the range again and may
  // draw on several heroes, not just the one picked.
  finder->condition_Propunsafe =
      AllOf({std::make_shared<DVCarrierCanActivate>(), StillInPlay(), HasExperience()});
  _mover.Created(*this, *finder);
}

void ItemThoughtExtractor::FirstFrame() {
  Ref<ItemThoughtExtractor> self(this);
  _mover.FirstFrame(*this, Range, CDSeconds, [self](const ContextPtr& context) {
    if (ItemThoughtExtractor* item = self.Get()) item->DoSteal(context);
  });
  // A carrier at its level cap has no use for more.
  if (MemberPtr carrier = _mover.Carrier()) {
    _mover.SwitchFinderBy(BelowLevelCap()->GetReactive(Context::Make(carrier, carrier)));
  }
}

void ItemThoughtExtractor::DoSteal(const ContextPtr& context) {
  MemberPtr own = context ? context->src : nullptr;
  MemberPtr carrier = own ? own->HierarchyParent() : nullptr;
  if (!carrier) return;

  struct Giver {
    MemberPtr hero;
    float experience;
  };
  std::vector<Giver> givers;
  for (const MemberPtr& hero :
       DVHMsNearest::Do(GetObject().transform.Position(), _mover.Radius(),
                        static_cast<int>(TamselGameController::HeroMonsterSelectionMask()), context,
                        HeroHelper::ConditionStandard(HeroMonster::Type::Hero, nullptr))) {
    if (hero == carrier) continue;
    float experience = DVResource::GetOrDefault(hero, kExperience);
    if (!Approximately(experience, 0.0f)) givers.push_back({hero, experience});
  }
  // Rising order lets one pass settle the shares: once a hero can pay an even share, so can those
  // after it. Heroes with equal experience keep the order of the search.
  std::stable_sort(givers.begin(), givers.end(),
                   [](const Giver& a, const Giver& b) { return a.experience < b.experience; });

  // Fill evenly: a hero with less than an even share gives all it has, and the rest share out
  // what is left of the draw among the others.
  float taken = 0;
  std::vector<std::pair<MemberPtr, float>> losses;
  // Givers with 3, 8 and 30 for a draw of 20: 20 / 3 is more than 3, so the first gives 3; 17 / 2
  // is more than 8, so the second gives 8; the last pays the 9 left. With 2, 5 and 6 no one can
  // pay an even share, so they give all they have and the draw is 13.
  for (size_t first = 0; first < givers.size(); ++first) {
    float share = (XPStolen - taken) / static_cast<float>(givers.size() - first);
    if (givers[first].experience >= share) {
      for (size_t i = first; i < givers.size(); ++i) losses.emplace_back(givers[i].hero, share);
      // Set outright, since adding up shares such as 20 / 3 could miss the total by a rounding
      // error.
      taken = XPStolen;
      break;
    }
    losses.emplace_back(givers[first].hero, givers[first].experience);
    taken += givers[first].experience;
  }
  if (taken <= 0) return;
  // The losses are all worked out before the first is charged, so no charge changes the shares.
  for (const auto& [hero, loss] : losses)
    ResourceCommons::GainXP(Context::Make(own, hero), -loss, true);
  ResourceCommons::GainXP(Context::Make(own, carrier), taken, true);

  Ref<Object> anchor = DVMeta<Ref<Object>>::GetOrDefault(carrier, kAboveHead, false);
  if (!anchor || _particlePrefab.Empty()) return;
  Object& motes = Instantiate(_particlePrefab.Get(), anchor.Get());
  // Rounded up, so a draw of 12.3 emits 13 and a fraction of a point still shows.
  if (auto* particles = motes.GetComponent<ParticleSystem>())
    particles->Emit(static_cast<int>(std::ceil(taken)));
}

void ItemThoughtExtractor::Describe(tamsel::Type<ItemThoughtExtractor>& type) {
  type.Base<Item>().Field("_particlePrefab", &ItemThoughtExtractor::_particlePrefab);
}

}  // namespace tamsel
