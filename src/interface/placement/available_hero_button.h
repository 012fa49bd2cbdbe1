#pragma once

#include "framework/hierarchy/hierarchy_member.h"
#include "game/units/hero_data.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"

namespace tamsel {

/// One entry of the offer bar: the hero tier it offers, interactable only while the Patron has the
/// gold and the room in population for it. Dragging it onto the field starts a placement; a click
/// shows what it offers.
class AvailableHeroButton final : public Component {
 public:
  Ref<Button> button;

  /// Binds the offered tier, once; a second call is an error.
  void Init(const tamsel::HeroData& heroData);
  /// The offered tier; null before `Init`.
  const tamsel::HeroData* HeroData() const { return _heroData; }
  /// Whether the Patron can pay for the offered tier now, as the button shows it.
  bool Affordable() const;
  /// Makes the button interactable exactly while the offer is affordable.
  void UpdateInteractable();

  void Enabled() override;
  void Disabled() override;
  /// A click (a press that did not become a drag) shows the offered tier in the hero info popup.
  void PointerClick(PointerEvent& event) override;
  void BeginDrag(PointerEvent& event) override;
  /// Handled, doing nothing, so that drags are delivered to this button.
  void Drag(PointerEvent& event) override {}

  static void Describe(Type<AvailableHeroButton>& type);

 private:
  const tamsel::HeroData* _heroData = nullptr;
  MemberPtr _hm;
  bool _initd = false;
  bool _ready = false;
  float _gold = 0, _curPop = 0, _maxPop = 0;
  DisposableBag _disp;
};

}  // namespace tamsel
