#pragma once

#include <memory>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/reactive/reactive_value.h"

namespace tamsel {

using MemberValue = std::shared_ptr<ReactiveValue<MemberPtr>>;

/// A member bound to a second member, its destination, besides its parent. Once its host has
/// enabled it (only kinds that hear their host get that far) it is registered with the destination
/// and dies with it. The destination goes into `Dest` before the member starts, and only kinds that
/// allow it may change it afterwards.
class HMAttached : public HierarchyMember {
 public:
  HMAttached();

  const MemberValue& Dest();
  virtual bool CanChangeDest() const { return false; }

  void HostEnabled() override;
  void Destroy() override;

  static void Describe(Type<HMAttached>& type) { type.Base<HierarchyMember>(); }

 private:
  void Unlink();

  MemberValue _dest;
  Disposable _disp;
};

/// An attached member whose destination may change: a projectile that bounces on.
class HMReattachable : public HMAttached {
 public:
  bool CanChangeDest() const override { return true; }

  static void Describe(Type<HMReattachable>& type) { type.Base<HMAttached>(); }
};

/// A grouping member placed by data: it ends once it has no children left, and lives at least
/// until the frame after its host set it up.
class HMInvocation final : public HierarchyMember {
 public:
  bool HasResources() const override { return false; }
  void HostSetUp() override;
  void Destroy() override;

  static void Describe(Type<HMInvocation>& type) { type.Base<HierarchyMember>(); }

 private:
  DisposableBag _disp;
};

}  // namespace tamsel
