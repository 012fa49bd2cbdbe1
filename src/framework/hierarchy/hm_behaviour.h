#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/any.h"
#include "platform/core/ordered_map.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// The component through which a scene object carries a member. It builds or adopts the member
/// when created, links it under the member of the nearest host above, applies the editor's labels,
/// categories, meta and resources, forwards its happenings to the members connected to it, and
/// destroys the member with itself.
class HMBehaviour : public Component {
 public:
  std::vector<LabelPath> labels_Unsafe;
  CategorySetPtr categories_Unsafe;
  /// Computes the member's categories on (member, member); wins over `categories_Unsafe`.
  DV<CategorySetPtr> categories_DUnsafe;
  /// Written through the meta writer; a dynamic value is evaluated on (member, member).
  OrderedMap<Name, Any> initialMeta_Unsafe;
  OrderedMap<Name, float> initialResources_Unsafe;
  MemberPtr hm_Unsafe;
  bool skipSettingBehaviour_Unsafe = false;
  bool skipSettingParent_Unsafe = false;
  bool dontDestroyHM = false;

  /// Set once the application quits, and never reset.
  static bool ApplicationQuiting;

  /// The one-time set-up; a second call does nothing. Components that need their parent host's
  /// member before their own set-up call it on that host first.
  void SetUpMember();
  bool Awoken() const { return _awoken; }

  void Connect(const MemberPtr& member);
  void Disconnect(const HierarchyMember& member);
  const std::vector<MemberPtr>& Connected() const { return *_connected; }

  void Created() override;
  void Enabled() override;
  void Frame() override;
  void Disabled() override;
  void Destroyed() override;
  void ContactEnter(Collider& other) override;
  void ContactExit(Collider& other) override;

  static void Describe(Type<HMBehaviour>& type);

 private:
  bool _awoken = false;
  // Replaced, never changed in place, so a pass over it survives members connecting and leaving.
  std::shared_ptr<const std::vector<MemberPtr>> _connected =
      std::make_shared<std::vector<MemberPtr>>();
};

/// Cuts the scene hierarchy for the member lookup: at an object with this marker the walk stops.
class NonHM final : public Component {};

}  // namespace tamsel
