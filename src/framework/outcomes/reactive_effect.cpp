/*
 * Chooses the effect's target once, then applies and undoes the effect as the component is enabled
 * and disabled.
 */
#include "framework/outcomes/reactive_effect.h"

#include "framework/extensions.h"

namespace tamsel {

void ReactiveEffect::FirstFrame() {
  _started = true;
  _thisHm = Extensions::GetHM(&GetObject());
  if (dest_DUnsafe) {
    _targetHm = dest_DUnsafe->Get(Context::Make(_thisHm, _thisHm));
  } else if (HMBehaviour* host = dest_Unsafe.Get(); host && host->hm_Unsafe) {
    _targetHm = host->hm_Unsafe;
  } else {
    _targetHm = _thisHm;
  }
  if (!_targetHm) return;
  _ctx = Context::Make(_thisHm, _targetHm);
  WatchProperties();
}

void ReactiveEffect::Enabled() {
  // Until FirstFrame has chosen a target there is nothing to watch; FirstFrame starts the first
  // watch itself.
  if (_started && _targetHm) WatchProperties();
}

void ReactiveEffect::Disabled() {
  if (!_targetHm) return;
  ReverseChange();
  _toDispose.Dispose();
  _ready = false;
}

}  // namespace tamsel
