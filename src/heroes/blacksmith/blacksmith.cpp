#include "heroes/blacksmith/blacksmith.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/extensions.h"
#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/hierarchy/repeat.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/member_pickers.h"
#include "framework/values/meta_reader.h"
#include "game/combat/attack.h"
#include "game/controller/layers.h"
#include "game/controller/tamsel_game_controller.h"
#include "heroes/common/hero_ability.h"
#include "heroes/required.h"
#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/transform.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kLevel("level"), kDamage("damage"), kDamageBonus("damageBonus");
const Name kDamageBonusCategory("damageBonusCategory"), kPhysical("physical");
const Name kCooldown("cooldown"), kAction("action"), kGuid("guid"), kTarget("target");
const Name kForgeRandomTarget("forgeRandomTarget"), kForgeSpecificTarget("forgeSpecificTarget");
const Name kForgeTarget("forgeTarget");
const Name kDistance("distance%"), kAttackSpeed("attackSpeed"), kAttackTrigger("attack");

/// Built by the first blacksmith of the process from its member; every blacksmith has the same
/// categories, so every blacksmith can use them.
struct SharedPieces {
  HeroHelper::Precondition precondition;
  HeroHelper::Precondition attackCondition;
  HeroHelper::Precondition forgePrecondition;
  /// "buff" with the blacksmith's own categories: what a forge buff is, and what it is immune to.
  CategorySetPtr forgeBuffCategories;
};
SharedPieces& Pieces() {
  static SharedPieces pieces;
  return pieces;
}

std::string GuidOf(const MemberPtr& hm) {
  MaybeText guid = DVMeta<MaybeText>::GetOrDefault(hm, kGuid, false);
  return guid ? *guid : std::string();
}

Vec3 Times(const Vec3& a, const Vec3& b) { return Vec3(a.x * b.x, a.y * b.y, a.z * b.z); }

}  // namespace

const BlacksmithTier1& Blacksmith::BlacksmithData() const {
  const auto* tier = dynamic_cast<const BlacksmithTier1*>(&data.Get());
  if (!tier) {
    throw InvalidOperationError(Path() + ": hero \"" + data.Str() + "\" is no Blacksmith tier");
  }
  return *tier;
}

ReactiveShare<bool> Blacksmith::ForgeConditionReactive(const MemberPtr& member) const {
  // Never the blacksmith itself: a member whose meta held itself would never be freed.
  if (member && member != hm && member->categories && member->categories->Contains(kPhysical)) {
    return _forgeCondition(member);
  }
  return ReactiveShare<bool>(std::make_shared<ReactiveValue<bool>>(false));
}

