/*
 * Passes the scene object's callbacks on to members. Creation runs the one-time set-up, which
 * fills in the carried member in a fixed order and then tells it that its host is ready. Enabling,
 * frames, contacts and disabling go to the connected members, whose list is shared state that
 * connecting and leaving replace as a whole. Destruction ends the carried member unless the host
 * is told to spare it.
 */
#include "framework/hierarchy/hm_behaviour.h"

#include <algorithm>

#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "platform/scene/object.h"

namespace tamsel {

bool HMBehaviour::ApplicationQuiting = false;

// Both stop checks come before the host check, so an object being destroyed or marked hides its
// own host as well as those above it.
std::shared_ptr<HierarchyMember> Extensions::GetHM(Object* object) {
  for (; object; object = object->Parent()) {
    if (object->Destroying()) return nullptr;
    if (object->GetComponent<NonHM>()) return nullptr;
    if (HMBehaviour* host = object->GetComponent<HMBehaviour>()) return host->hm_Unsafe;
  }
  return nullptr;
}

void HMBehaviour::SetUpMember() {
  if (_awoken) return;
  // Set before any work, so a call that comes back here during the set-up returns at once.
  _awoken = true;
  if (!hm_Unsafe) hm_Unsafe = std::make_shared<HierarchyMember>();
  HierarchyMember& member = *hm_Unsafe;
  if (!skipSettingBehaviour_Unsafe) member.SetBehaviour(this);
  // A member that already has a parent keeps it. The search starts one object up, as starting here
  // would find this host itself.
  if (!skipSettingParent_Unsafe && !member.PeekParent()) {
    Object* parent = GetObject().Parent();
    member.SetHierarchyParent(parent ? Extensions::GetHM(parent) : nullptr);
  }
  if (!labels_Unsafe.empty()) member.ApplyLabels(labels_Unsafe);
  // Made at most once, when a dynamic value first needs it, and then shared by categories and
  // meta.
  ContextPtr setUp;
  CategorySetPtr categories = categories_Unsafe;
  if (categories_DUnsafe) {
    setUp = Context::Make(hm_Unsafe, hm_Unsafe);
    categories = categories_DUnsafe->Get(setUp);
  }
  if (categories) {
    if (member.categories) {
      if (member.categories != categories) {
        for (Name name : categories->Names()) member.categories->Add(name);
      }
    } else {
      member.categories = categories;
    }
  }
  initialMeta_Unsafe.ForEach([&](const Name& key, const Any& value) {
    if (!setUp && value.Is<std::shared_ptr<IDynamicValue>>()) {
      setUp = Context::Make(hm_Unsafe, hm_Unsafe);
    }
    OSetMeta::Do(hm_Unsafe, key, value, setUp);
  });
  initialResources_Unsafe.ForEach([&](const Name& name, const float& amount) {
    Share<FloatValue> resource = member.Resources().Get(name);
    resource.obj->SetAndForce(amount);
  });
  member.HostSetUp();
}

void HMBehaviour::Describe(Type<HMBehaviour>& type) {
  type.Field("labels_Unsafe", &HMBehaviour::labels_Unsafe)
      .Field("categories_Unsafe", &HMBehaviour::categories_Unsafe)
      .Field("categories_DUnsafe", &HMBehaviour::categories_DUnsafe)
      .Field("initialMeta_Unsafe", &HMBehaviour::initialMeta_Unsafe)
      .Field("initialResources_Unsafe", &HMBehaviour::initialResources_Unsafe)
      .Field("hm_Unsafe", &HMBehaviour::hm_Unsafe)
      .Field("skipSettingBehaviour_Unsafe", &HMBehaviour::skipSettingBehaviour_Unsafe)
      .Field("skipSettingParent_Unsafe", &HMBehaviour::skipSettingParent_Unsafe)
      .Field("dontDestroyHM", &HMBehaviour::dontDestroyHM);
}

void HMBehaviour::Created() {
  // Only connected members are ticked: a host without them stays off the frame pass, which
  // nearly every host is.
  WantFrames(!_connected->empty());
  // Members that connect during this call turn frames on through Connect, so the check above may
  // run first.
  SetUpMember();
}

// A member already in the list is not added twice, so it gets each event once.
void HMBehaviour::Connect(const MemberPtr& member) {
  if (std::find(_connected->begin(), _connected->end(), member) != _connected->end()) return;
  auto next = std::make_shared<std::vector<MemberPtr>>(*_connected);
  next->push_back(member);
  _connected = std::move(next);
  WantFrames(true);
}

void HMBehaviour::Disconnect(const HierarchyMember& member) {
  auto next = std::make_shared<std::vector<MemberPtr>>(*_connected);
  next->erase(std::remove_if(next->begin(), next->end(),
                             [&](const MemberPtr& m) { return m.get() == &member; }),
              next->end());
  _connected = std::move(next);
  WantFrames(!_connected->empty());
}

void HMBehaviour::Enabled() {
  // Holding the old list keeps it valid for the loop: a member that leaves meanwhile still gets
  // this call, one that joins does not.
  auto pass = _connected;
  for (const MemberPtr& member : *pass) member->HostEnabled();
}

void HMBehaviour::Frame() {
  auto pass = _connected;
  for (const MemberPtr& member : *pass) member->FrameTick();
}

void HMBehaviour::Disabled() {
  auto pass = _connected;
  for (const MemberPtr& member : *pass) member->HostDisabled();
}

void HMBehaviour::ContactEnter(Collider& other) {
  auto pass = _connected;
  for (const MemberPtr& member : *pass) member->ContactEnter(other);
}

void HMBehaviour::ContactExit(Collider& other) {
  auto pass = _connected;
  for (const MemberPtr& member : *pass) member->ContactExit(other);
}

void HMBehaviour::Destroyed() {
  if (!dontDestroyHM && hm_Unsafe) hm_Unsafe->Destroy();
}

}  // namespace tamsel
