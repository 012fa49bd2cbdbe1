/*
 * Mirrors the offer list as a row of buttons. FirstFrame subscribes to additions and removals and
 * then makes buttons for the entries already there; from then on the list's events drive
 * AddHeroButton and RemoveHeroButton. List and container are matched by position alone, so the
 * container must hold no other children.
 */
#include "game/offers/available_heroes.h"

#include "game/controller/tamsel_game_controller.h"
#include "game/offers/available_hero_controller.h"
#include "game/required.h"
#include "platform/core/error.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace tamsel {

// Works whether the list was filled before or after this point: earlier entries come through the
// loop, later ones through the subscription.
void AvailableHeroes::FirstFrame() {
  ReactiveCollection<HeroDataRef>& offers = AvailableHeroController::AvailableHeroes();
  _watches.Add(offers.ObserveAdd().Subscribe([this](const CollectionAdd<HeroDataRef>& add) {
    AddHeroButton(add.value, static_cast<int>(add.index));
  }));
  _watches.Add(
      offers.ObserveRemove().Subscribe([this](const CollectionRemove<HeroDataRef>& remove) {
        RemoveHeroButton(static_cast<int>(remove.index));
      }));
  for (const HeroDataRef& hero : offers) AddHeroButton(hero, -1);
}

void AvailableHeroes::Destroyed() { _watches.Dispose(); }

void AvailableHeroes::AddHeroButton(const HeroDataRef& ref, int index) {
  if (!buttonContainer) throw InvalidOperationError(Path() + ": no button container");
  TamselGameController& controller = TamselGameController::Get();
  const HeroData& hero = ref.Get();
  Object& button = Instantiate(controller.availableHeroButtonPrefab.Get(), buttonContainer.Get());
  game_required::InitAvailableHeroButton(button, hero);
  if (index != -1) button.SetSiblingIndex(index);
  if (auto* frame = button.GetComponent<Image>()) {
    frame->color = hero.GetElement().colour;
    size_t rarity = static_cast<size_t>(hero.RarityTier());
    // A rarity without a frame in the list keeps the sprite of the button template.
    if (rarity < controller.heroFramesByRarity.size()) {
      frame->sprite = controller.heroFramesByRarity[rarity];
    }
  }
  if (Object* iconObject = button.FindChild("Image")) {
    if (auto* icon = iconObject->GetComponent<Image>()) icon->sprite = hero.Icon();
  }
}

void AvailableHeroes::RemoveHeroButton(int index) {
  Object* button = buttonContainer ? buttonContainer->Child(static_cast<size_t>(index)) : nullptr;
  if (!button) {
    throw InvalidOperationError(Path() + ": no offer button at " + std::to_string(index));
  }
  // Detaching first moves the later buttons down at once. A wave start may remove entry 0 several
  // times in a row, and each removal must find the next button there, whenever the destruction
  // itself takes effect.
  button->SetParent(nullptr);
  button->Destroy();
}

void AvailableHeroes::Describe(Type<AvailableHeroes>& type) {
  type.Field("buttonContainer", &AvailableHeroes::buttonContainer);
}

}  // namespace tamsel
