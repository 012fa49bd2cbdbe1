/*
 * Moves one owned item between storage, a hero and its final use, keeping the controller's stock,
 * the hero's item list and the spawned copy in step. Assigning takes the item out of its old
 * place, then records the hero, spawns the template under it and links the spawned component back.
 * Drinking a juice withdraws the item, then spawns, counts and applies the effect for each
 * drinker.
 */
#include "items/model/item_instance.h"

#include "framework/extensions.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/member_pickers.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/targeting/hero_helper.h"
#include "game/units/hero_base.h"
#include "items/economy/item_controller.h"
#include "items/model/item.h"
#include "items/model/juice.h"
#include "platform/core/error.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "services/sound/sound_controller.h"

namespace tamsel {

ItemInstance::ItemInstance(const Template& itemTemplate)
    : _template(&itemTemplate), _item(itemTemplate.GetComponent<Item>()) {
  if (!_item) throw ArgumentError(itemTemplate.Name() + ": an item template carries an item");
}

HeroBase* ItemInstance::Carrier() const { return _hero.Get(); }
Object* ItemInstance::SpawnedCopy() const { return _obj.Get(); }

Any& ItemInstance::GetData(Name key, const std::function<Any()>& initialiser) {
  return _data.GetOrAdd(key, initialiser);
}

void ItemInstance::AssignTo(HeroBase* hero) {
  std::shared_ptr<ItemInstance> self = SharedFrom(this);
  if (!Carrier()) {
    ItemController::WithdrawItem(self);
  } else {
    // Storage is skipped when another hero takes the copy, so it is not deposited on the way.
    Unassign(hero != nullptr);
  }
  if (!hero) return;
  _hero = Ref<HeroBase>(hero);
  hero->AddItem(self);
  Object& spawned = Instantiate(*_template, &hero->GetObject());
  // Without this link the spawned item finds no owned copy, and its Carrier() and HM() return
  // null.
  if (auto* item = spawned.GetComponent<Item>()) item->instance = self;
  _obj = Ref<Object>(&spawned);
  SoundController::Play("equip");
}

void ItemInstance::Unassign(bool skipInventory) {
  // Keeps this copy alive should RemoveItem() drop the hero's reference to it.
  std::shared_ptr<ItemInstance> self = SharedFrom(this);
  if (Object* spawned = _obj.Get()) spawned->Destroy();
  _obj = Ref<Object>();
  if (HeroBase* hero = _hero.Get()) hero->RemoveItem(self);
  _hero = Ref<HeroBase>();
  if (!skipInventory) ItemController::DepositItem(self);
}

void ItemInstance::Apply(HeroBase* hero) {
  // Checked before the withdrawal, so an item that is no juice stays where it is; the static_cast
  // in AddJuiceInstance() relies on this check too.
  const auto* juice = dynamic_cast<const Juice*>(_item);
  if (!juice) throw InvalidOperationError(_template->Name() + ": only a juice is drunk");
  ItemController::WithdrawItem(SharedFrom(this));
  SoundController::Play("drink");
  if (!hero || juice->ApplicationRadius() == 0) {
    AddJuiceInstance(hero);
    return;
  }
  auto condition = HeroHelper::ConditionStandard(HeroMonster::Type::Hero, nullptr);
  std::vector<MemberPtr> near = DVHMsNearest::Do(
      hero->GetObject().transform.Position(), juice->ApplicationRadius(),
      static_cast<int>(TamselGameController::HeroMonsterSelectionMask()), nullptr, condition);
  // The chosen hero gets no separate drink: it takes part as one of the members the search finds.
  for (const MemberPtr& member : near) {
    if (HeroBase* drinker = member->GameObject().GetComponent<HeroBase>())
      AddJuiceInstance(drinker);
  }
}

void ItemInstance::AddJuiceInstance(HeroBase* hero) {
  const MemberPtr& member = hero ? hero->HM() : Patron::HM();
  Name key(_item->Key());
  int count = DVMeta<int>::GetOrDefault(member, key, false);
  // Spawned on the first drink only: a second one finds a count of 1, spawns nothing and stores 2.
  if (count == 0) Instantiate(*_template, &member->GameObject());
  OSetMeta::Do(member, key, Any(count + 1));
  // Comes after the new count is stored, so an extra effect sees the stack with this drink
  // included.
  static_cast<const Juice*>(_item)->Apply(hero);
}

void ItemInstance::Sell() { ItemController::SellItem(SharedFrom(this)); }

}  // namespace tamsel
