/*
 * Carries out the walk, the leak and the death of the monster that the context is aimed at, and
 * does nothing when that member is no monster. The walk is a temporary effect that follows the
 * member's destination meta and carries the monster's own label, by which death later ends it.
 * Leak and death both close the member to interaction and report to the wave; a leak then removes
 * the base at once, while a death leaves a corpse for SinkTime. Other code runs in between, so
 * references are tested again after such calls.
 */
#include "game/monsters/monster_outcomes.h"

#include <algorithm>

#include "framework/hierarchy/hm_temp.h"
#include "framework/hierarchy/resource_commons.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/member_outcomes.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/layers.h"
#include "game/controller/tamsel_extensions.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/patron/patron.h"
#include "game/required.h"
#include "game/units/hero_base.h"
#include "game/waves/wave.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/physics/agent.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kNoninteractive("noninteractive");
const Name kResurrectChance("resurrectChance");
const Name kDestination("waypointDestination");
const Name kMovement("movement");
const Name kTemp("temp");
const Name kGuid("guid");
const Name kDie("die");

/// The path that every temporary effect on the monster is labelled with, so death can end them.
LabelPath TempLabel(const MemberPtr& monster) {
  // The guid keeps the label to this one monster. The walk and the death must build the same path,
  // or death would not find the effect, so both call this.
  MaybeText guid = DVMeta<MaybeText>::GetOrDefault(monster, kGuid, false);
  return {Name(guid.value_or("")), kTemp};
}

void WalkTo(const Ref<Agent>& agent, const Any& destination) {
  Agent* walker = agent.Get();
  // The effect can outlast the agent, which death destroys, so a missing or disabled agent is
  // passed over.
  if (!walker || !walker->IsActiveAndEnabled()) return;
  // A value that is not a position, the empty one included, means stop where you are.
  if (destination.Is<Vec3>()) {
    walker->SetDestination(destination.As<Vec3>());
  } else {
    walker->ResetPath();
  }
}

}  // namespace

void _OMonsterNavigateToEnd::DoOutcome(const ContextPtr& context) {
  Monster* monster = Monster::Of(context ? context->dest : nullptr);
  if (!monster) return;
  const MemberPtr member = monster->HM();
  const Ref<Agent> agent(monster->NavigationAgent());
  // Shared by the two actions below: play puts the running subscription here and pause ends it.
  auto watch = std::make_shared<Disposable>();

  auto play = std::make_shared<OAction>();
  std::weak_ptr<HierarchyMember> weak = member;
  play->call = [weak, agent, watch](const ContextPtr&) {
    MemberPtr hm = weak.lock();
    if (!hm) return;
    ReactiveShare<Any> destination = DVMeta<Any>::GetOrDefaultReactive(hm, kDestination);
    Disposable follow = Extensions::SubscribeAndDo(
        *destination.obj, [agent](const Any& value) { WalkTo(agent, value); });
    // The subscription and the share it reads from go into one bag, so that a single Dispose from
    // pause releases both.
    DisposableBag both;
    both.Add(std::move(follow));
    both.Add(std::move(destination).ToDisposable());
    *watch =
        Disposable([held = std::make_shared<DisposableBag>(std::move(both))] { held->Dispose(); });
  };
  auto pause = std::make_shared<OAction>();
  pause->call = [agent, watch](const ContextPtr&) {
    // The subscription ends before the path is cleared; otherwise a new destination arriving later
    // would set the paused monster walking again.
    watch->Dispose();
    WalkTo(agent, Any());
  };
  auto outcomes = std::make_shared<HMTempOutcomes>();
  outcomes->play = play;
  outcomes->pause = pause;

  HMTemp::Options options;
  options.key = kMovement;
  options.labels = {TempLabel(member)};
  options.overrideCurrent = true;
  HMTemp::Create(context, outcomes, std::move(options));
}

