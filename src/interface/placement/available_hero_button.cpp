/*
 * Keeps one offer's button in step with the Patron's gold and population, and turns input on it
 * into a popup or a placement. Three reactive values feed cached floats, a change in one of them
 * works out affordability again, and the result lands in the button's interactable flag, which
 * BeginDrag reads as its gate. Init and Enabled may come in either order, since the flag is left
 * alone until both have run.
 */
#include "interface/placement/available_hero_button.h"

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/outcomes/change_resource.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "interface/hero_info/hero_info_popup.h"
#include "interface/input/ui_controller.h"
#include "interface/placement/hero_placement_circle.h"
#include "platform/core/error.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"

namespace tamsel {

namespace {}  // namespace

// Keeps the address and not a copy, so the data must outlive this button.
void AvailableHeroButton::Init(const tamsel::HeroData& heroData) {
  if (_initd) throw NotSupportedError();
  _heroData = &heroData;
  _initd = true;
  UpdateInteractable();
}

// Both limits are inclusive: with 100 gold and 8 of 10 population in use, an offer of 100 gold and
// 2 population passes, while 3 population fails because 11 is over 10.
bool AvailableHeroButton::Affordable() const {
  if (!_heroData) return false;
  return _heroData->SummonCost() <= _gold && _maxPop >= _curPop + _heroData->SummonPopulationCost();
}

void AvailableHeroButton::UpdateInteractable() {
  if (!_initd || !_ready || !button) return;
  button->interactable = Affordable();
}

void AvailableHeroButton::Enabled() {
  _hm = Extensions::GetHM(&GetObject());
  _disp = DisposableBag();
  const MemberPtr& patron = Patron::HM();
  if (patron) {
    auto watch = [this](ReactiveShare<float> share, float* into) {
      // The callback writes through a pointer to a member of this component, so it must not
      // outlive it; Disabled disposes the bag that holds it.
      _disp.Add(Extensions::SubscribeAndDo(*share.obj, [this, into](const float& value) {
        *into = value;
        UpdateInteractable();
      }));
      // Moved from last, because the subscription above still reads through share.obj.
      _disp.Add(std::move(share).ToDisposable());
    };
    watch(DVResource::GetOrDefaultReactive(patron, Patron::Gold), &_gold);
    watch(DVResource::GetOrDefaultReactive(patron, Patron::Population), &_curPop);
    watch(DVMeta<float>::GetOrDefaultReactive(patron, OChangeResource::MaxKey(Patron::Population)),
          &_maxPop);
  }
  // Set after the three watches, so a value delivered during subscribing cannot judge the offer
  // while the other floats are still stale.
  _ready = true;
  UpdateInteractable();
}

void AvailableHeroButton::Disabled() {
  _ready = false;
  _disp.Dispose();
}

void AvailableHeroButton::PointerClick(PointerEvent&) {
  auto* rect = GetObject().GetComponent<RectTransform>();
  // Not gated by interactable, so an offer the Patron cannot afford can still be looked at.
  if (!_heroData || !rect || !HeroInfoPopup::Instance()) return;
  HeroInfoPopup::Activate(*_heroData, *rect);
}

void AvailableHeroButton::BeginDrag(PointerEvent&) {
  if (!button || !button->interactable || !_heroData) return;
  ENamedTrigger::Do(Name("dismissUI"));
  // Refreshed before the circle is made, since both the call below and the circle's Created place
  // it at this point.
  UIController::UpdateGroundPoint();
  Object& circle = Instantiate(TamselGameController::Get().heroPlacementCirclePrefab.Get(),
                               UIController::GroundPoint.point, Quat(1, 0, 0, 0), nullptr);
  if (auto* placement = circle.GetComponent<HeroPlacementCircle>()) {
    // Must be set before the circle's first Move, which ends a placement that has no button.
    placement->availableHeroButton = this;
  }
}

void AvailableHeroButton::Describe(Type<AvailableHeroButton>& type) {
  type.Field("_button", &AvailableHeroButton::button);
}

}  // namespace tamsel
