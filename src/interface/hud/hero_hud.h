#pragma once

#include <memory>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "game/units/hero.h"
#include "platform/core/disposable.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

template <class T>
class Type;

/// The heads-up display over the selected hero: the ground ring under it, its summary and the
/// buttons the hero publishes in its meta "heroButtonsUsed". It follows the one selection channel,
/// "selectedHero" on the interface member, copies each button's settings into that button's member
/// before showing it, and writes the shown hero's tier component into its own member's meta
/// "hero" for the widgets below it.
class HeroHUD final : public Component {
 public:
  /// Lets the display show while the interface is not in the "normal" mode; cleared whenever a
  /// scene unloads.
  static inline bool forceCanActivate = false;
  static bool CanActivate();

  /// The member the widgets of the display read "hero" from.
  const MemberPtr& ThisHM() const { return _thisHM; }
  /// The member shown, or none.
  const MemberPtr& ShownHero() const { return _hero; }
  Object* SelectionCircle() const { return _heroSelectedCircle.Get(); }

  /// Clears the player's selection, which hides the display; data runs it on "dismissUI".
  void Deselect(const ContextPtr& context);

  void Created() override;
  void FirstFrame() override;
  void LateFrame() override;
  void Destroyed() override;

  static void Describe(Type<HeroHUD>& type);

 private:
  void ProcessSelected(const MemberPtr& selected);
  void ShowButtons(const HeroButtonList& list);
  void PlaceCircle(Object& heroObject);
  void DestroyCircle();
  void Follow();

  MemberPtr _thisHM;
  MemberPtr _hero;
  Ref<Object> _heroSelectedCircle;
  HeroButtonListPtr _buttons;
  DisposableBag _watches;
};

}  // namespace tamsel
