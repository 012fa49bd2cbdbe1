#pragma once

#include <memory>

#include "framework/events/event.h"
#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "platform/data/type.h"

namespace tamsel {

/// The member a change event reads: its dynamic member field on `Context(self, self)` when set,
/// else the member of its host field when that has one, else its own member.
MemberPtr WatchedMember(const MemberPtr& self, const Ref<HMBehaviour>& host,
                        const DV<MemberPtr>& member);

/// Pulses `Context(self, watched member)` with the new value under a fixed data key, once at each
/// enabling from the first frame on and then at every push of the watched value. What it watches
/// is fixed at the first frame and let go when the component is destroyed.
template <class T>
class EValueChanged : public Event {
 public:
  DV<bool> condition;

  void Destroyed() override {
    _disp.Dispose();
    _share.Dispose();
  }

 protected:
  using Holder = std::shared_ptr<const ReadOnlyReactive<T>>;
  explicit EValueChanged(Name dataKey) : _dataKey(dataKey) {}

  virtual MemberPtr Watched() = 0;
  /// Takes the share of the watched value; `share` releases it.
  virtual Holder Take(const ContextPtr& context, Disposable& share) = 0;
  /// The watched member, or an error that says where when there is none.
  MemberPtr Require(const MemberPtr& member) const;

  void EventFirstFrame() override {
    _hm = Watched();
    _prop = Take(Context::Make(self, _hm), _share);
    started = true;
    EventEnabled();
  }
  void EventEnabled() override {
    Event::EventEnabled();
    if (!started || !_prop) return;
    _disp = Extensions::SubscribeAndDo(*_prop, [this](const T& value) { Changed(value); });
  }
  void EventDisabled() override {
    _disp.Dispose();
    Event::EventDisabled();
  }

  MemberPtr _hm;

 private:
  void Changed(const T& value) {
    ContextPtr context = Context::Make(self, _hm);
    context->Data().Set(_dataKey, Any(value));
    Pulse(context, condition);
  }

  Name _dataKey;
  Holder _prop;
  Disposable _share;
  Disposable _disp;
};

/// Pulses "dvValue" at every change of a live dynamic value.
class EDVChanged final : public EValueChanged<Any> {
 public:
  Ref<HMBehaviour> dest_Unsafe;
  DV<MemberPtr> dest_DUnsafe;
  DVR<Any> value;  // required

  EDVChanged();
  static void Describe(Type<EDVChanged>& type);

 protected:
  MemberPtr Watched() override { return WatchedMember(self, dest_Unsafe, dest_DUnsafe); }
  Holder Take(const ContextPtr& context, Disposable& share) override;
};

/// Pulses "ivValue" at every change of an inherited value's aggregate.
class EIVChanged final : public EValueChanged<float> {
 public:
  Ref<HMBehaviour> hmBehaviour_Unsafe;
  DV<MemberPtr> hm_DUnsafe;
  Name key_Unsafe;
  Name resource_Unsafe;
  CategorySetPtr categories_Unsafe;
  DV<CategorySetPtr> categories_DUnsafe;  // wins when set

  EIVChanged();
  static void Describe(Type<EIVChanged>& type);

 protected:
  MemberPtr Watched() override { return WatchedMember(self, hmBehaviour_Unsafe, hm_DUnsafe); }
  Holder Take(const ContextPtr& context, Disposable& share) override;
};

/// Pulses "metaValue" at every push of the watched member's own meta entry, made when absent.
class EMetaChanged final : public EValueChanged<Any> {
 public:
  Ref<HMBehaviour> hmBehaviour_Unsafe;
  DV<MemberPtr> hm_DUnsafe;
  Name key_Unsafe;

  EMetaChanged();
  static void Describe(Type<EMetaChanged>& type);

 protected:
  MemberPtr Watched() override { return WatchedMember(self, hmBehaviour_Unsafe, hm_DUnsafe); }
  Holder Take(const ContextPtr& context, Disposable& share) override;
};

/// Pulses "resourceValue" at every push of a resource, its own or borrowed, made at 0 when absent.
class EResourceChangedSimple final : public EValueChanged<float> {
 public:
  Ref<HMBehaviour> hmBehaviour_Unsafe;
  DV<MemberPtr> hm_DUnsafe;
  Name key_Unsafe;

  EResourceChangedSimple();
  static void Describe(Type<EResourceChangedSimple>& type);

 protected:
  MemberPtr Watched() override { return WatchedMember(self, hmBehaviour_Unsafe, hm_DUnsafe); }
  Holder Take(const ContextPtr& context, Disposable& share) override;
};

/// Republishes every resource-change notice of `key_Unsafe` whose walk reaches the watched member:
/// its source, its destination or one of their ancestors. The notice's own context is pulsed, with
/// the change's source and destination and its record in the data; nothing pulses at once.
class EResourceChanged final : public Event {
 public:
  Ref<HMBehaviour> hmBehaviour_Unsafe;
  DV<MemberPtr> hm_DUnsafe;
  Name key_Unsafe;
  DV<bool> condition;

  static void Describe(Type<EResourceChanged>& type);

 protected:
  void EventFirstFrame() override;
  void EventEnabled() override;
  void EventDisabled() override;

 private:
  MemberPtr _hm;
  Disposable _disp;
};

}  // namespace tamsel
