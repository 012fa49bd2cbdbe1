#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/inherited_values.h"
#include "framework/hierarchy/member_set.h"
#include "framework/hierarchy/shared_pool.h"
#include "platform/core/any.h"
#include "platform/core/callbacks.h"
#include "platform/core/name.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/reactive/reactive_value.h"
#include "platform/scene/ref.h"

namespace tamsel {

class HMBehaviour;
class Duration;
template <class T>
class DynamicValue;
class Context;
class Object;
class Collider;

using AnyValue = std::shared_ptr<ReactiveValue<Any>>;
using ResourcePool = SharedPool<Name, FloatValue>;
using MetaPool = SharedPool<Name, AnyValue>;
using LabelPath = std::vector<Name>;
/// Names of bool meta flags, each once and ordered by id: the key of a shared watch of them.
using FlagNames = std::vector<Name>;
struct FlagNamesHash {
  size_t operator()(const FlagNames& names) const noexcept;
};
using ClearFlagsPool =
    SharedPool<FlagNames, std::shared_ptr<const ReadOnlyReactive<bool>>, FlagNamesHash>;

/// The one message of the broker: a member is being destroyed.
struct HMDestroyedArgs {
  MemberPtr hm;
};

/// The game's entity: a plain object in a tree. Its parent and host are set once and fixed by the
/// first read; what it lacks (host, stat store, resources) it borrows from the nearest ancestor
/// that has it. It also has its own meta values, categories, labels and a destroy that takes its
/// whole subtree down and tells everyone through the broker.
class HierarchyMember : public Shared {
 public:
  HierarchyMember() { ++_liveCount; }
  ~HierarchyMember() override;
  HierarchyMember(const HierarchyMember&) = delete;
  HierarchyMember& operator=(const HierarchyMember&) = delete;

  CategorySetPtr categories;
  Callbacks<> OnDestroying;
  /// The members whose parent this is; made when the first child is attached.
  std::shared_ptr<ReactiveCollection<MemberPtr>> children;

  // The tree. Reading the parent fixes it.
  const MemberPtr& HierarchyParent();
  void SetHierarchyParent(MemberPtr parent);
  /// The parent without fixing it, for the host's set-up.
  const MemberPtr& PeekParent() const { return _parent; }
  MemberPtr GetAncestor(int depth);
  std::vector<MemberPtr> GetSelfAndAncestors();

  // The host: the member's own, or its nearest ancestor's. Reading it fixes it.
  HMBehaviour& Behaviour();
  void SetBehaviour(HMBehaviour* behaviour);
  void EnsureBehaviourConnection() { Behaviour(); }
  Object& GameObject();
  bool HasLiveHost() const;

  DisposableBag& Disposables();

  // Stores: stats and resources may be borrowed; meta is always the member's own.
  InheritedValues& Ivs();
  ResourcePool& Resources();
  MetaPool& Meta();
  /// Live "none of these meta flags is set" values, each made once and shared by all who ask while
  /// any of them holds it: every hero range that a monster stands in asks the same of it.
  ClearFlagsPool& ClearFlags();
  /// Keeps "maxCalculated_<resource>" at (maxBase + "max+") * "max*" * "max%" for the member's
  /// life.
  void InitMaxResource(Name resource, float maxBase, CategorySetPtr categories,
                       bool dontMaintainProportionality);
  /// Writes a meta value now and writes absent when `duration` elapses (restarted first with
  /// `restartContext` when one is given). Each call watches on its own, whatever the member does.
  void SetTemporaryMeta(Name key, Any value, const std::shared_ptr<Duration>& duration,
                        const std::shared_ptr<Context>& restartContext);

  // Labels: paths of names, indexed for the whole process and emptied at each scene unload.
  void ApplyLabels(std::vector<LabelPath> labels);
  const std::vector<LabelPath>* AppliedLabels() const { return _labels.get(); }
  static MemberSet QueryLabel(const LabelPath& path);
  /// The same, each fragment computed on `context` only when the walk reaches it: a walk that stops
  /// at a missing fragment leaves the later parts unasked.
  static MemberSet QueryLabel(
      const std::vector<std::shared_ptr<DynamicValue<std::optional<std::string>>>>& parts,
      const std::shared_ptr<Context>& context);
  static void ClearLabelStatics();

  /// Destroys this member and everything below it; later calls do nothing.
  virtual void Destroy();
  bool Destroyed() const { return _destroyed; }

  // What kinds of member change.
  virtual bool ReceiveEventsFromHMBehaviour() const { return false; }
  virtual void HostEnabled() {}
  virtual void FrameTick() {}
  virtual void HostDisabled() {}
  virtual void ContactEnter(Collider& other) {}
  virtual void ContactExit(Collider& other) {}
  virtual bool HasIVs() const { return true; }
  virtual bool HasResources() const { return true; }
  /// Run by a host at the end of its set-up of this member.
  virtual void HostSetUp() {}

  /// How many members exist now, for leak checks.
  static int LiveCount() { return _liveCount; }
  /// This member's number: no other member of the process has it, before or after. Caches key a
  /// member by it, never by its address, which the next member made may be given.
  uint64_t Serial() const { return _serial; }

 protected:
  MemberPtr Self() { return std::static_pointer_cast<HierarchyMember>(shared_from_this()); }

 private:
  void RemoveChild(const HierarchyMember& child);

  bool _parentUsed = false;
  bool _behaviourUsed = false;
  bool _destroyed = false;
  MemberPtr _parent;
  Ref<HMBehaviour> _behaviour;
  Ref<Object> _gameObject;
  std::unique_ptr<DisposableBag> _disposables;
  std::shared_ptr<InheritedValues> _ivs;
  std::shared_ptr<ResourcePool> _resources;
  std::shared_ptr<MetaPool> _meta;
  std::shared_ptr<ClearFlagsPool> _clearFlags;
  std::unique_ptr<std::vector<LabelPath>> _labels;
  uint64_t _serial = ++_lastSerial;
  static inline int _liveCount = 0;
  static inline uint64_t _lastSerial = 0;
};

}  // namespace tamsel
