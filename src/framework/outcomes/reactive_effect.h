#pragma once

#include <memory>

#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/reactive_field.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// The life that the over-time change and the local variable share: before the first frame the
/// target member is chosen once (a dynamic value, else a host's member, else the component's own
/// member); each enabling then watches the settings and applies the effect, and each disabling
/// undoes it. Without a target the component stays inert.
class ReactiveEffect : public Component {
 public:
  Ref<HMBehaviour> dest_Unsafe;
  DV<MemberPtr> dest_DUnsafe;

  void FirstFrame() override;
  void Enabled() override;
  void Disabled() override;

  const MemberPtr& Target() const { return _targetHm; }

 protected:
  /// Watches the settings into `_toDispose` and applies the effect.
  virtual void WatchProperties() = 0;
  /// Undoes what is applied; what an effect already did stays done.
  virtual void ReverseChange() = 0;

  /// The live value of a setting: the dynamic sibling's, evaluated on `_ctx` and held by the
  /// bag, when set; else the literal.
  template <class T>
  std::shared_ptr<const ReadOnlyReactive<T>> Source(const ReactiveField<T>& literal,
                                                    const DVR<T>& dynamic) {
    if (!dynamic) return literal.value;
    ReactiveShare<T> share = dynamic->GetReactive(_ctx);
    std::shared_ptr<const ReadOnlyReactive<T>> value = share.obj;
    _toDispose.Add(std::move(share).ToDisposable());
    return value;
  }
  /// A text setting as a name; no text is the empty name.
  std::shared_ptr<const ReadOnlyReactive<Name>> Source(const ReactiveField<Name>& literal,
                                                       const DVR<MaybeText>& dynamic) {
    if (!dynamic) return literal.value;
    ReactiveShare<Name> share =
        live::Mapped<Name>(dynamic->GetReactive(_ctx),
                           [](const MaybeText& text) { return text ? Name(*text) : Name(); });
    std::shared_ptr<const ReadOnlyReactive<Name>> value = share.obj;
    _toDispose.Add(std::move(share).ToDisposable());
    return value;
  }

  MemberPtr _thisHm;
  MemberPtr _targetHm;
  ContextPtr _ctx;
  bool _started = false;
  bool _ready = false;
  DisposableBag _toDispose;
};

}  // namespace tamsel
