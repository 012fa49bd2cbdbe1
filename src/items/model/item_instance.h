#pragma once

#include <functional>
#include <memory>

#include "platform/core/any.h"
#include "platform/core/name.h"
#include "platform/core/ordered_map.h"
#include "platform/core/shared.h"
#include "platform/scene/ref.h"

namespace tamsel {

class HeroBase;
class Item;
class Object;
class Template;

/// One owned copy of an item: made when an item drops, is bought or granted, and then stored (in
/// the inventory) or carried by one hero, until it is sold or, for a juice, drunk. It owns the
/// spawned copy of its template while carried, and keeps the state that must survive moves
/// between heroes (charges, cooldowns).
class ItemInstance final : public Shared {
 public:
  explicit ItemInstance(const Template& itemTemplate);

  /// The template's item component.
  const Item& item() const { return *_item; }
  const Template& ItemTemplate() const { return *_template; }
  /// The carrier; a destroyed one counts as none (a sold hero's copies are stored without being
  /// taken off it).
  HeroBase* Carrier() const;
  /// The spawned copy while carried.
  Object* SpawnedCopy() const;

  /// The copy's own value under `key`, made by `initialiser` when missing.
  Any& GetData(Name key, const std::function<Any()>& initialiser);

  /// Moves the copy to `hero`, or with none from its carrier into storage.
  void AssignTo(HeroBase* hero);
  /// Takes the copy off its carrier, into storage unless `skipInventory`.
  void Unassign(bool skipInventory);
  /// Drinks a juice copy: on `hero` (and the heroes around it for a swag juice), or with none on
  /// the Patron. The copy is gone afterwards.
  void Apply(HeroBase* hero);
  void Sell();

 private:
  void AddJuiceInstance(HeroBase* hero);

  const Template* _template;
  const Item* _item;
  OrderedMap<Name, Any> _data;
  Ref<Object> _obj;
  Ref<HeroBase> _hero;
};

}  // namespace tamsel
