/*
 * Runs a hero with two abilities: a hammer blow that damages the monsters around it, and a forge
 * that puts a damage buff on a physical hero. CreationSetUp wires the targeting, both abilities
 * and the stats that follow the level. The forge target is one reactive value merged from a
 * specific pick and a random one, and is worked out again when either changes or the pick is
 * destroyed. Attack waits for its point in the animation before it strikes, while Forge creates
 * its buffs at once. Deferred callbacks hold a Ref to the smith and test it before use.
 */
#include "heroes/blacksmith/blacksmith.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/combat/attack.h"
#include "game/combat/calc.h"
#include "heroes/common/hero_attack.h"
#include "heroes/required.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/transform.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kDamageBonus("damageBonus");
const Name kDamageBonusCategory("damageBonusCategory"), kPhysical("physical");
const Name kForgeRandomTarget("forgeRandomTarget"), kForgeSpecificTarget("forgeSpecificTarget");
const Name kForgeTarget("forgeTarget");

/// Made from the first blacksmith of the process: every blacksmith has the same categories.
struct ForgePieces {
  /// A hero.
  HeroHelper::Precondition precondition;
  /// "buff" with the blacksmith's own categories: what a forge buff is, and what it is immune to.
  CategorySetPtr buffCategories;
};
// The argument counts on the first call only, and that smith's HM and its categories must already
// exist, since both are dereferenced.
const ForgePieces& Forging(const Blacksmith& smith) {
  static const ForgePieces pieces{
      HeroHelper::PreconditionStandard(HeroMonster::Type::Hero),
      hero_attack::KindWithCategories(Name("buff"), *smith.HM()->categories)};
  return pieces;
}

Vec3 Times(const Vec3& a, const Vec3& b) { return Vec3(a.x * b.x, a.y * b.y, a.z * b.z); }

}  // namespace

const BlacksmithTier1& Blacksmith::BlacksmithData() const {
  return hero_attack::TierOf<BlacksmithTier1>(*this, data, "Blacksmith");
}

// A member that is not physical gets a constant false instead of a null share, so the caller has a
// value to read either way. The categories are tested once, at the call; after that only the share
// from _forgeCondition can change.
ReactiveShare<bool> Blacksmith::ForgeConditionReactive(const MemberPtr& member) const {
  // Every physical hero, the blacksmith itself among them: only the target picker refuses it.
  if (member && member->categories && member->categories->Contains(kPhysical)) {
    return _forgeCondition(member);
  }
  return ReactiveShare<bool>(std::make_shared<ReactiveValue<bool>>(false));
}

