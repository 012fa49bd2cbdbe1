/*
 * Fills a popup's images and labels from the ability it points at. `FirstFrame` hands a callback
 * to an outcome that waits for the localised texts, and that callback runs the same
 * `RefreshDisplay` an opener calls directly, so the two may come in either order.
 */
#include "interface/abilities/monster_ability_details.h"

#include <memory>

#include "framework/outcomes/outcome.h"
#include "framework/outcomes/scene_outcomes.h"
#include "game/abilities/monster_ability.h"
#include "game/controller/tamsel_game_controller.h"
#include "platform/data/type.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {

void MonsterAbilityDetails::FirstFrame() {
  auto refresh = std::make_shared<OAction>();
  Ref<MonsterAbilityDetails> self(this);
  // The callback holds a Ref instead of a bare `this`, so a popup that is gone by the time the
  // texts arrive is skipped.
  refresh->call = [self](const ContextPtr&) {
    if (MonsterAbilityDetails* details = self.Get()) details->RefreshDisplay();
  };
  auto await = std::make_shared<OAwaitLocalisation>();
  await->outcome = refresh;
  await->DoOutcome(nullptr);
}

void MonsterAbilityDetails::RefreshDisplay() {
  if (!monsterAbility) return;
  const std::vector<Vec4>& colours = TamselGameController::Get().monsterAbilityBackgroundColours;
  const auto kind = static_cast<size_t>(monsterAbility->Type());
  // A kind past the end of the colour list leaves the background as it was; a negative kind
  // becomes a huge size_t and fails the same test.
  if (Image* image = background.Get(); image && kind < colours.size()) image->color = colours[kind];
  if (Image* image = icon.Get()) {
    image->sprite = Sprite();
    image->sprite = monsterAbility->icon;
  }
  if (tamsel::Text* label = abilityName.Get()) label->text = LC::Do(monsterAbility->NameKey());
  if (tamsel::Text* label = description.Get()) label->text = monsterAbility->Description();
}

void MonsterAbilityDetails::Describe(tamsel::Type<MonsterAbilityDetails>& type) {
  type.Field("background", &MonsterAbilityDetails::background)
      .Field("icon", &MonsterAbilityDetails::icon)
      .Field("abilityName", &MonsterAbilityDetails::abilityName)
      .Field("description", &MonsterAbilityDetails::description);
}

}  // namespace tamsel