void _OMonsterReachDestination::DoOutcome(const ContextPtr& context) {
  Monster* monster = Monster::Of(context ? context->dest : nullptr);
  if (!monster) return;
  const MemberPtr member = monster->HM();
  if (monster->patronLifeConsumed > Epsilon) {
    const float lowest = DVMeta<float>::GetOrDefault(member, Monster::MinLifePercentage, false);
    // The cost never falls below half: a monster worth 10 life costs 8 if its lowest share was
    // 0.8, and 5 if it was 0.2.
    const float amount = monster->patronLifeConsumed * std::max(lowest, 0.5f);
    OChangeResource::Do(Context::Make(member, Patron::HM(), context), Patron::Life, -amount);
  }
  SoundController::Play("leak");
  // A leak that ends the run leaves the monster standing, as everything else stands.
  if (TamselGameController::IsGameOver) return;
  OSetMeta::Do(member, kNoninteractive, Any(true));
  Ref<Object> base(monster->GetObject().Parent());
  // The wave is handed the monster itself, so it is told before the base, and the monster with it,
  // is destroyed.
  if (monster->wave) monster->wave->RegisterDeath(*monster);
  if (base) base->Destroy();
}

void _OMonsterDie::DoOutcome(const ContextPtr& context) {
  Monster* found = Monster::Of(context ? context->dest : nullptr);
  if (!found) return;
  // Rewards, item rolls and callbacks below run code from elsewhere that may remove the monster;
  // the reference lets each later step test for that.
  Ref<Monster> monster(found);
  const MemberPtr member = found->HM();

  const float chance = DVMeta<float>::GetOrDefault(member, kResurrectChance, false);
  // A chance of 0 is ruled out before the roll, as a roll of exactly 0 would otherwise pass. At
  // 0.3, rolls up to and including 0.3 bring the monster back.
  if (chance > Epsilon && Random::Value() <= chance) {
    Share<FloatValue> life = member->Resources().Get(HeroMonster::Life);
    life.obj->SetAndForce(
        DVMeta<float>::GetOrDefault(member, OChangeResource::MaxKey(HeroMonster::Life), false));
    game_required::PlayParticles(member, Name("holyBless"));
    // The changed chance counts at the next death. Returning here means that this one pays
    // nothing, drops nothing and is not reported to the wave.
    OSetMeta::Do(member, kResurrectChance, Any(chance + ResurrectChanceChange));
    return;
  }

  // A death with no hero behind it (a trap, a burn that outlived its hero) rewards nobody.
  const MemberPtr hero = TamselExtensions::GetHeroHM(context->src);
  if (hero && found->experienceGranted > Epsilon)
    ResourceCommons::GainXP(Context::Make(member, hero, context), found->experienceGranted);
  if (hero && found->goldGranted > Epsilon)
    ResourceCommons::GainGold(Context::Make(member, context->src, context), found->goldGranted);
  SoundController::Play("coinsSmall");
  game_required::RollMonsterItems(context);
  // From here on the monster is reached through the reference and no longer through the raw
  // pointer.
  if (!monster) return;

  // Monster::Frame starts sinking the model as soon as this is set.
  monster->dead = true;
  OSetMeta::Do(member, kNoninteractive, Any(true));
  // Ends the effects under the monster's label, the walk among them, before its agent is destroyed
  // below.
  ODestroyRecursive::Do(TempLabel(member));
  Ref<Object> base(monster->GetObject().Parent());
  if (base) {
    base->SetLayer(GameLayers::Corpse);
    if (Agent* agent = base->GetComponent<Agent>()) agent->Destroy();
  }
  if (Animator* animator = monster->GetAnimator()) animator->SetTrigger(kDie);
  if (monster->wave) monster->wave->RegisterDeath(*monster);
  // Tested again because the wave has just been told, and once more below because the listeners
  // have run.
  if (monster) monster->onDie.Invoke(context);
  if (hero && monster)
    if (HeroBase* heroBase = hero->GameObject().GetComponent<HeroBase>())
      heroBase->Killed(context, monster.Get());
  SoundController::Play("die");
  if (base) {
    // The delayed call is detached, so nothing here can cancel it. It holds a reference and not a
    // pointer, so a corpse already removed by then is left alone.
    Scheduler::Get()
        .Delay(SinkTime,
               [base] {
                 if (Object* corpse = base.Get()) corpse->Destroy();
               })
        .Detach();
  }
}

}  // namespace tamsel
