/*
 * Fills the summary in two parts: frame and icon are set once per hero, while level, cap and
 * experience are watched. Each watch stores its value in a field and redraws from the fields, so
 * the refresh methods need no access to the hero's member. The watches share one bag, which is
 * emptied when another hero is shown, when the summary is disabled and when it is destroyed.
 */
#include "interface/hud/hero_summary.h"

#include "framework/extensions.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/combat/calc.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero.h"
#include "interface/menus/menu_hero_details_controller.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {
const Name kExperience("experience");
}

void HeroSummary::Prepare(const MemberPtr& member) {
  // An empty member is ignored and leaves the summary as it was; hiding is left to the caller.
  if (_instance && member) _instance->Show(member);
}

void HeroSummary::Created() { _instance = this; }

void HeroSummary::Destroyed() {
  _disp.Dispose();
  // Another summary may have registered since; only the one still registered clears the pointer.
  if (_instance == this) _instance = nullptr;
}

void HeroSummary::Show(const MemberPtr& member) {
  // The previous hero's watches must end first, or its changes would keep overwriting the level
  // and experience fields.
  _disp.Dispose();
  _hero = DVMeta<Ref<Hero>>::GetOrDefault(member, Hero::Self, false);
  if (!_hero) return;
  const HeroData& data = _hero->Data();
  if (frame) {
    const std::vector<Sprite>& frames = TamselGameController::Get().heroFramesByRarity;
    // Cleared first so that a rarity outside the list does not keep the previous hero's frame.
    // With four frames, rarities 0 to 3 pick one, while -1 or 4 leaves the sprite empty.
    frame->sprite = Sprite();
    int rarity = data.RarityTier();
    if (rarity >= 0 && rarity < static_cast<int>(frames.size())) frame->sprite = frames[rarity];
    frame->color = data.element.Empty() ? Vec4(1) : data.GetElement().colour;
  }
  if (icon) {
    icon->sprite = Sprite();
    icon->sprite = data.Icon();
  }

  auto level = DVMeta<int>::GetOrDefaultReactive(member, Hero::Level);
  auto cap = Calc::LevelCapReactive(member);
  auto experience = DVResource::GetOrDefaultReactive(member, kExperience);
  _disp.Add(Extensions::SubscribeAndDo(*level.obj, [this](const int& value) {
    _level = value;
    RefreshLevel();
    RefreshBar();
  }));
  _disp.Add(Extensions::SubscribeAndDo(*cap.obj, [this](const int& value) {
    _levelCap = value;
    RefreshLevel();
    RefreshBar();
  }));
  // Experience does not appear in the level text, so only the bar is redrawn.
  _disp.Add(Extensions::SubscribeAndDo(*experience.obj, [this](const float& value) {
    _experience = value;
    RefreshBar();
  }));
  // The readers are moved into the bag only after the subscriptions above have used their obj.
  _disp.Add(std::move(level).ToDisposable());
  _disp.Add(std::move(cap).ToDisposable());
  _disp.Add(std::move(experience).ToDisposable());
}

void HeroSummary::RefreshLevel() {
  // Until the localisation has loaded the text is left alone; a level of 3 under a cap of 10
  // passes 3 and 10 to the lookup.
  if (level && LocalisationController::Loaded()) {
    level->text =
        CF::Do("value_of_value", static_cast<float>(_level), static_cast<float>(_levelCap));
  }
}

void HeroSummary::RefreshBar() {
  if (experienceBar)
    experienceBar->fillAmount = Calc::LevelProgress(_level, _levelCap, _experience);
}

void HeroSummary::OpenHeroFullDetails() {
  // The hero may have gone since it was shown, in which case nothing opens.
  if (Hero* hero = _hero.Get()) MenuHeroDetailsController::OpenHeroFullDetails(hero->Data(), hero);
}

void HeroSummary::Describe(Type<HeroSummary>& type) {
  type.Field("frame", &HeroSummary::frame)
      .Field("icon", &HeroSummary::icon)
      .Field("level", &HeroSummary::level)
      .Field("experienceBar", &HeroSummary::experienceBar);
  type.Method("OpenHeroFullDetails", &HeroSummary::OpenHeroFullDetails);
}

}  // namespace tamsel
