/*
 * Implements the common item base and the items whose effect is a list of stat modifiers. A
 * template and a spawned copy run the same class; the weak instance link leads from a copy to its
 * carrier and is empty on a template. Modifiers go on at the first frame or a later enable and
 * come off at disable, and the stored handles tell whether they are in force.
 */
#include "items/model/item.h"

#include "framework/extensions.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero_base.h"
#include "items/model/item_instance.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {

std::string Item::Name() const { return LC::Do(Key()); }

// The tier is used as an index unchecked, so an override of RarityTier() must stay within the sell
// amounts.
float Item::SellAmount() const {
  return TamselGameController::ItemSellAmount()[static_cast<size_t>(RarityTier())];
}

const Template* Item::CustomDescription(const ItemInstance&) const {
  return _customDescription.Empty() ? nullptr : &_customDescription.Get();
}

HeroBase* Item::Carrier() const {
  std::shared_ptr<ItemInstance> copy = instance.lock();
  return copy ? copy->Carrier() : nullptr;
}

MemberPtr Item::HM() const {
  HeroBase* carrier = Carrier();
  return carrier ? carrier->HM() : nullptr;
}

void Item::Describe(tamsel::Type<Item>& type) {
  type.Field("icon", &Item::icon).Field("_customDescription", &Item::_customDescription);
}

const Item::IVs& ItemWithIVs::GetIVs() const {
  if (_ivs.empty()) _ivs = _IVs();
  return _ivs;
}

std::string ItemWithIVs::Description() const {
  std::string text;
  for (const std::shared_ptr<DisposableIV>& iv : GetIVs()) {
    if (!text.empty()) text += '\n';
    text += iv->Description();
  }
  return text;
}

std::shared_ptr<DisposableIV> ItemWithIVs::Iv(const char* key, float amountBase,
                                              std::optional<float> amountPL,
                                              const char* descriptionKey, const char* category,
                                              const char* resource, bool penalty) {
  // A missing category or resource becomes an empty Name instead of a Name built from null.
  auto name = [](const char* text) { return text ? tamsel::Name(text) : tamsel::Name(); };
  return std::make_shared<DisposableIV>(
      tamsel::Name(key), amountBase, amountPL, tamsel::Name(descriptionKey), name(category),
      name(resource), penalty ? tamsel::Name("itemDebuff") : tamsel::Name());
}

void ItemWithIVs::FirstFrame() {
  _started = true;
  _hm = Extensions::GetHM(&GetObject());
  Apply();
}

void ItemWithIVs::Enabled() {
  // Before the first frame _hm is not set, so an early enable leaves the work to FirstFrame().
  if (_started) Apply();
}

void ItemWithIVs::Apply() {
  // Held handles mean the modifiers are already on; a second pass would add them twice.
  if (!_hm || !_ivDisposables.empty()) return;
  // The level is the carrier's, or the item's own member's when nobody carries it; the modifiers
  // themselves go on _hm.
  MemberPtr level = HM() ? HM() : _hm;
  for (const std::shared_ptr<DisposableIV>& iv : _IVs())
    _ivDisposables.push_back(iv->Do(_hm, level));
}

void ItemWithIVs::Disabled() {
  for (Disposable& handle : _ivDisposables) handle.Dispose();
  // Emptying the list is what lets the next Enabled() apply the modifiers again.
  _ivDisposables.clear();
}

void ItemWithIVs::Describe(tamsel::Type<ItemWithIVs>& type) { type.Base<Item>(); }

}  // namespace tamsel