void Blacksmith::CreationSetUp() {
  Hero::CreationSetUp();
  const BlacksmithTier1& tier = BlacksmithData();
  if (!engager || !attackTargeter || !forgeTargeter || !abilityAttack || !abilityForge) {
    throw InvalidOperationError(Path() +
                                ": a blacksmith needs its engager, targeters and both abilities");
  }
  _attackTransform = Ref<Object>(&attackTargeter->GetObject());

  SharedPieces& shared = Pieces();
  if (!shared.precondition) {
    shared.precondition = HeroHelper::PreconditionStandard(HeroMonster::Type::Monster);
    shared.attackCondition =
        HeroHelper::ConditionStandard(HeroMonster::Type::Monster, hm->categories);
    shared.forgePrecondition = HeroHelper::PreconditionStandard(HeroMonster::Type::Hero);
    shared.forgeBuffCategories = std::make_shared<CategorySet>(CategorySet{Name("buff")});
    for (Name category : *hm->categories) shared.forgeBuffCategories->Add(category);
  }
  _attackConditionReactive =
      HeroHelper::ConditionStandardReactive(hm->categories, hm, hm->categories);
  HeroHelper::Condition forBuff = HeroHelper::ConditionStandardReactive(
      shared.forgeBuffCategories, hm, shared.forgeBuffCategories);
  _forgeCondition = std::move(forBuff);
  Ref<Blacksmith> self(this);
  HeroHelper::Condition forgeCondition = [self](const MemberPtr& member) {
    if (!self) return ReactiveShare<bool>(std::make_shared<ReactiveValue<bool>>(false));
    return self->ForgeConditionReactive(member);
  };

  HeroHelper::MaintainAnimatorAttackSpeed(*this);
  HeroHelper::PrepareStandardEngager(*this, shared.precondition, _attackConditionReactive, *engager,
                                     tier.AttackRange(), kDistance, HeroMonster::Type::Monster);
  TargetMonster = HeroHelper::PrepareStandardTargeter(
      *this, shared.precondition, _attackConditionReactive, *attackTargeter, tier.AttackRange(),
      kTarget, kDistance, HeroMonster::Type::Monster);

  _forgeRandomTarget = HeroHelper::PrepareStandardTargeter(
      *this, shared.forgePrecondition, forgeCondition, *forgeTargeter, tier.ForgeRange(),
      kForgeRandomTarget, kDistance, HeroMonster::Type::Hero);
  ReactiveShare<MemberPtr> specific =
      DVMeta<MemberPtr>::GetOrDefaultReactive(hm, kForgeSpecificTarget);
  _forgeSpecificTarget = specific.obj;
  Watches().Add(std::move(specific).ToDisposable());
  _forgeTarget = std::make_shared<ReactiveValue<MemberPtr>>();
  TargetHero = _forgeTarget;
  Watches().Add(_forgeRandomTarget->SubscribeChanges([self](const MemberPtr&) {
    if (self) self->UpdateForgeTarget();
  }));
  Watches().Add(_forgeSpecificTarget->SubscribeChanges([self](const MemberPtr&) {
    if (self) self->UpdateForgeTarget();
  }));
  UpdateForgeTarget();

  MemberPtr attack = hero_ability::Prepare(*this, *abilityAttack);
  MemberPtr forge = hero_ability::Prepare(*this, *abilityForge);
  OSetMeta::Do(attack, kCooldown, Any(tier.AttackCooldown()));
  OSetMeta::Do(attack, kAction,
               Any(std::function<void(const ContextPtr&)>([self](const ContextPtr& context) {
                 if (self) self->Attack(context);
               })));
  OSetMeta::Do(forge, kCooldown, Any(tier.ForgeCooldown()));
  OSetMeta::Do(forge, kAction,
               Any(std::function<void(const ContextPtr&)>([self](const ContextPtr& context) {
                 if (self) self->Forge(context);
               })));

  ReactiveShare<int> level = DVMeta<int>::GetOrDefaultReactive(hm, kLevel);
  Watches().Add(Extensions::SubscribeAndDo(*level.obj, [self, attack, forge](int value) {
    if (!self) return;
    const BlacksmithTier1& data = self->BlacksmithData();
    float l = static_cast<float>(value);
    OSetMeta::Do(attack, kDamage, Any(data.AttackDamageBase() + data.AttackDamagePerLevel() * l));
    OSetMeta::Do(forge, kDamageBonus,
                 Any(data.ForgeDamageBonusBase() + data.ForgeDamageBonusPerLevel() * l));
  }));
  Watches().Add(std::move(level).ToDisposable());

  ReactiveShare<float> damage = DVMeta<float>::GetOrDefaultReactive(attack, kDamage);
  Damage = damage.obj;
  Watches().Add(std::move(damage).ToDisposable());
  ReactiveShare<float> bonus = DVMeta<float>::GetOrDefaultReactive(forge, kDamageBonus);
  ForgeBonusDamage = bonus.obj;
  Watches().Add(std::move(bonus).ToDisposable());
}

