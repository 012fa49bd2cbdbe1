#pragma once

#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/data/asset.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tamsel {

class Element;
class HeroData;

/// One element of the hero catalogue's element list, in the element's colour; pressing it lists
/// that element's heroes, and pressing it again closes the list. Without an element it is a grey,
/// silent slot.
class MenuHeroesElementButton final : public Component {
 public:
  static inline const Vec4 NoElementColour{0.5f, 0.5f, 0.5f, 0.5f};

  AssetRef<Element> element;
  Ref<tamsel::Text> text;
  /// Lists the element's heroes as soon as the button first shows, so that the page does not
  /// open on an empty list.
  bool openAtStart = false;

  void ActivateHeroList();

  void FirstFrame() override;
  void Destroyed() override { _loaded.Dispose(); }

  static void Describe(Type<MenuHeroesElementButton>& type);

 private:
  void Show();
  Disposable _loaded;
};

/// The heroes of one element, one button per hero type, remade whenever its member's "element"
/// changes.
class MenuHeroList final : public Component {
 public:
  Ref<Object> heroButtonContainer;

  void UpdateHeroButtons(const Element* element);

  void FirstFrame() override;
  void Destroyed() override { _watches.Dispose(); }

  static void Describe(Type<MenuHeroList>& type);

 private:
  DisposableBag _watches;
};

/// A hero type in the list: its first tier's framed icon, its name, a line on its tiers and price
/// and a framed icon for each tier. Pressing it opens the details page at the tier last chosen
/// there, and pressing it again closes the page.
class MenuHeroListButton final : public Component {
 public:
  const HeroData* heroData = nullptr;
  Ref<Image> frame, icon;
  Ref<tamsel::Text> nameText, line;
  /// Holds one tier's frame (with an "Icon" child) per tier, in order; those past the last tier
  /// are hidden.
  Ref<Object> tiers;

  void ActivateHeroDetails();

  void Created() override;

  static void Describe(Type<MenuHeroListButton>& type);
};

}  // namespace tamsel
