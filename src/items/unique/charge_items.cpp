/*
 * Turns kills into a modifier that grows on the carrier, with the count stored on the owned copy.
 * A kill raises the count, a subscription multiplies it by the amount per charge into a reactive
 * value, and the carrier's modifier table is given that value, so the entry stays in place while
 * its amount changes. The panel's label follows the same count. Enabled does nothing until
 * FirstFrame has run, and FirstFrame then calls it.
 */
#include "items/unique/charge_items.h"

#include <algorithm>

#include "framework/extensions.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "game/units/hero_base.h"
#include "items/model/item_instance.h"
#include "platform/core/error.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

const Name kNumCharges("numCharges");
Name NameOr(const char* text) { return text ? Name(text) : Name(); }

}  // namespace

ChargeEffect::Charges ChargeEffect::GetNumCharges(ItemInstance& copy) {
  Any& value =
      copy.GetData(kNumCharges, [] { return Any(std::make_shared<ReactiveValue<int>>(0)); });
  return value.As<Charges>();
}

std::string ChargeEffect::Description(const char* descriptionKey, float perCharge) {
  return CF::Do(descriptionKey, perCharge, MaxCharges);
}

void ChargeEffect::PreparePanel(Object& panel, const ItemInstance& copy, const char* formatKey,
                                float perCharge) {
  auto* label = panel.GetComponent<ChargesLabel>();
  if (!label) throw InvalidOperationError(panel.Path() + ": a charges panel needs its label");
  // The count lives on the owned copy; reading it is what makes it, as the first kill would.
  label->Follow(GetNumCharges(const_cast<ItemInstance&>(copy)), formatKey, perCharge);
}

void ChargesLabel::Follow(const std::shared_ptr<ReactiveValue<int>>& charges, const char* formatKey,
                          float perCharge) {
  Ref<Text> text(GetObject().GetComponent<Text>());
  // The callback can run long after this call, so it owns a copy of the key and does not keep the
  // caller's pointer.
  std::string key = formatKey;
  _follow = Extensions::SubscribeAndDo(*charges, [text, key, perCharge](const int& n) {
    if (Text* label = text.Get()) {
      // With 12 charges, an amount of 0.005 puts 0.06 in the effect line and an amount of -5 puts
      // -60 there.
      label->text =
          "\n" + CF::Do("value_charges", n) + "\n" + CF::Do(key, perCharge * static_cast<float>(n));
    }
  });
}

void ChargesLabel::Describe(tamsel::Type<ChargesLabel>& type) {}

void ChargeEffect::FirstFrame(const Item& item, const Kind& kind) {
  _started = true;
  _kind = kind;
  // The template has no member of its own, so the member above the copy is the carrier's.
  _heroHM = Extensions::GetHM(&item.GetObject());
  _heroBase = Ref<HeroBase>(_heroHM ? _heroHM->GameObject().GetComponent<HeroBase>() : nullptr);
  // If the copy is already gone, a loose count at 0 takes its place, so the code below needs no
  // null test, but those charges are stored on no copy.
  std::shared_ptr<ItemInstance> copy = item.instance.lock();
  _charges = copy ? GetNumCharges(*copy) : std::make_shared<ReactiveValue<int>>(0);
  _iv = std::make_shared<ReactiveValue<float>>(0.0f);
  std::shared_ptr<ReactiveValue<float>> iv = _iv;
  float perCharge = kind.perCharge;
  // 40 charges at 0.005 make 0.2, and the cap of 400 makes 2. The callback holds the value itself
  // and not this effect.
  _follow = Extensions::SubscribeAndDo(
      *_charges, [iv, perCharge](const int& n) { iv->Set(static_cast<float>(n) * perCharge); });
  Enabled();
}

void ChargeEffect::Enabled() {
  // Refusing a second call while applied keeps one kill from adding two charges.
  if (!_started || _applied || !_heroHM) return;
  _applied = true;
  _heroHM->Ivs().Set(Name(_kind.key), _iv, NameOr(_kind.category), NameOr(_kind.resource));
  // A hero member without a HeroBase still gets the modifier for charges already on the copy, but
  // gains no new ones.
  if (HeroBase* base = _heroBase.Get()) {
    _kills = base->onKill.Add([this](const ContextPtr&, Monster*) { AddCharge(); });
  }
}

void ChargeEffect::Disabled() {
  _kills.Dispose();
  if (!_applied) return;
  _applied = false;
  // The arguments have to match those given to Set in Enabled. The count and its subscription
  // stay, so enabling again goes on from the same charges.
  _heroHM->Ivs().Clear(Name(_kind.key), _iv, NameOr(_kind.category), NameOr(_kind.resource));
}

// At 399 a kill gives 400, and at 400 the count is set to 400 again. Setting it is also what
// updates the modifier and an open panel.
void ChargeEffect::AddCharge() { _charges->Set(std::min(MaxCharges, _charges->Value() + 1)); }

std::string ItemCauldronOfSouls::Description() const {
  return ChargeEffect::Description("effectDescription_cauldronOfSouls", SpellDmgPct);
}
void ItemCauldronOfSouls::FirstFrame() {
  _effect.FirstFrame(*this, {"o_change%", "spell", "life", SpellDmgPct});
}
void ItemCauldronOfSouls::Describe(tamsel::Type<ItemCauldronOfSouls>& type) { type.Base<Item>(); }

std::string ItemHelmOfAwe::Description() const {
  return ChargeEffect::Description("effectDescription_helmOfAwe", SpellCritDmgPct);
}
void ItemHelmOfAwe::FirstFrame() {
  _effect.FirstFrame(*this, {"criticalMultiplier%", "spell", nullptr, SpellCritDmgPct});
}
void ItemHelmOfAwe::Describe(tamsel::Type<ItemHelmOfAwe>& type) { type.Base<Item>(); }

std::string ItemSpearOfDestiny::Description() const {
  return ChargeEffect::Description("effectDescription_spearOfDestiny", PhysCritDmgPct);
}
void ItemSpearOfDestiny::FirstFrame() {
  _effect.FirstFrame(*this, {"criticalMultiplier%", "physical", nullptr, PhysCritDmgPct});
}
void ItemSpearOfDestiny::Describe(tamsel::Type<ItemSpearOfDestiny>& type) { type.Base<Item>(); }

std::string ItemSpiritVessel::Description() const {
  return ChargeEffect::Description("effectDescription_spiritVessel", PhysDmgBonus);
}
void ItemSpiritVessel::FirstFrame() {
  _effect.FirstFrame(*this, {"o_change+", "physical", "life", PhysDmgBonus});
}
void ItemSpiritVessel::Describe(tamsel::Type<ItemSpiritVessel>& type) { type.Base<Item>(); }

std::string ItemTarnhelm::Description() const {
  return ChargeEffect::Description("effectDescription_tarnhelm", ItemQualityPct);
}
void ItemTarnhelm::FirstFrame() {
  // Both names are left null, which NameOr turns into default names; the cap gives 400 * 0.004 =
  // 1.6.
  _effect.FirstFrame(*this, {"itemQuality%", nullptr, nullptr, ItemQualityPct});
}
void ItemTarnhelm::Describe(tamsel::Type<ItemTarnhelm>& type) { type.Base<Item>(); }

}  // namespace tamsel