void Blacksmith::UpdateForgeTarget() {
  MemberPtr picked = _forgeSpecificTarget ? _forgeSpecificTarget->Value() : nullptr;
  if (picked && (picked->Destroyed() || picked.get() == _specificGone)) picked = nullptr;
  // Watch the pick's end, so that a sold pick gives the forge back to the random target.
  _specificWatch = Disposable();
  if (picked) {
    Ref<Blacksmith> self(this);
    const HierarchyMember* watched = picked.get();
    _specificWatch = picked->OnDestroying.Add([self, watched] {
      if (!self) return;
      self->_specificGone = watched;
      self->UpdateForgeTarget();
    });
  }
  MemberPtr target = picked ? picked : (_forgeRandomTarget ? _forgeRandomTarget->Value() : nullptr);
  _forgeTarget->Set(target);
  OSetMeta::Do(hm, kForgeTarget, Any(target));
}

void Blacksmith::Attack(const ContextPtr& context) {
  Animator* animator = GetAnimator();
  float cycle = 1;
  if (animator) {
    animator->SetTrigger(kAttackTrigger);
    float speed = animator->GetFloat(kAttackSpeed);
    if (speed > 0) cycle = 1 / speed;
  }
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
  if (!particle.Empty() && hammerPoint) {
    Object& impact =
        Instantiate(particle.Get(), hammerPoint->transform.Position(), Quat(1, 0, 0, 0));
    impact.transform.SetLocalScale(Times(anvilParticleScale, GetObject().transform.LossyScale()));
  }
  std::vector<MemberPtr> targets;
  if (context && context->src && _attackTransform) {
    const HeroHelper::Precondition& condition = Pieces().attackCondition;
    // Monsters carry their solid colliders on their own layer, so the blow looks there as well
    // as on the selection layer.
    int mask = static_cast<int>(TamselGameController::HeroMonsterSelectionMask()) |
               static_cast<int>(Layers::Bit(GameLayers::Monster));
    targets =
        DVHMsNearest::Do(context->src->GameObject().transform.Position(),
                         _attackTransform->transform.LossyScale().x, mask, context, condition);
  }
  if (!targets.empty()) {
    ::tamsel::Attack::DoAOE(context, targets, Damage->Value(), false, Name("firePuff"));
  }
  SoundController::Play("hammer");
}

void Blacksmith::Forge(const ContextPtr& context) {
  if (forgeTargeter) forgeTargeter->RefreshContext();
  if (!context) return;
  // The trigger fires at its random draw; a picked hero goes before it.
  MemberPtr target = _forgeTarget ? _forgeTarget->Value() : nullptr;
  if (!target) target = context->dest;
  if (!target) return;
  ContextPtr buffContext = Context::Make(context->src, target, context);
  std::vector<LabelPath> labels{LabelPath{Name(GuidOf(target)), Name("temp"), Name("buff")}};
  Ref<Blacksmith> self(this);
  Repeat::Do(context, [self, buffContext, labels](int) {
    if (!self) return;
    auto duration = std::make_shared<DTime>();
    duration->seconds = self->BlacksmithData().ForgeDuration();
    duration->ivType = Duration::IVType::Temp;
    HMTemp::Options options;
    options.duration = duration;
    options.labels = labels;
    options.overrideCurrent = false;
    options.categories = Pieces().forgeBuffCategories;
    options.conditionFunc = [self](const MemberPtr& member) {
      if (!self) return ReactiveShare<bool>(std::make_shared<ReactiveValue<bool>>(false));
      return self->ForgeConditionReactive(member);
    };
    HMTemp::CreateGameObject(
        buffContext, self->forgeBuff.Get(), options, false,
        [self](const std::shared_ptr<HMTemp>&, const MemberPtr& buff, Object& object) {
          if (!self) return;
          if (buff) {
            OSetMeta::Do(buff, kDamageBonus, Any(self->ForgeBonusDamage->Value()));
            OSetMeta::Do(buff, kDamageBonusCategory, Any(std::string("physical")));
          }
          heroes_required::PrepareBuffParticles(object, self->particle, self->buffParticleScale);
        });
  });
}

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
