#include "framework/hierarchy/hm_behaviour.h"

#include <algorithm>

#include "framework/extensions.h"
#include "platform/scene/object.h"

namespace tamsel {

bool HMBehaviour::ApplicationQuiting = false;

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
  _awoken = true;
  if (!hm_Unsafe) hm_Unsafe = std::make_shared<HierarchyMember>();
  HierarchyMember& member = *hm_Unsafe;
  if (!skipSettingBehaviour_Unsafe) member.SetBehaviour(this);
  if (!skipSettingParent_Unsafe && !member.PeekParent()) {
    Object* parent = GetObject().Parent();
    member.SetHierarchyParent(parent ? Extensions::GetHM(parent) : nullptr);
  }
  if (!labels_Unsafe.empty()) member.ApplyLabels(labels_Unsafe);
  if (categories_Unsafe) {
    if (member.categories) {
      for (Name name : *categories_Unsafe) member.categories->Add(name);
    } else {
      member.categories = categories_Unsafe;
    }
  }
  initialMeta_Unsafe.ForEach([&](const Name& key, const Any& value) {
    Share<AnyValue> meta = member.Meta().Get(key);
    if (meta.obj->Value() != value) meta.obj->SetAndForce(value);
  });
  initialResources_Unsafe.ForEach([&](const Name& name, const float& amount) {
    Share<FloatValue> resource = member.Resources().Get(name);
    resource.obj->SetAndForce(amount);
  });
}

void HMBehaviour::Connect(const MemberPtr& member) {
  if (std::find(_connected->begin(), _connected->end(), member) != _connected->end()) return;
  auto next = std::make_shared<std::vector<MemberPtr>>(*_connected);
  next->push_back(member);
  _connected = std::move(next);
}

void HMBehaviour::Disconnect(const HierarchyMember& member) {
  auto next = std::make_shared<std::vector<MemberPtr>>(*_connected);
  next->erase(std::remove_if(next->begin(), next->end(),
                             [&](const MemberPtr& m) { return m.get() == &member; }),
              next->end());
  _connected = std::move(next);
}

void HMBehaviour::Enabled() {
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
