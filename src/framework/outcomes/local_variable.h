#pragma once

#include <optional>
#include <tuple>

#include "framework/hierarchy/inherited_values.h"
#include "framework/outcomes/reactive_effect.h"
#include "platform/core/name.h"

namespace tamsel {

/// Adds one stat modifier to its target while enabled. The modifier is the live value itself, so
/// a change of the value reaches the target's aggregates at once; a change of the key, category
/// or resource moves the modifier.
class LocalVariable final : public ReactiveEffect {
 public:
  ReactiveField<Name> key_Propunsafe;
  DVR<MaybeText> key_DPropunsafe;
  ReactiveField<float> value_Propunsafe;
  DVR<float> value_DPropunsafe;
  ReactiveField<Name> category_Propunsafe;
  DVR<MaybeText> category_DPropunsafe;
  ReactiveField<Name> resource_Propunsafe;
  DVR<MaybeText> resource_DPropunsafe;

  static void Describe(Type<LocalVariable>& type);

 protected:
  void WatchProperties() override;
  void ReverseChange() override;

 private:
  void ChangeIV();

  Name _curKey, _curCategory, _curResource;
  Modifier _value;
  std::optional<std::tuple<Name, Name, Name>> _prev;  // key, category, resource
};

}  // namespace tamsel
