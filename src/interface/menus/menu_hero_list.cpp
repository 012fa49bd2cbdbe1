#include "interface/menus/menu_hero_list.h"

#include <vector>

#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/element.h"
#include "game/units/hero_data.h"
#include "interface/menus/menu_hero_details_controller.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

bool IsActive(const MemberPtr& hm) {
  return hm && DVMeta<bool>::GetOrDefault(hm, MenuKeys::Active, false);
}

}  // namespace

void MenuHeroesElementButton::FirstFrame() {
  if (LocalisationController::Loaded()) {
    Show();
  } else {
    _loaded = LocalisationController::onLoaded.Add([this] { Show(); });
  }
}

void MenuHeroesElementButton::Show() {
  auto* image = GetObject().GetComponent<Image>();
  if (element.Empty()) {
    if (auto* button = GetObject().GetComponent<Button>()) button->interactable = false;
    if (image) image->color = NoElementColour;
    if (text) text->text.clear();
    return;
  }
  if (image) image->color = element.Get().colour;
  if (text) text->text = LC::Do("element_" + element.Get().key);
}

void MenuHeroesElementButton::ActivateHeroList() {
  if (element.Empty()) return;
  const Element* mine = &element.Get();
  MemberPtr list = TamselGameController::MenuHeroList();
  const Element* shown = DVMeta<const Element*>::GetOrDefault(list, MenuKeys::Element, false);
  if (IsActive(list)) {
    if (shown == mine) {
      OSetMeta::Do(list, MenuKeys::Active, Any());
    } else {
      OSetMeta::Do(list, MenuKeys::Element, Any(mine));
    }
  } else {
    OSetMeta::Do(list, MenuKeys::Active, Any(true));
    OSetMeta::Do(list, MenuKeys::Element, Any(mine));
  }
  OSetMeta::Do(TamselGameController::MenuHeroDetails(), MenuKeys::Active, Any());
}

void MenuHeroesElementButton::Describe(Type<MenuHeroesElementButton>& type) {
  type.Field("element", &MenuHeroesElementButton::element)
      .Field("text", &MenuHeroesElementButton::text)
      .Method("ActivateHeroList", &MenuHeroesElementButton::ActivateHeroList);
}

void MenuHeroList::FirstFrame() {
  MemberPtr hm = Extensions::GetHM(&GetObject());
  auto element = DVMeta<const Element*>::GetOrDefaultReactive(hm, MenuKeys::Element);
  _watches.Add(Extensions::SubscribeAndDo(
      *element.obj, [this](const Element* const& shown) { UpdateHeroButtons(shown); }));
  _watches.Add(std::move(element).ToDisposable());
}

void MenuHeroList::UpdateHeroButtons(const Element* element) {
  Object* container = heroButtonContainer.Get();
  if (!element || !container) return;
  for (Object* child : std::vector<Object*>(container->Children())) child->Destroy();
  const Template& prefab = TamselGameController::Get().menuHeroListButtonPrefab.Get();
  for (const HeroDataRef& ref : TamselGameController::Get().allHeroes) {
    const HeroData& data = ref.Get();
    if (data.UpgradeTier() != 0 || &data.GetElement() != element) continue;
    Object& button = Instantiate(prefab, container);
    if (auto* listButton = button.GetComponent<MenuHeroListButton>()) listButton->heroData = &data;
    button.SetActive(true);
  }
}

void MenuHeroList::Describe(Type<MenuHeroList>& type) {
  type.Field("heroButtonContainer", &MenuHeroList::heroButtonContainer);
}

void MenuHeroListButton::Created() {
  if (!heroData) return;
  const std::vector<Sprite>& frames = TamselGameController::Get().heroFramesByRarity;
  if (auto* image = GetObject().GetComponent<Image>()) {
    image->color = heroData->GetElement().colour;
    int rarity = heroData->RarityTier();
    if (rarity >= 0 && static_cast<size_t>(rarity) < frames.size())
      image->sprite = frames[static_cast<size_t>(rarity)];
  }
  if (Object* icon = GetObject().FindChild("Hero")) {
    if (auto* image = icon->GetComponent<Image>()) image->sprite = heroData->Icon();
  }
}

void MenuHeroListButton::ActivateHeroDetails() {
  if (!heroData) return;
  int tier = DVMeta<int>::GetOrDefault(TamselGameController::MenuHeroElementList(),
                                       MenuKeys::SelectedTier, false);
  const HeroData* data = heroData;
  for (int i = 0; i < tier && data->NextTier(); ++i) data = data->NextTier();
  MemberPtr details = TamselGameController::MenuHeroDetails();
  // A placed hero shown on the page goes first: the page redraws at each write, and another
  // type's tier cannot be shown with it.
  OSetMeta::Do(details, MenuKeys::Hero, Any());
  if (IsActive(details)) {
    const HeroData* shown =
        DVMeta<const HeroData*>::GetOrDefault(details, MenuKeys::HeroData, false);
    OSetMeta::Do(details, shown == data ? MenuKeys::Active : MenuKeys::HeroData,
                 shown == data ? Any() : Any(data));
    return;
  }
  OSetMeta::Do(details, MenuKeys::Active, Any(true));
  OSetMeta::Do(details, MenuKeys::HeroData, Any(data));
}

void MenuHeroListButton::Describe(Type<MenuHeroListButton>& type) {
  type.Method("ActivateHeroDetails", &MenuHeroListButton::ActivateHeroDetails);
}

}  // namespace tamsel
