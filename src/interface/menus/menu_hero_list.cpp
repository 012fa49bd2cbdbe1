/*
 * Leads through the hero catalogue from an element to its heroes to one hero's details, passing
 * each choice on as a meta value. An element button writes its element to the list's member;
 * MenuHeroList hears of it and remakes its buttons; a hero button writes the chosen tier to the
 * details member. Whether the list or the page is open is read back from those members, so a
 * second press on the same choice closes it.
 */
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
  // ActivateHeroList works as a toggle, so it must not run on a list that is already open: it
  // would close one showing this very element, or switch one opened at another.
  if (openAtStart && !IsActive(TamselGameController::MenuHeroList())) ActivateHeroList();
}

// Pressing A opens the list on A, B then switches it to B, and B again closes it. Closing leaves
// the element stored, and each of these presses also closes the details page.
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
      .Field("openAtStart", &MenuHeroesElementButton::openAtStart)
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
  // Walks a copy, as destroying a child may change the container's own list.
  for (Object* child : std::vector<Object*>(container->Children())) child->Destroy();
  const Template& prefab = TamselGameController::Get().menuHeroListButtonPrefab.Get();
  for (const HeroDataRef& ref : TamselGameController::Get().allHeroes) {
    const HeroData& data = ref.Get();
    // Only first tiers get a button; later ones are reached through NextTier. Elements are
    // compared by address, so the list relies on each element being one shared object.
    if (data.UpgradeTier() != 0 || &data.GetElement() != element) continue;
    Object& button = Instantiate(prefab, container);
    // Created draws from heroData and returns at once when it is null, so the field is set before
    // the button is activated.
    if (auto* listButton = button.GetComponent<MenuHeroListButton>()) listButton->heroData = &data;
    button.SetActive(true);
  }
}

void MenuHeroList::Describe(Type<MenuHeroList>& type) {
  type.Field("heroButtonContainer", &MenuHeroList::heroButtonContainer);
}

namespace {

// A frame in the element's colour, with the sprite of the tier's rarity.
void PaintFrame(Image& image, const HeroData& data) {
  const std::vector<Sprite>& frames = TamselGameController::Get().heroFramesByRarity;
  image.color = data.GetElement().colour;
  int rarity = data.RarityTier();
  if (rarity >= 0 && static_cast<size_t>(rarity) < frames.size())
    image.sprite = frames[static_cast<size_t>(rarity)];
}

}  // namespace

void MenuHeroListButton::Created() {
  if (!heroData) return;
  if (Image* image = frame.Get()) PaintFrame(*image, *heroData);
  if (Image* image = icon.Get()) image->sprite = heroData->Icon();
  int count = 0;
  const HeroData* tier = heroData;
  // Steps through the children and the tiers together. With 2 tiers and 4 children, the first two
  // are painted and count ends at 2; tier is then null, which hides the other two.
  for (Object* pip : tiers ? std::vector<Object*>(tiers->Children()) : std::vector<Object*>()) {
    pip->SetActive(tier != nullptr);
    if (!tier) continue;
    ++count;
    if (auto* image = pip->GetComponent<Image>()) PaintFrame(*image, *tier);
    if (Object* child = pip->FindChild("Icon")) {
      if (auto* image = child->GetComponent<Image>()) image->sprite = tier->Icon();
    }
    tier = tier->NextTier();
  }
  if (!LocalisationController::Loaded()) return;
  if (tamsel::Text* text = nameText.Get()) text->text = LC::Do(heroData->NameKey());
  if (tamsel::Text* text = line.Get()) {
    text->text = CF::Do("menu_heroCard", static_cast<float>(count), heroData->SummonCost());
  }
}

void MenuHeroListButton::ActivateHeroDetails() {
  if (!heroData) return;
  int tier = DVMeta<int>::GetOrDefault(TamselGameController::MenuHeroElementList(),
                                       MenuKeys::SelectedTier, false);
  const HeroData* data = heroData;
  // Stops at the last tier when the chosen one lies beyond it: a selected tier of 2 on a hero with
  // 2 tiers takes one step. An absent value reads as 0 and keeps the first tier.
  for (int i = 0; i < tier && data->NextTier(); ++i) data = data->NextTier();
  MemberPtr details = TamselGameController::MenuHeroDetails();
  // A placed hero shown on the page goes first: the page redraws at each write, and another
  // type's tier cannot be shown with it.
  OSetMeta::Do(details, MenuKeys::Hero, Any());
  if (IsActive(details)) {
    const HeroData* shown =
        DVMeta<const HeroData*>::GetOrDefault(details, MenuKeys::HeroData, false);
    // Both choices test the same condition and must stay in step: the tier already shown clears
    // Active and closes the page, while another one replaces HeroData and leaves it open.
    OSetMeta::Do(details, shown == data ? MenuKeys::Active : MenuKeys::HeroData,
                 shown == data ? Any() : Any(data));
    return;
  }
  // The stored tier is not compared here, since a closed page may still hold it, and pressing that
  // hero again has to open the page.
  OSetMeta::Do(details, MenuKeys::Active, Any(true));
  OSetMeta::Do(details, MenuKeys::HeroData, Any(data));
}

void MenuHeroListButton::Describe(Type<MenuHeroListButton>& type) {
  type.Field("frame", &MenuHeroListButton::frame)
      .Field("icon", &MenuHeroListButton::icon)
      .Field("nameText", &MenuHeroListButton::nameText)
      .Field("line", &MenuHeroListButton::line)
      .Field("tiers", &MenuHeroListButton::tiers)
      .Method("ActivateHeroDetails", &MenuHeroListButton::ActivateHeroDetails);
}

}  // namespace tamsel