void Blacksmith::CreationSetUp() {
  Hero::CreationSetUp();
  const BlacksmithTier1& tier = BlacksmithData();
  // These are dereferenced below, so a missing one stops the set-up here. The particle and
  // hammerPoint are not demanded, because Strike can do without them.
  if (!engager || !attackTargeter || !forgeTargeter || !abilityAttack || !abilityForge) {
    throw InvalidOperationError(Path() +
                                ": a blacksmith needs its engager, targeters and both abilities");
  }
  // Strike takes its radius from the world scale of this object.
  _attackTransform = Ref<Object>(&attackTargeter->GetObject());

  const ForgePieces& forging = Forging(*this);
  _forgeCondition =
      HeroHelper::ConditionStandardReactive(forging.buffCategories, hm, forging.buffCategories);
  Ref<Blacksmith> self(this);
  HeroHelper::Condition forgeCondition = [self](const MemberPtr& member) {
    if (!self) return ReactiveShare<bool>(std::make_shared<ReactiveValue<bool>>(false));
    return self->ForgeConditionReactive(member);
  };
  hero_attack::PrepareMonsterTargeting(*this, hero_attack::TestsOf(*this), engager.Get(),
                                       *attackTargeter, tier.AttackRange());

  _forgeRandomTarget = HeroHelper::PrepareStandardTargeter(
      *this, forging.precondition, forgeCondition, *forgeTargeter, tier.ForgeRange(),
      kForgeRandomTarget, Calc::DistancePct, HeroMonster::Type::Hero);
  ReactiveShare<MemberPtr> specific =
      DVMeta<MemberPtr>::GetOrDefaultReactive(hm, kForgeSpecificTarget);
  // Copied out first, because the next line moves the share away into the watches.
  _forgeSpecificTarget = specific.obj;
  Watches().Add(std::move(specific).ToDisposable());
  // Must exist before UpdateForgeTarget can run, which writes to it without a null check.
  // TargetHero is set from the same value, so it shows each new target.
  _forgeTarget = std::make_shared<ReactiveValue<MemberPtr>>();
  TargetHero = _forgeTarget;
  Watches().Add(_forgeRandomTarget->SubscribeChanges([self](const MemberPtr&) {
    if (self) self->UpdateForgeTarget();
  }));
  Watches().Add(_forgeSpecificTarget->SubscribeChanges([self](const MemberPtr&) {
    if (self) self->UpdateForgeTarget();
  }));
  // Sets the first target directly, without counting on a subscription to report a value that was
  // already there.
  UpdateForgeTarget();

  MemberPtr attack = hero_attack::PrepareAbility(*this, *abilityAttack, tier.AttackCooldown(),
                                                 &Blacksmith::Attack);
  MemberPtr forge =
      hero_attack::PrepareAbility(*this, *abilityForge, tier.ForgeCooldown(), &Blacksmith::Forge);
  // Each stat is its base plus the growth times the level, stored on the ability under the key
  // that the live values below read. The tier is looked up again inside the callback, not captured
  // from the set-up.
  hero_attack::OnLevel(*this, [attack, forge](Blacksmith& self, float l) {
    const BlacksmithTier1& data = self.BlacksmithData();
    OSetMeta::Do(attack, hero_attack::DamageKey,
                 Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
    OSetMeta::Do(forge, kDamageBonus,
                 Any(data.ForgeDamageBonusBase() + data.ForgeDamageBonusPerLevel() * l));
  });
  Damage = hero_attack::Live(*this, attack, hero_attack::DamageKey);
  ForgeBonusDamage = hero_attack::Live(*this, forge, kDamageBonus);
}

// A specific pick that is still alive wins; otherwise the random target is used, which may be
// null. The result goes both to _forgeTarget and to the hero's "forgeTarget" meta, so the two must
// be written together.
void Blacksmith::UpdateForgeTarget() {
  MemberPtr picked = _forgeSpecificTarget ? _forgeSpecificTarget->Value() : nullptr;
  // A pick is marked destroyed before its end is announced, so the watch below finds it gone.
  if (picked && picked->Destroyed()) picked = nullptr;
  // Watch the pick's end, so that a sold pick gives the forge back to the random target.
  _specificWatch = Disposable();
  // Without a living pick the watch stays empty, and a pick that was replaced no longer causes an
  // update when it ends.
  if (picked) {
    Ref<Blacksmith> self(this);
    _specificWatch = picked->OnDestroying.Add([self] {
      if (self) self->UpdateForgeTarget();
    });
  }
  MemberPtr target = picked ? picked : (_forgeRandomTarget ? _forgeRandomTarget->Value() : nullptr);
  _forgeTarget->Set(target);
  OSetMeta::Do(hm, kForgeTarget, Any(target));
}

// The wait comes before Repeat, so the whole attack waits once, for the AttackPoint share of the
// cycle, and the repeats do not each add a delay.
void Blacksmith::Attack(const ContextPtr& context) {
  float cycle = hero_attack::StartAttackAnimation(*this);
  Ref<Blacksmith> self(this);
  // The timer ends with the blacksmith: it checks that it is still there.
  Scheduler::Get()
      .Delay(cycle * AttackPoint,
             [self, context] {
               if (!self) return;
               Repeat::Do(context, [self, context](int) {
                 if (self) self->Strike(context);
               });
             })
      .Detach();
}

void Blacksmith::Strike(const ContextPtr& context) {
  // Either one missing skips only the visual; the damage and the sound still follow.
  if (!particle.Empty() && hammerPoint) {
    Object& impact =
        Instantiate(particle.Get(), hammerPoint->transform.Position(), Quat(1, 0, 0, 0));
    // Multiplied axis by axis with the smith's world scale, so the effect grows with the hero: 0.5
    // on an axis where the hero's scale is 2 gives 1.
    impact.transform.SetLocalScale(Times(anvilParticleScale, GetObject().transform.LossyScale()));
  }
  // Gathered anew for each strike, so what counts is where monsters stand at the blow, not when
  // the attack began. Without a source or a targeter object the list stays empty and no damage is
  // dealt.
  std::vector<MemberPtr> targets;
  if (context && context->src && _attackTransform) {
    targets = hero_attack::MonstersWithin(context->src->GameObject().transform.Position(),
                                          _attackTransform->transform.LossyScale().x, context,
                                          hero_attack::TestsOf(*this).attackCondition);
  }
  // The damage is read at the blow too, so a level gained during the wait counts. The sound below
  // plays even when nothing was hit.
  if (!targets.empty()) {
    ::tamsel::Attack::DoAOE(context, targets, Damage->Value(), false, Name("firePuff"));
  }
  SoundController::Play("hammer");
}

// Puts one buff per repeat on the context's destination. The targeter is refreshed even when there
// is no destination, and the call then ends without a buff.
void Blacksmith::Forge(const ContextPtr& context) {
  // The trigger chose the hero to buff; the draw made now is for the next forge.
  if (forgeTargeter) forgeTargeter->RefreshContext();
  if (!context || !context->dest) return;
  // Built once, since every repeat has the same destination.
  std::vector<LabelPath> labels = hero_attack::TempLabels(context->dest, Name("buff"));
  Ref<Blacksmith> self(this);
  Repeat::Do(context, [self, context, labels](int) {
    if (!self) return;
    // A new DTime for each repeat, so that the buffs do not share one timer object.
    auto duration = std::make_shared<DTime>();
    duration->seconds = self->BlacksmithData().ForgeDuration();
    duration->ivType = Duration::IVType::Temp;
    HMTemp::Options options;
    options.duration = duration;
    options.labels = labels;
    options.overrideCurrent = false;
    options.categories = Forging(*self).buffCategories;
    // The same test the targeter uses, applied to the buff's holder. The wrapper answers a
    // constant false once the smith is gone, instead of calling into a dead object.
    options.conditionFunc = [self](const MemberPtr& member) {
      if (!self) return ReactiveShare<bool>(std::make_shared<ReactiveValue<bool>>(false));
      return self->ForgeConditionReactive(member);
    };
    HMTemp::CreateGameObject(
        context, self->forgeBuff.Get(), options, false,
        [self](const std::shared_ptr<HMTemp>&, const MemberPtr& buff, Object& object) {
          if (!self) return;
          if (buff) {
            // Copies the bonus as a plain number, so a later change of the smith's live value does
            // not alter what is stored here.
            OSetMeta::Do(buff, kDamageBonus, Any(self->ForgeBonusDamage->Value()));
            OSetMeta::Do(buff, kDamageBonusCategory, Any(std::string("physical")));
          }
          // Outside the test above, so the object gets its particles even when there is no buff
          // member.
          heroes_required::PrepareBuffParticles(object, self->particle, self->buffParticleScale);
        });
  });
}

// The strings are the registered names, separate from the C++ ones: renaming a member alone leaves
// its string as it was.
void Blacksmith::Describe(tamsel::Type<Blacksmith>& type) {
  type.Base<Hero>();
  type.Field("data", &Blacksmith::data)
      .Field("attackTargeter", &Blacksmith::attackTargeter)
      .Field("engager", &Blacksmith::engager)
      .Field("forgeTargeter", &Blacksmith::forgeTargeter)
      .Field("abilityAttack", &Blacksmith::abilityAttack)
      .Field("abilityForge", &Blacksmith::abilityForge)
      .Field("hammerPoint", &Blacksmith::hammerPoint)
      .Field("particle", &Blacksmith::particle)
      .Field("anvilParticleScale", &Blacksmith::anvilParticleScale)
      .Field("buffParticleScale", &Blacksmith::buffParticleScale)
      .Field("forgeBuff", &Blacksmith::forgeBuff)
      .Method("Attack", &Blacksmith::Attack)
      .Method("Forge", &Blacksmith::Forge);
}

}  // namespace tamsel
