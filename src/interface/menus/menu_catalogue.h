#pragma once

#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tamsel {

class Item;
class MonsterAbility;
class MonsterAbilityDetails;

/// One item of the catalogue: its icon in the frame of its rarity. A press opens the game's item
/// popup for it, without buttons; a second press on the same tile closes it.
class MenuItemDisplay final : public Component {
 public:
  const Item* item = nullptr;
  Ref<Image> itemFrame, itemIcon;

  void SummonPopup();

  void FirstFrame() override;
  void PointerDown(PointerEvent& event) override;

  static void Describe(Type<MenuItemDisplay>& type);

 private:
  bool _popupJustDismissed = false;
};

/// Fills the catalogue's item page with a tile for every item of the scene's item list (the item
/// controller's), in its order.
class MenuItemList final : public Component {
 public:
  TemplateRef tilePrefab;
  Ref<Object> container;

  void FirstFrame() override;

  static void Describe(Type<MenuItemList>& type);
};

/// Fills the catalogue's monster ability page with a tile for each ability of the scene's wave
/// controller, in its order.
class MenuMonsterAbilityList final : public Component {
 public:
  TemplateRef tilePrefab;
  Ref<Object> container;
  /// The menu's own ability popup, drawn above the menu window.
  Ref<MonsterAbilityDetails> popup;

  void FirstFrame() override;

  static void Describe(Type<MenuMonsterAbilityList>& type);
};

/// One monster ability of the catalogue.
class MenuMonsterAbilityDisplay final : public Component {
 public:
  const MonsterAbility* ability = nullptr;
  Ref<MonsterAbilityDetails> popup;
  Ref<Image> background, icon;

  void SummonPopup();

  void FirstFrame() override;
  void PointerDown(PointerEvent& event) override;

  static void Describe(Type<MenuMonsterAbilityDisplay>& type);

 private:
  bool PopupShowsThis() const;

  bool _popupJustDismissed = false;
};

}  // namespace tamsel
