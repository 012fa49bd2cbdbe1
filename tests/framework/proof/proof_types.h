#pragma once

// What the game would bring to a scene of the framework: a mover that flies shots, an outcome that
// fires them, one that puts a timed effect on the member hit, and a life pool of a set maximum.
// Also the live counts that prove a scene leaves nothing behind.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "cook.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_projectile.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/outcomes/outcome.h"
#include "framework/register_types.h"
#include "platform/core/live_counts.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/register_types.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace tamsel::testing {

/// Flies straight at its destination collider, asking for another when that one has gone.
class ShotMover final : public Mover {
 public:
  float speed = 10;

  void Frame() override {
    if (!destination.Get() && destinationFunc) destination = destinationFunc();
    Collider* target = destination.Get();
    if (!target) return;
    Transform& at = GetObject().transform;
    Vec3 way = target->GetObject().transform.Position() - at.Position();
    float left = glm::length(way), step = speed * Time::Delta();
    at.SetPosition(left <= step ? at.Position() + way : at.Position() + way * (step / left));
  }
  static void Describe(Type<ShotMover>& type) { type.Field("speed", &ShotMover::speed); }
};

/// Fires `shot` from the source at the destination; on the hit, runs `hit` with (source, member
/// hit).
class OFireShot final : public Outcome {
 public:
  TemplateRef shot;
  OutcomePtr hit;

  void DoOutcome(const ContextPtr& context) override {
    MemberPtr dest = context->dest;
    std::weak_ptr<HierarchyMember> weakDest = dest;
    OutcomePtr onHit = hit;
    std::weak_ptr<HierarchyMember> source = context->src;
    HMProjectile::Create(
        shot.Get(), context, context->src->GameObject().transform,
        [weakDest]() -> Collider* {
          MemberPtr target = weakDest.lock();
          if (!target || target->Destroyed()) return nullptr;
          return target->GameObject().GetComponent<Collider>();
        },
        nullptr,
        [onHit, source](const MemberPtr& target, int, const std::shared_ptr<HMProjectile>&,
                        Collider&) {
          if (onHit) onHit->DoOutcome(Context::Make(source.lock(), target));
        });
  }
  static void Describe(Type<OFireShot>& type) {
    type.Base<Outcome>().Field("shot", &OFireShot::shot).Field("hit", &OFireShot::hit);
  }
};

/// Puts a timed effect of `key`, shown by an instance of `effect`, on the destination; a second one
/// refreshes it.
class OPlaceEffect final : public Outcome {
 public:
  TemplateRef effect;
  Name key;
  DurationPtr duration;

  void DoOutcome(const ContextPtr& context) override {
    HMTemp::Options options;
    options.duration = duration;
    options.key = key;
    HMTemp::CreateGameObject(context, effect.Get(), options);
  }
  static void Describe(Type<OPlaceEffect>& type) {
    type.Base<Outcome>()
        .Field("effect", &OPlaceEffect::effect)
        .Field("key", &OPlaceEffect::key)
        .Field("duration", &OPlaceEffect::duration);
  }
};

/// Keeps the member's "maxCalculated_life" at `maxBase` under its stats.
class LifePool final : public Component {
 public:
  float maxBase = 1;
  void Created() override {
    MemberPtr member = Extensions::GetHM(&GetObject());
    member->InitMaxResource("life", maxBase, member->categories, false);
  }
  static void Describe(Type<LifePool>& type) { type.Field("maxBase", &LifePool::maxBase); }
};

void RegisterProofTypes();

/// What is alive now: members, pool shares, subscriptions.
struct Alive {
  int members, shares, subscriptions;
  static Alive Now() {
    return {HierarchyMember::LiveCount(), LiveCounts::shares, LiveCounts::subscriptions};
  }
  bool operator==(const Alive& o) const {
    return members == o.members && shares == o.shares && subscriptions == o.subscriptions;
  }
};
inline std::ostream& operator<<(std::ostream& out, const Alive& a) {
  return out << a.members << " members, " << a.shares << " shares, " << a.subscriptions
             << " subscriptions";
}

/// Cooks the scenes and templates under this folder's data/ and opens them.
std::unique_ptr<Resources> CookProofData();

}  // namespace tamsel::testing
