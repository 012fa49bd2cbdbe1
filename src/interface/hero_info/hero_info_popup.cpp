/*
 * Shows one hero's data in the scene's single popup, beside the rect that was pressed. The static
 * calls reach it through the instance that Created registers. Activate fills the widgets first and
 * then has the positioner open; whether the popup is open is asked of the positioner alone, so
 * there is no second flag to keep in step. A touch outside the interface arrives as a named
 * trigger and closes it.
 */
#include "interface/hero_info/hero_info_popup.h"

#include <string>

#include "framework/events/named_trigger.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero_data.h"
#include "interface/layout/quadrant_positioner.h"
#include "interface/menus/menu_hero_details_controller.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/scene/object.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

const Name kPhysical("physical");

}  // namespace

void HeroInfoPopup::Activate(const HeroData& heroData, RectTransform& rect) {
  HeroInfoPopup* popup = _instance;
  if (!popup) throw InvalidOperationError("HeroInfoPopup: the scene has no hero info popup");
  // Both tests are needed: the last rect is still remembered after closing, so a press on the same
  // offer must be able to open the popup again. A press on another offer while it is open refills
  // and moves it.
  if (Active() && popup->_lastUsedRect.Get() == &rect) {
    // Nothing is closed directly here; the popup goes when a listener of this trigger deactivates
    // it.
    ENamedTrigger::Do(Name("dismissPopups"));
    return;
  }
  // Only the address is kept, and the details button reads it later, so the hero data must outlive
  // its display.
  popup->_heroData = &heroData;
  popup->Display();
  popup->_quad->Activate(rect);
  popup->_lastUsedRect = Ref<RectTransform>(&rect);
}

void HeroInfoPopup::Deactivate() {
  if (_instance && _instance->_quad) _instance->_quad->Deactivate();
}

bool HeroInfoPopup::Active() { return _instance && _instance->_quad && _instance->_quad->Active(); }

void HeroInfoPopup::OpenHeroFullDetails() {
  if (_heroData) MenuHeroDetailsController::OpenHeroFullDetails(*_heroData, nullptr);
}

void HeroInfoPopup::Display() {
  if (!_heroData) return;
  const HeroData& data = *_heroData;
  const std::vector<Sprite>& frames = TamselGameController::Get().heroFramesByRarity;
  if (_frame) {
    // Cleared first, so that a tier without a frame doesn't keep the previous hero's. With 5
    // frames, tiers 0 to 4 have one; the sign is tested before the cast, which would turn -1 into
    // a huge index.
    _frame->sprite = Sprite();
    if (data.RarityTier() >= 0 && static_cast<size_t>(data.RarityTier()) < frames.size())
      _frame->sprite = frames[static_cast<size_t>(data.RarityTier())];
    _frame->color = data.GetElement().colour;
  }
  if (_icon) {
    _icon->sprite = Sprite();
    _icon->sprite = data.Icon();
  }
  if (_name) _name->text = LC::Do(data.NameKey());
  if (_goldCost) _goldCost->text = NumberText(data.SummonCost());
  if (_populationCost) _populationCost->text = NumberText(data.SummonPopulationCost());
  if (_type) {
    // There is no test for spells: a hero without the physical category is shown as a spell hero.
    bool physical = data.Categories()->Contains(kPhysical);
    _type->sprite = TamselGameController::NamedSprite(
        Name(physical ? "menu_heroDetails_heroType_physical" : "menu_heroDetails_heroType_spell"));
  }
}

void HeroInfoPopup::Created() {
  _instance = this;
  _quad = GetObject().GetComponent<QuadrantPositioner>();
  // Checked at creation because the touch handler uses the positioner without a test for null.
  if (!_quad) {
    throw InvalidOperationError("HeroInfoPopup on " + GetObject().GetName() +
                                ": needs a QuadrantPositioner");
  }
}

void HeroInfoPopup::FirstFrame() {
  _nonUITouch = ENamedTrigger::Subscribe(Name("nonUITouch"), [this](const MemberPtr&) {
    if (_quad->Active()) _quad->Deactivate();
  });
}

void HeroInfoPopup::Destroyed() {
  // The handler captures this component, so the subscription must not outlast it.
  _nonUITouch.Dispose();
  // Leaves the registration alone when another popup has taken it over.
  if (_instance == this) _instance = nullptr;
}

void HeroInfoPopup::Describe(Type<HeroInfoPopup>& type) {
  type.Field("_frame", &HeroInfoPopup::_frame)
      .Field("_icon", &HeroInfoPopup::_icon)
      .Field("_type", &HeroInfoPopup::_type)
      .Field("_name", &HeroInfoPopup::_name)
      .Field("_goldCost", &HeroInfoPopup::_goldCost)
      .Field("_populationCost", &HeroInfoPopup::_populationCost)
      .Method("OpenHeroFullDetails", &HeroInfoPopup::OpenHeroFullDetails);
}

}  // namespace tamsel
