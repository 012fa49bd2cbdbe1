/*
 * Resolves hits as a chain: an optional dodge roll, an optional critical roll, the life change
 * through OChangeResource, then text, sound and particles. The single-target form runs the whole
 * chain, and its short overload forwards to it without particles or sound. The area form rolls
 * once before its loop and shares that multiplier among its targets. In both, aegis swaps the
 * given amount for a loss of 1.
 */
#include "game/combat/attack.h"

#include "framework/hierarchy/hm_commons.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/outcomes/change_resource.h"
#include "framework/values/meta_reader.h"
#include "game/combat/calc.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/required.h"
#include "game/units/hero_monster.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/data/template.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "services/localisation/localisation_controller.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kDodge("dodgeChance+"), kAccuracy("accuracy+");
const Name kCritChance("criticalChance+"), kCritMultiplier("criticalMultiplier%");
const Name kSpell("spell");
const Name kCritSpell("crit_spell"), kCritPhysical("crit_physical"), kDodgeStyle("dodge");
const Name kAegisBlock("holyAegisBlock");

/// Whether a chance comes up: it must be positive and at least a uniform draw.
bool Roll(float chance) { return chance > Epsilon && Random::Value() <= chance; }

// Returns 1 when the roll fails, so callers read "not 1" as a critical hit worth showing. The
// source is dereferenced at once and must not be null.
float CriticalMultiplier(const MemberPtr& src, const CategorySetPtr& categories) {
  if (!Roll(src->Ivs().Get(kCritChance, categories))) return 1;
  return src->Ivs().Get(kCritMultiplier, categories);
}

Name CritStyle(const CategorySetPtr& categories) {
  return categories && categories->Contains(kSpell) ? kCritSpell : kCritPhysical;
}

// Throws both for a missing key and for an entry without text. It is called only once a dodge has
// come up, so hits that land never need the translation.
const std::string& EvadeText() {
  const auto* text = LocalisationController::Translations().Find("fct_evade");
  if (!text || !*text) throw KeyNotFoundError("no translation is given for \"fct_evade\"");
  return **text;
}

// Works on the axis-aligned box, not the collider's real shape. With x bounds 2 to 4, a point at x
// = 0 moves to x = 2, while a point inside the box comes back unchanged.
Vec3 ClosestOnBounds(const Collider& collider, const Vec3& point) {
  Aabb bounds = collider.Bounds();
  return glm::clamp(point, bounds.min, bounds.max);
}

}  // namespace

std::optional<float> Attack::Do(const ContextPtr& context, float amount, Name particles, Name sound,
                                const std::shared_ptr<HMProjectile>& projectile,
                                Collider* colliderHit, bool skipDodge, bool skipCrit) {
  if (!context || !context->dest) throw ArgumentError("Attack.Do: a hit needs a destination");
  const MemberPtr& src = context->src;
  const MemberPtr& dest = context->dest;
  bool aegis = Calc::HasAegis(dest);
  CategorySetPtr categories = HMCommons::CombinedCategories(context);
  // Only the rolls read the source's stats. With the dodge skipped, and the critical hit skipped
  // or ruled out by aegis, a hit without a source is allowed.
  if ((!skipDodge || (!aegis && !skipCrit)) && !src)
    throw ArgumentError("Attack.Do: a rolled hit needs a source");

  // Accuracy cancels dodge point for point: 0.3 dodge against 0.1 accuracy leaves a 0.2 chance,
  // and accuracy at or above the dodge chance makes the hit certain. This comes before the life
  // change, so a dodged hit costs nothing.
  if (!skipDodge &&
      Roll(dest->Ivs().Get(kDodge, categories) - src->Ivs().Get(kAccuracy, categories))) {
    game_required::ShowFloatingMessage(dest, EvadeText(), kDodgeStyle);
    SoundController::Play("evade");
    return std::nullopt;
  }

  float multiplier = aegis || skipCrit ? 1.0f : CriticalMultiplier(src, categories);
  std::optional<float> change =
      OChangeResource::Do(context, HeroMonster::Life, aegis ? -1.0f : amount, multiplier, aegis);
  // A multiplier other than 1 can only come from the roll, which needed a source, so the source is
  // not null here.
  if (multiplier != 1 && change) {
    game_required::ShowDamageText(src, *change, CritStyle(categories));
    SoundController::Play("crit");
  }
  // Particles and sound do not depend on whether the life change gave a value; only a dodge
  // prevents them.
  if (!particles.Empty()) {
    game_required::ParticlesFromProjectile(projectile, colliderHit,
                                           aegis ? kAegisBlock : particles);
  }
  if (!sound.Empty()) SoundController::Play(sound.Str());
  return multiplier;
}

std::optional<float> Attack::Do(const ContextPtr& context, float amount, bool skipDodge,
                                bool skipCrit) {
  return Do(context, amount, Name(), Name(), nullptr, nullptr, skipDodge, skipCrit);
}

std::optional<float> Attack::DoAOE(const ContextPtr& sourceContext,
                                   const std::vector<MemberPtr>& targets, float amount,
                                   bool skipCrit, Name particles,
                                   std::optional<Vec3> sourcePosition) {
  if (targets.empty()) return std::nullopt;
  const MemberPtr src = sourceContext ? sourceContext->src : nullptr;
  if (!src) throw ArgumentError("Attack.DoAOE: an area hit needs a source");
  // One roll serves many targets, so no single destination's context can supply the categories.
  const CategorySetPtr& categories = src->categories;
  float multiplier = skipCrit ? 1.0f : CriticalMultiplier(src, categories);

  bool critShown = false, placed = false;
  Vec3 scale(1), origin(0);
  for (const MemberPtr& target : targets) {
    if (!target) continue;
    bool aegis = Calc::HasAegis(target);
    ContextPtr hit = Context::Make(src, target, sourceContext);
    std::optional<float> change =
        aegis ? OChangeResource::Do(hit, HeroMonster::Life, -1, 1, true)
              : OChangeResource::Do(hit, HeroMonster::Life, amount, multiplier);
    if (!change) continue;
    // Only the first target without aegis whose life changed shows the text: a critical hit on
    // five such targets gives one number, not five.
    if (!critShown && !aegis && multiplier != 1) {
      critShown = true;
      game_required::ShowDamageText(src, *change, CritStyle(categories));
    }
    if (particles.Empty()) continue;
    // Scale and origin are read once, for the first target that needs a particle, and reused for
    // the rest.
    if (!placed) {
      placed = true;
      Transform& from = src->GameObject().transform;
      scale = from.LossyScale();
      origin = sourcePosition ? *sourcePosition : from.Position();
    }
    // A unit without a hit collider shows its particle at its own position.
    Collider* collider = HeroMonster::GetRandomCollider(target);
    Vec3 point =
        collider ? ClosestOnBounds(*collider, origin) : target->GameObject().transform.Position();
    Vec3 direction = point - origin;
    // An origin inside the target's box gives a zero direction, which has no facing, so the
    // identity rotation is used.
    Quat rotation = glm::length(direction) > Epsilon ? LookRotation(direction) : Quat(1, 0, 0, 0);
    Object& effect = Instantiate(TamselGameController::Particle(aegis ? kAegisBlock : particles),
                                 point, rotation);
    effect.transform.SetLocalScale(scale);
  }
  // This is the shared roll, even if aegis kept it from some targets or no life changed.
  return multiplier;
}

}  // namespace tamsel
