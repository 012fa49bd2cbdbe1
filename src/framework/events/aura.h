#pragma once

#include <functional>
#include <vector>

#include "framework/events/nearby.h"
#include "platform/data/template.h"
#include "platform/data/type.h"

namespace tamsel {

/// What an aura asks for when it gives a member its effect: a temporary member under the aura's
/// member for `context.dest`, lasting until it is destroyed, that calls `placed` for each instance
/// of `gameObject` it places.
struct AuraGrant {
  ContextPtr context;  // Context(aura's member, the member reached)
  TemplateRef gameObject;
  Name key;
  const std::vector<LabelPath>* labels = nullptr;
  CategorySetPtr categories;
  bool overrideCurrent = false;
  bool dontPassCategories = false;
  std::function<void(const MemberPtr& temp, const MemberPtr& instance)> placed;
};

/// Gives every member inside its trigger volume, and the hero or monster that carries it, a
/// temporary member for as long as the member stays inside and its condition holds, and pulses
/// `Context(temp, instance's member, from = Context(self, member))` for every instance placed.
///
/// Auras of one key reaching one member share one effect: the first to reach it holds it and the
/// others wait in the order they came; when the holder lets go, the next one makes its own, which
/// pulses again. So a member inside two copies of one aura has the effect exactly once, while both
/// reach it and after either goes, without relying on one temporary member overriding another.
class EHMAura final : public NearbyEvent {
 public:
  using Granter = std::function<MemberPtr(const AuraGrant&)>;
  /// Makes the effects: by default a temporary member that shows an instance of
  /// `gameObject_Unsafe`. Code may put another maker in; none gives nothing.
  static Granter granter;

  TemplateRef gameObject_Unsafe;
  Name key_Unsafe;
  std::vector<LabelPath> labels_Unsafe;
  CategorySetPtr categories_Unsafe;
  DV<CategorySetPtr> categories_DUnsafe;  // wins when set, on the member's context
  bool overrideCurrent_Unsafe = false;
  bool dontPassCategories_Unsafe = false;
  DV<bool> precondition_Unsafe;  // once per entering member
  DVR<bool> condition_Propunsafe;

  /// Admits a member: from now on it has the effect whenever its condition holds.
  void ProcessNew(const MemberPtr& member);
  /// The temporary member this aura made for `member` and that still stands, or none.
  MemberPtr Activation(const MemberPtr& member) const;

  void Destroyed() override;
  static void Describe(Type<EHMAura>& type);

 protected:
  void EventFirstFrame() override;
  void Entered(const MemberPtr& member) override { ProcessNew(member); }
  void Left(const MemberPtr& member) override { Leave(member, true); }
  void MemberDestroyed(const MemberPtr& member) override { Leave(member, false); }

 private:
  void Leave(const MemberPtr& member, bool handOver);
  /// The member's condition turned true (or it has none): claim the effect.
  void Reach(Inside& entry);
  /// The member's condition turned false or it went: give the effect to the next aura of its key.
  void Release(const MemberPtr& member, bool handOver);
  void Activate(Inside& entry);
  void Deactivate(const MemberPtr& member);

  struct Activation_ {
    MemberPtr member;
    MemberPtr temp;
  };
  std::vector<Activation_> _activations;
};

}  // namespace tamsel
