#pragma once

#include "framework/events/event.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "platform/data/type.h"

namespace tamsel {

/// Holds `Context(self, self)` from creation on, while its optional condition holds.
class EHMSelf final : public Event {
 public:
  DVR<bool> condition_Propunsafe;

  void Destroyed() override { _disp.Dispose(); }
  static void Describe(Type<EHMSelf>& type);

 protected:
  void EventCreated() override;

 private:
  DisposableBag _disp;
};

/// Holds `Context(self, m)` where m is the member stored under a meta key of the watched member,
/// while its optional condition on m holds; follows the key from the first frame on.
class EHMFromMeta final : public Event {
 public:
  Ref<HMBehaviour> hmBehaviour_Unsafe;
  DV<MemberPtr> hm_DUnsafe;
  Name key_Unsafe;
  DVR<bool> condition_Propunsafe;

  void Destroyed() override;
  static void Describe(Type<EHMFromMeta>& type);

 protected:
  void EventFirstFrame() override;
  void EventEnabled() override;
  void EventDisabled() override;

 private:
  void MetaChanged(const Any& value);

  Disposable _meta;
  AnyValue _prop;
  Disposable _metaDisp;
  DisposableBag _condDisp;
};

}  // namespace tamsel
