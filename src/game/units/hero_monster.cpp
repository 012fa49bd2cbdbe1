/*
 * Attaches a unit's model object to the member hosted by its parent, then keeps the model's scale
 * following the member's "size%" value. CreationSetUp writes the size share and the metas first
 * and subscribes last, so the first scaling already sees them. Destroyed ends the watches and
 * withdraws the share. The static collider functions need only a member, since they read the list
 * that set-up published there.
 */
#include "game/units/hero_monster.h"

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

const Name kSize("size%");
const Name kColliders("colliders");
const Name kModel("model");

using ColliderList = std::vector<Ref<Collider>>;

}  // namespace

void HeroMonster::CreationSetUp() {
  // Created calls this too, so a repeated call must do nothing; otherwise the size share would be
  // replaced and the watches doubled.
  if (_setUp) return;
  _setUp = true;
  Object* parent = GetObject().Parent();
  HMBehaviour* host = parent ? parent->GetComponent<HMBehaviour>() : nullptr;
  if (!host)
    throw InvalidOperationError(GetObject().GetName() + ": a unit's parent must host a member");
  // Asked for before the member is read, so that binding does not depend on the host's own
  // creation having run first.
  host->SetUpMember();
  hm = Extensions::GetHM(parent);
  if (!model) throw InvalidOperationError(GetObject().GetName() + ": a unit needs its model");

  // Kept in a field because Destroyed passes this same pointer to Clear to withdraw exactly this
  // share.
  _sizeIV = std::make_shared<ReactiveValue<float>>(size);
  hm->Ivs().Set(kSize, _sizeIV);
  // An animator on the model wins; one on this object is the fallback, and the published reference
  // may still be empty.
  animator = Ref<Animator>(model->GetComponent<Animator>());
  if (!animator) animator = Ref<Animator>(GetObject().GetComponent<Animator>());

  OSetMeta::Do(hm, Name("animator"), Any(animator));
  OSetMeta::Do(hm, kModel, Any(model));
  OSetMeta::Do(hm, Name("modelSkinnedMesh"), Any(modelSkinnedMesh));
  OSetMeta::Do(hm, Name("anchorAboveHead"), Any(anchorAboveHead));
  OSetMeta::Do(hm, Name("anchorCentre"), Any(anchorCentre));
  OSetMeta::Do(hm, Name("anchorBase"), Any(anchorBase));
  OSetMeta::Do(hm, Name("anchorHands"), Any(anchorHands));

  ColliderList hits;
  for (Collider* collider : model->GetComponentsInChildren<Collider>(true)) {
    // Colliders on the selection layer are left out of the list, so a random hit collider is not
    // drawn from them.
    if (collider->GetObject().Layer() == TamselGameController::HeroMonsterSelectionLayer())
      continue;
    hits.emplace_back(collider);
  }
  if (!hits.empty()) OSetMeta::Do(hm, kColliders, Any(std::move(hits)));

  // This local hides the size field: it is the member's resulting value, while the field is only
  // this unit's share.
  Share<FloatValue> size = hm->Ivs().GetReactive(kSize);
  _modelSizeIV = size.obj;
  _watches.Add(
      Extensions::SubscribeAndDo(*_modelSizeIV, [this](const float&) { UpdateModelScale(); }));
  _watches.Add(std::move(size).ToDisposable());
  auto modelMeta = DVMeta<Ref<Object>>::GetOrDefaultReactive(hm, kModel);
  _watches.Add(Extensions::SubscribeAndDo(*modelMeta.obj,
                                          [this](const Ref<Object>&) { UpdateModelScale(); }));
  _watches.Add(std::move(modelMeta).ToDisposable());
}

// The checks cover a unit whose set-up never got as far as the share, and a member that was
// destroyed first.
void HeroMonster::Destroyed() {
  _watches.Dispose();
  // A tier that gives way to another takes its size with it.
  if (hm && _sizeIV && !hm->Destroyed()) hm->Ivs().Clear(kSize, _sizeIV);
}

void HeroMonster::UpdateModelScale() {
  if (!model || !_modelSizeIV) return;
  model->transform.SetLocalScale(Vec3(_modelSizeIV->Value()));
}

Collider* HeroMonster::GetRandomCollider(const MemberPtr& hm) {
  if (!hm) return nullptr;
  ColliderList colliders = DVMeta<ColliderList>::GetOrDefault(hm, kColliders, false);
  std::vector<Collider*> live;
  // The published references can outlive their colliders, so dead ones are dropped before the draw
  // and cannot be returned.
  for (const Ref<Collider>& collider : colliders) {
    if (collider) live.push_back(collider.Get());
  }
  if (live.empty()) return nullptr;
  if (live.size() == 1) return live[0];
  return live[static_cast<size_t>(Random::Range(0, static_cast<int>(live.size())))];
}

std::function<Collider*()> HeroMonster::GetRandomColliderFunc(const MemberPtr& hm) {
  // The weak pointer keeps a stored function from holding the member alive; once the member is
  // gone, each call yields null.
  std::weak_ptr<HierarchyMember> weak = hm;
  return [weak] { return GetRandomCollider(weak.lock()); };
}

void HeroMonster::Describe(tamsel::Type<HeroMonster>& type) {
  type.Field("size", &HeroMonster::size)
      .Field("model", &HeroMonster::model)
      .Field("modelSkinnedMesh", &HeroMonster::modelSkinnedMesh)
      .Field("anchorAboveHead", &HeroMonster::anchorAboveHead)
      .Field("anchorCentre", &HeroMonster::anchorCentre)
      .Field("anchorBase", &HeroMonster::anchorBase)
      .Field("anchorHands", &HeroMonster::anchorHands);
}

}  // namespace tamsel
