/*
 * `Do` builds the amount as a reactive value, puts it on the target's stats and returns a handle
 * that undoes this. Without an immunity meta the modifier goes on once; with one, a subscription
 * puts it on and takes it off as the immunity changes, and `_debuffSet` records which state holds.
 * `Set` and `Clear` get the same `amount` pointer, so it is captured by both the subscription and
 * the handle.
 */
#include "framework/hierarchy/disposable_iv.h"

#include "framework/hierarchy/dv_commons.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/member_meta.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {

DisposableIV::DisposableIV(Name key, float amountBase, std::optional<float> amountPL,
                           Name descriptionKey, Name category, Name resource, Name immunityMeta,
                           std::string description)
    : key(key),
      category(category),
      resource(resource),
      amountBase(amountBase),
      amountPL(amountPL),
      description(std::move(description)),
      descriptionKey(descriptionKey),
      immunityMeta(immunityMeta) {}

Disposable DisposableIV::Do(const MemberPtr& targetHM, const MemberPtr& levelHM) {
  static const Name kImmune("immune_");
  auto bag = std::make_shared<DisposableBag>();
  Modifier amount;
  if (amountPL) {
    ReactiveShare<float> level = DVCommons::LevelBasedValue(levelHM, amountBase, *amountPL);
    amount = level.obj;
    bag->Add(std::move(level).ToDisposable());
  } else {
    amount = std::make_shared<ReactiveValue<float>>(amountBase);
  }
  // The descriptor must be owned by a shared pointer. The handle holds it strongly, the
  // subscription only weakly.
  std::shared_ptr<DisposableIV> self = SharedFrom(this);
  if (!immunityMeta.Empty()) {
    ReactiveShare<bool> immune =
        member_meta::Watch<bool>(targetHM, member_meta::Composed(kImmune, immunityMeta));
    std::weak_ptr<DisposableIV> weak = self;
    std::weak_ptr<HierarchyMember> target = targetHM;
    bag->Add(immune.obj->Subscribe([weak, target, amount](const bool& isImmune) {
      auto self = weak.lock();
      auto member = target.lock();
      if (!self || !member) return;
      if (!isImmune) {
        self->_debuffSet = true;
        member->Ivs().Set(self->key, amount, self->category, self->resource);
      } else if (self->_debuffSet) {
        self->_debuffSet = false;
        member->Ivs().Clear(self->key, amount, self->category, self->resource);
      }
    }));
    bag->Add(std::move(immune).ToDisposable());
  } else {
    targetHM->Ivs().Set(key, amount, category, resource);
  }
  // Held weakly, so an outstanding handle does not keep the member alive; once the member is gone,
  // only the bag is left to dispose.
  std::weak_ptr<HierarchyMember> target = targetHM;
  return Disposable([self, bag, target, amount] {
    // The subscription ends first, so no later immunity change can put the modifier back after it
    // is cleared.
    bag->Dispose();
    auto member = target.lock();
    if (!member) return;
    // Without an immunity meta the flag is never raised, so the modifier counts as on. With one, a
    // target immune at this moment has already lost it.
    if (self->immunityMeta.Empty() || self->_debuffSet) {
      self->_debuffSet = false;
      member->Ivs().Clear(self->key, amount, self->category, self->resource);
    }
  });
}

const std::string& DisposableIV::Description() {
  // The text is kept from the first call on, so later changes to the amounts or keys do not show
  // in it.
  if (!_descCached) {
    // A ready text wins; otherwise the key's format text shows the amount and, in its second
    // place, the growth with the level. That place is always given, empty for a fixed amount, so
    // a text written for a growing amount still formats.
    if (!description.empty() || descriptionKey.Empty()) {
      _desc = description;
    } else {
      _desc = CF::DoWith(descriptionKey.Str(), {FormatArg(amountBase), FormatArg(amountPL)});
    }
    _descCached = true;
  }
  return _desc;
}

void DisposableIV::Describe(Type<DisposableIV>& type) {
  type.Field("key", &DisposableIV::key)
      .Field("category", &DisposableIV::category)
      .Field("resource", &DisposableIV::resource)
      .Field("amountBase", &DisposableIV::amountBase)
      .Field("description", &DisposableIV::description)
      .Field("descriptionKey", &DisposableIV::descriptionKey)
      .Field("immunityMeta", &DisposableIV::immunityMeta);
}

}  // namespace tamsel
