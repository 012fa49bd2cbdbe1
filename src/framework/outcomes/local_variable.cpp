/*
 * Keeps one modifier on the target's stat values and moves it when its key, category or resource
 * changes. WatchProperties gathers the names, ChangeIV sets the modifier and records the place in
 * _prev, and ReverseChange clears it from there.
 */
#include "framework/outcomes/local_variable.h"

#include "framework/extensions.h"
#include "framework/hierarchy/hierarchy_member.h"

namespace tamsel {

void LocalVariable::WatchProperties() {
  _toDispose = DisposableBag();
  auto watch = [this](Name& into) {
    // The callback writes through a reference to one of this component's fields, so it must not
    // outlive the component.
    return [this, &into](const Name& value) {
      into = value;
      if (_ready) ChangeIV();
    };
  };
  _toDispose.Add(
      Extensions::SubscribeAndDo(*Source(key_Propunsafe, key_DPropunsafe), watch(_curKey)));
  _toDispose.Add(Extensions::SubscribeAndDo(*Source(resource_Propunsafe, resource_DPropunsafe),
                                            watch(_curResource)));
  // Has to be in place before ChangeIV below, which hands it to the target.
  _value = Source(value_Propunsafe, value_DPropunsafe);
  _toDispose.Add(Extensions::SubscribeAndDo(*Source(category_Propunsafe, category_DPropunsafe),
                                            watch(_curCategory)));
  _ready = true;
  ChangeIV();
}

void LocalVariable::ChangeIV() {
  std::tuple<Name, Name, Name> wanted(_curKey, _curCategory, _curResource);
  if (_prev && *_prev == wanted) return;
  ReverseChange();
  if (!_curKey.Empty()) _targetHm->Ivs().Set(_curKey, _value, _curCategory, _curResource);
  _prev = wanted;
}

void LocalVariable::ReverseChange() {
  if (!_prev) return;
  // The current names may already be the new ones, so the old place comes from _prev, copied
  // before the reset. An empty key was never set, so there is nothing to clear.
  auto [key, category, resource] = *_prev;
  _prev.reset();
  if (!key.Empty()) _targetHm->Ivs().Clear(key, _value, category, resource);
}

void LocalVariable::Describe(Type<LocalVariable>& type) {
  using C = LocalVariable;
  type.Field("dest_Unsafe", &C::dest_Unsafe)
      .Field("dest_DUnsafe", &C::dest_DUnsafe)
      .Field("key_Propunsafe", &C::key_Propunsafe)
      .Field("key_DPropunsafe", &C::key_DPropunsafe)
      .Field("value_Propunsafe", &C::value_Propunsafe)
      .Field("value_DPropunsafe", &C::value_DPropunsafe)
      .Field("category_Propunsafe", &C::category_Propunsafe)
      .Field("category_DPropunsafe", &C::category_DPropunsafe)
      .Field("resource_Propunsafe", &C::resource_Propunsafe)
      .Field("resource_DPropunsafe", &C::resource_DPropunsafe);
}

}  // namespace tamsel
