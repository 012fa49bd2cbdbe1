/*
 * Writes the sale price into the label, using the "hero" value that HeroHUD stores on its member
 * before it activates the display.
 */
#include "interface/hud/hero_sell_value.h"

#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero.h"
#include "interface/hud/hero_hud.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {

void HeroSellValue::Refresh() {
  auto* hud = GetObject().GetComponentInParent<HeroHUD>(true);
  if (!hud || !label || !hud->ThisHM() || !LocalisationController::Loaded()) return;
  Ref<Hero> hero = DVMeta<Ref<Hero>>::GetOrDefault(hud->ThisHM(), Name("hero"), false);
  // With no hero published the label keeps its earlier text.
  if (!hero) return;
  // For example, a chain of 300 gold at a ratio of 0.5 shows 150.
  float gold = hero->Data().SummonCostChain() * TamselGameController::SellGoldRatio();
  label->text = CF::Do("hud_sellValue", gold);
}

void HeroSellValue::Describe(Type<HeroSellValue>& type) {
  type.Field("label", &HeroSellValue::label);
}

}  // namespace tamsel
