/*
 * Fills the hero details page from two meta values and offers a static way to open the menu at it.
 * OpenHeroFullDetails writes to the menu's members and calls no controller object; the controller
 * listens to its own member and stores each new value before redrawing. UpdateHeroDetails is the
 * drawing path for both: it writes texts and icons, sets up the tier buttons and replaces the hero
 * type's own panel. Created must find the member before FirstFrame subscribes to it.
 */
#include "interface/menus/menu_hero_details_controller.h"

#include <string>

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero.h"
#include "heroes/details/hero_details.h"
#include "interface/hero_info/hero_stat_list.h"
#include "interface/menus/menu_hero_tier_button.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

void Write(const MemberPtr& hm, Name key, Any value) {
  if (hm) OSetMeta::Do(hm, key, std::move(value));
}

void SetText(const Ref<tamsel::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

void MenuHeroDetailsController::OpenHeroFullDetails(const tamsel::HeroData& heroData,
                                                    tamsel::Hero* hero) {
  ENamedTrigger::Do(Name("dismissUI"));
  Write(TamselGameController::Menu(), MenuKeys::Active, Any(true));
  Write(TamselGameController::MenuHeroElementList(), MenuKeys::Active, Any(true));
  MemberPtr list = TamselGameController::MenuHeroList();
  // The element goes in before the activation, so the list opens on the heroes that share
  // heroData's element.
  Write(list, MenuKeys::Element, Any(&heroData.GetElement()));
  Write(list, MenuKeys::Active, Any(true));
  MemberPtr details = TamselGameController::MenuHeroDetails();
  Write(details, MenuKeys::HeroData, Any(&heroData));
  Write(details, MenuKeys::Hero, hero ? Any(Ref<tamsel::Hero>(hero)) : Any());
  Write(details, MenuKeys::Active, Any(true));
}

void MenuHeroDetailsController::Created() {
  _hm = Extensions::GetHM(&GetObject());
  if (!_hm) {
    throw InvalidOperationError("MenuHeroDetailsController on " + GetObject().GetName() +
                                ": no member host above it");
  }
}

void MenuHeroDetailsController::FirstFrame() {
  auto heroData = DVMeta<const tamsel::HeroData*>::GetOrDefaultReactive(_hm, MenuKeys::HeroData);
  // Each of the two subscriptions keeps its value in a field, because a redraw needs both and is
  // told of only one. The reactive value moves into the bag last, as the subscription is made
  // through it while it is still whole.
  _watches.Add(Extensions::SubscribeAndDo(*heroData.obj, [this](const tamsel::HeroData* data) {
    _heroData = data;
    UpdateHeroDetails();
  }));
  _watches.Add(std::move(heroData).ToDisposable());
  auto hero = DVMeta<Ref<tamsel::Hero>>::GetOrDefaultReactive(_hm, MenuKeys::Hero);
  _watches.Add(Extensions::SubscribeAndDo(*hero.obj, [this](const Ref<tamsel::Hero>& placed) {
    _hero = placed;
    UpdateHeroDetails();
  }));
  _watches.Add(std::move(hero).ToDisposable());
}

HeroDetails* MenuHeroDetailsController::Panel() const {
  Object* panel = _heroDetails.Get();
  return panel ? panel->GetComponent<HeroDetails>() : nullptr;
}

void MenuHeroDetailsController::UpdateHeroDetails() {
  // Without hero data the page keeps whatever it last showed; nothing is cleared.
  if (!_heroData) return;
  const tamsel::HeroData& data = *_heroData;
  const tamsel::Element& element = data.GetElement();
  SetText(_heading, LC::Do(data.NameKey()));
  ShowTierButtons(data);

  const std::vector<Sprite>& frames = TamselGameController::Get().heroFramesByRarity;
  if (_heroIconBackground) {
    // Emptied first, so that a rarity with no frame does not keep the previous hero's: with 4
    // frames, rarity 4 fails the test and leaves no sprite.
    _heroIconBackground->sprite = Sprite();
    if (data.RarityTier() >= 0 && static_cast<size_t>(data.RarityTier()) < frames.size())
      _heroIconBackground->sprite = frames[static_cast<size_t>(data.RarityTier())];
    _heroIconBackground->color = element.colour;
  }
  if (_heroIconForeground) _heroIconForeground->sprite = data.Icon();

  // In a language that uses spaces, an element text of "Fire" at level 2 reads "Fire 2", otherwise
  // "Fire2".
  SetText(_element, LC::Do("element_" + element.key) +
                        (LocalisationController::UsesSpaces() ? " " : "") +
                        std::to_string(data.SummonElementLevel()));
  SetText(_fromWave, std::to_string(data.SummonWaveNumber()));
  SetText(_goldCost, NumberText(data.SummonCost()));
  SetText(_populationCost, NumberText(data.SummonPopulationCost()));
  SetText(_maxItems, std::to_string(data.ItemLimit()));

  // A hero without the physical category counts as a spell hero. The key chosen here serves as
  // both sprite name and text key.
  std::string typeKey = data.Categories()->Contains(Name("physical"))
                            ? "menu_heroDetails_heroType_physical"
                            : "menu_heroDetails_heroType_spell";
  if (_typeIcon) _typeIcon->sprite = TamselGameController::NamedSprite(Name(typeKey));
  SetText(_typeText, LC::Do(typeKey));

  tamsel::Hero* hero = _hero.Get();
  // The panel is rebuilt on every redraw, even for the same tier. Emptying the reference lets
  // Panel() give null when the new tier has no panel of its own.
  if (Object* old = _heroDetails.Get()) old->Destroy();
  _heroDetails = Ref<Object>();
  if (!data.detailsUI.Empty() && _heroDetailsContainer) {
    Object& panel = Instantiate(data.detailsUI.Get(), _heroDetailsContainer.Get());
    // Stored before the component check, so a panel that fails it is still destroyed by the next
    // redraw.
    _heroDetails = Ref<Object>(&panel);
    auto* details = panel.GetComponent<HeroDetails>();
    if (!details) {
      throw InvalidOperationError("hero \"" + data.assetName.Str() +
                                  "\": its details panel has no HeroDetails at its root");
    }
    details->Prepare(data, hero);
  }
  if (_heroStatList) _heroStatList->Prepare(data, hero);
}

// Pairs the chain of tiers with the container's existing children by position and creates none.
// With 3 tiers and 5 buttons, buttons 0 to 2 are filled and 3 and 4 hidden; tiers beyond the last
// button are not shown.
void MenuHeroDetailsController::ShowTierButtons(const tamsel::HeroData& shown) {
  Object* container = _tierButtonContainer.Get();
  if (!container) return;
  const std::vector<Object*>& buttons = container->Children();
  size_t i = 0;
  for (const tamsel::HeroData* tier = &shown.FirstTier(); tier && i < buttons.size();
       tier = tier->NextTier(), ++i) {
    Object& object = *buttons[i];
    object.SetActive(true);
    if (auto* tierButton = object.GetComponent<MenuHeroTierButton>()) {
      tierButton->tier = static_cast<int>(i);
      tierButton->heroData = tier;
    }
    // UpgradeTier must equal the place in the chain counted from 0: for a shown tier of 1, the
    // second button is bright and cannot be pressed.
    bool isShown = static_cast<int>(i) == shown.UpgradeTier();
    if (auto* button = object.GetComponent<Button>()) button->interactable = !isShown;
    if (auto* image = object.GetComponent<Image>())
      image->color = isShown ? ActiveTierColour : InactiveTierColour;
  }
  for (; i < buttons.size(); ++i) buttons[i]->SetActive(false);
}

void MenuHeroDetailsController::Describe(Type<MenuHeroDetailsController>& type) {
  type.Field("_heading", &MenuHeroDetailsController::_heading)
      .Field("_element", &MenuHeroDetailsController::_element)
      .Field("_fromWave", &MenuHeroDetailsController::_fromWave)
      .Field("_goldCost", &MenuHeroDetailsController::_goldCost)
      .Field("_populationCost", &MenuHeroDetailsController::_populationCost)
      .Field("_maxItems", &MenuHeroDetailsController::_maxItems)
      .Field("_typeText", &MenuHeroDetailsController::_typeText)
      .Field("_heroIconBackground", &MenuHeroDetailsController::_heroIconBackground)
      .Field("_heroIconForeground", &MenuHeroDetailsController::_heroIconForeground)
      .Field("_typeIcon", &MenuHeroDetailsController::_typeIcon)
      .Field("_tierButtonContainer", &MenuHeroDetailsController::_tierButtonContainer)
      .Field("_heroDetailsContainer", &MenuHeroDetailsController::_heroDetailsContainer)
      .Field("_heroStatList", &MenuHeroDetailsController::_heroStatList)
      .Method("UpdateHeroDetails", &MenuHeroDetailsController::UpdateHeroDetails);
}

}  // namespace tamsel
