/*
 * Sells levels of one element for gold and shows the current level and price. Buy changes the
 * Patron's gold and level meta, and the subscriptions made in FirstFrame answer those changes by
 * calling Show, so Buy itself doesn't touch the texts. The same level meta is watched by the offer
 * controller, which rebuilds its pools when it changes.
 */
#include "game/offers/element_level_button.h"

#include "framework/extensions.h"
#include "framework/hierarchy/context.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "platform/core/error.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {}  // namespace

int ElementLevelButton::Level() const {
  return DVMeta<int>::GetOrDefault(Patron::HM(), element.Get().LevelKey(), false);
}

// Ten levels make one certain offer at a wave start, so a maximum of 8 offers gives level 80;
// level 81 could already draw a ninth.
int ElementLevelButton::MaxLevel() { return 10 * TamselGameController::MaxAvailableHeroes(); }

float ElementLevelButton::Price() const {
  if (!price) throw InvalidOperationError(Path() + ": no price");
  return price->Get(Context::Make(Patron::HM(), Patron::HM()));
}

// Both refusals come before anything is written, so a false result leaves gold and level
// untouched. Gold equal to the cost is enough. The cost is read before the level rises, since the
// price may depend on it.
bool ElementLevelButton::Buy() {
  int level = Level();
  if (level >= MaxLevel()) return false;
  float cost = Price();
  if (DVResource::GetOrDefault(Patron::HM(), Patron::Gold) < cost) return false;
  // A price is paid as it stands: no change modifier of the Patron's applies to it.
  OChangeResource::Do(Context::Make(Patron::HM(), Patron::HM()), Patron::Gold, -cost, 1, true);
  OSetMeta::Do(Patron::HM(), element.Get().LevelKey(), Any(level + 1));
  return true;
}

// The level subscription also draws the first state, so the gold one needs no call of its own.
// Each share is moved into the bag only after its obj has been used.
void ElementLevelButton::FirstFrame() {
  ReactiveShare<int> level =
      DVMeta<int>::GetOrDefaultReactive(Patron::HM(), element.Get().LevelKey());
  _watches.Add(Extensions::SubscribeAndDo(*level.obj, [this](int) { Show(); }));
  _watches.Add(std::move(level).ToDisposable());
  ReactiveShare<float> gold = DVResource::GetOrDefaultReactive(Patron::HM(), Patron::Gold);
  _watches.Add(gold.obj->Subscribe([this](float) { Show(); }));
  _watches.Add(std::move(gold).ToDisposable());
}

void ElementLevelButton::Destroyed() { _watches.Dispose(); }

void ElementLevelButton::Show() {
  int level = Level();
  bool atMax = level >= MaxLevel();
  // At the maximum there is no next level to price, so the price value isn't evaluated.
  float cost = atMax ? 0 : Price();
  if (levelText) levelText->text = CF::Do("elementLevel_level", level);
  if (priceText) {
    priceText->text = atMax ? LC::Do("elementLevel_max") : CF::Do("elementLevel_price", cost);
  }
  if (button) {
    button->interactable = !atMax && DVResource::GetOrDefault(Patron::HM(), Patron::Gold) >= cost;
  }
}

void ElementLevelButton::Describe(Type<ElementLevelButton>& type) {
  type.Field("element", &ElementLevelButton::element)
      .Field("price", &ElementLevelButton::price)
      .Field("button", &ElementLevelButton::button)
      .Field("levelText", &ElementLevelButton::levelText)
      .Field("priceText", &ElementLevelButton::priceText)
      .Method("Buy", &ElementLevelButton::Buy);
}

}  // namespace tamsel
