/*
 * Brings a monster to life on its hierarchy member and keeps the two in step. Creation publishes
 * the monster on the member, fills its life and subscribes to life and to the speed multiplier, so
 * later changes arrive through those callbacks and not by polling. The per-frame work begins only
 * once death has set the dead flag. The values copied in by the spawner have to be there before
 * creation runs, since life and item chance are read from them once.
 */
#include "game/monsters/monster.h"

#include <algorithm>

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/required.h"
#include "platform/core/error.h"
#include "platform/core/math.h"
#include "platform/physics/agent.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {

const Name kMonster("monster");
const Name kBaseItemChance("baseItemChance");
const Name kSpeedMult("speed*");

}  // namespace

Agent* Monster::NavigationAgent() const { return _agent.Get(); }

Monster* Monster::Of(const MemberPtr& member) {
  if (!member || member->Destroyed() || !member->HasLiveHost()) return nullptr;
  Monster* monster = member->GameObject().GetComponentInChildren<Monster>(true);
  // The downward search could come upon a monster that belongs to another member, so its own
  // member is compared before it is returned.
  return monster && monster->HM() == member ? monster : nullptr;
}

void Monster::CreationSetUp() {
  if (_monsterSetUp) return;
  _monsterSetUp = true;
  HeroMonster::CreationSetUp();
  const MemberPtr& member = HM();
  OSetMeta::Do(member, kMonster, Any(Ref<Monster>(this)));

  Share<FloatValue> life = member->Resources().Get(Life);
  life.obj->SetAndForce(maxLife);
  // Copied out because the share is moved into the watches on the next line, while the
  // subscription below still needs the value.
  FloatValue lifeValue = life.obj;
  Watches().Add(std::move(life).ToDisposable());
  member->InitMaxResource(Life, maxLife, member->categories, false);

  // The lowest share of life seen; a leak costs less for a monster that was once badly hurt.
  _minLifePercentage = 1;
  // Held weakly, so the callback does not keep the member alive and does nothing once it has gone.
  std::weak_ptr<HierarchyMember> weak = member;
  Watches().Add(Extensions::SubscribeAndDo(*lifeValue, [this, weak](const float& value) {
    MemberPtr hm = weak.lock();
    if (!hm) return;
    const float max = DVMeta<float>::GetOrDefault(hm, OChangeResource::MaxKey(Life), false);
    // Without a maximum there is no share to work out, and the division below would be by zero.
    if (max <= Epsilon) return;
    // The share only falls: with a maximum of 200, a drop to 50 records 0.25, and healing back to
    // 200 leaves it there.
    _minLifePercentage = std::min(_minLifePercentage, value / max);
    OSetMeta::Do(hm, MinLifePercentage, Any(_minLifePercentage));
  }));

  CreateHealthBar();

  Object* base = GetObject().Parent();
  _agent = Ref<Agent>(base ? base->GetComponent<Agent>() : nullptr);
  Share<FloatValue> speedMult = member->Ivs().GetReactive(kSpeedMult);
  // Worked out from the base speed each time, so multipliers do not pile up: speed 2 at 0.5 walks
  // at 1, and back at 1 it walks at 2 again.
  Watches().Add(Extensions::SubscribeAndDo(*speedMult.obj, [this](const float& multiplier) {
    if (Agent* agent = _agent.Get(); agent && agent->IsActiveAndEnabled())
      agent->speed = speed * multiplier;
  }));
  Watches().Add(std::move(speedMult).ToDisposable());

  // Larger models sink faster in proportion: at scale 2 a corpse goes down 0.2 units a second
  // instead of 0.1.
  _sinkFactor = model ? model->transform.LocalScale().x : 1;
  OSetMeta::Do(member, kBaseItemChance, Any(itemChance));
}

void Monster::CreateHealthBar() {
  // Instance() is used because Get() would throw; without a controller, a prefab or a HUD the
  // monster simply has no bar.
  TamselGameController* controller = TamselGameController::Instance();
  if (!controller || controller->monsterHealthBarPrefab.Empty() || !controller->monsterHUDInner)
    return;
  Object& bar =
      Instantiate(controller->monsterHealthBarPrefab.Get(), controller->monsterHUDInner.Get());
  _healthBar = Ref<Object>(&bar);
  game_required::SetUpMonsterHealthBar(bar, *this);
  bar.SetActive(true);
}

void Monster::Frame() {
  if (!dead || !model) return;
  model->transform.Translate(Vec3(0, -SinkSpeed * _sinkFactor * Time::Delta(), 0));
}

void Monster::Destroyed() {
  HeroMonster::Destroyed();
  if (HMBehaviour::ApplicationQuiting) return;
  // The bar hangs under the HUD and not under the monster, so it does not go with the monster's
  // object and has to be destroyed here.
  if (Object* bar = _healthBar.Get()) bar->Destroy();
}

void Monster::Describe(tamsel::Type<Monster>& type) {
  type.Base<HeroMonster>()
      .Field("types", &Monster::types)
      .Field("availableAtWaveNumber", &Monster::availableAtWaveNumber);
}

}  // namespace tamsel
