#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/callbacks.h"
#include "platform/core/disposable.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/scene/component.h"

namespace tamsel {

class ItemInstance;
class Monster;
template <class T>
class Type;

/// What belongs to a placed hero as such, whatever tier stands on it: the carried items and their
/// limit, the level that follows experience and the level cap, the pointer handling that selects
/// the hero, and the kill notice. It sits on the hero base object beside the member's host and
/// lives from the summon until the hero is sold.
class HeroBase final : public Component {
 public:
  using ItemPtr = std::shared_ptr<ItemInstance>;

  /// Raised when a monster's death is credited to this hero.
  Callbacks<const ContextPtr&, Monster*> onKill;
  /// Item slots; the tier writes it.
  int itemLimit = 0;

  const MemberPtr& HM() const { return _hm; }
  const ReadOnlyReactiveCollection<ItemPtr>& Items() const { return *_items; }
  /// Kept in step with the item's carrier by the item itself; neither checks the limit.
  void AddItem(const ItemPtr& item) { _items->Add(item); }
  void RemoveItem(const ItemPtr& item) { _items->Remove(item); }
  void Killed(const ContextPtr& context, Monster* monster);

  // What the pointer does on the hero. A press on the selected hero leaves the selection to the
  // interface's dismissal; a drag never changes it.
  void OnPointerEnter();
  void OnPointerExit();
  void OnPointerDown();
  void OnPointerBeginDrag();
  void OnPointerUp();
  void OnPointerClick();

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override;
  void PointerEnter(PointerEvent&) override { OnPointerEnter(); }
  void PointerExit(PointerEvent&) override { OnPointerExit(); }
  void PointerDown(PointerEvent&) override { OnPointerDown(); }
  void BeginDrag(PointerEvent&) override { OnPointerBeginDrag(); }
  void PointerUp(PointerEvent&) override { OnPointerUp(); }
  void PointerClick(PointerEvent&) override { OnPointerClick(); }

  static void Describe(Type<HeroBase>& type);

 private:
  void EvaluateLevel();
  bool Selected() const;

  MemberPtr _hm;
  std::shared_ptr<ReactiveCollection<ItemPtr>> _items =
      std::make_shared<ReactiveCollection<ItemPtr>>();
  FloatValue _experience;
  FloatValue _levelCap;
  bool _justDeselectedOrDragged = false;
  DisposableBag _watches;
};

}  // namespace tamsel
