#include "interface/menus/menu_hero_tier_button.h"

#include "framework/outcomes/o_set_meta.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero.h"
#include "interface/menus/menu_hero_details_controller.h"

namespace tamsel {

void MenuHeroTierButton::NavigateToHero() {
  OSetMeta::Do(TamselGameController::MenuHeroElementList(), MenuKeys::SelectedTier, Any(tier));
  MemberPtr details = TamselGameController::MenuHeroDetails();
  // The placed hero is of the tier it stands as; it goes before another tier shows.
  OSetMeta::Do(details, MenuKeys::Hero, Any());
  OSetMeta::Do(details, MenuKeys::HeroData, heroData ? Any(heroData) : Any());
}

void MenuHeroTierButton::Describe(Type<MenuHeroTierButton>& type) {
  type.Field("tier", &MenuHeroTierButton::tier)
      .Method("NavigateToHero", &MenuHeroTierButton::NavigateToHero);
}

}  // namespace tamsel
