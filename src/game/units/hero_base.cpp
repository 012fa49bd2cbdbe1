/*
 * Keeps a placed hero's level in step with its experience and turns pointer events into selection.
 * Created binds the hosted member; FirstFrame then watches the experience resource and the level
 * cap bonus, and both watches lead to EvaluateLevel, which writes the level meta. The selection is
 * not stored here: it is a meta value on the interface member, which Select writes and Selected
 * compares with this hero's member. Whether a click counts depends on what the press and drag
 * before it left in _justDeselectedOrDragged.
 */
#include "game/units/hero_base.h"

#include <cmath>

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/combat/calc.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/required.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kLevel("level");
const Name kExperience("experience");
const Name kLevelStyle("level");

void Select(const MemberPtr& hero) {
  if (MemberPtr ui = game_required::InterfaceMember())
    OSetMeta::Do(ui, game_required::SelectedHero, Any(hero));
}

}  // namespace

void HeroBase::Created() {
  if (auto* host = GetObject().GetComponent<HMBehaviour>()) host->SetUpMember();
  _hm = Extensions::GetHM(&GetObject());
}

void HeroBase::FirstFrame() {
  Share<FloatValue> cap = _hm->Ivs().GetReactive(Calc::LevelCapBonus);
  _levelCap = cap.obj;
  _watches.Add(_levelCap->SubscribeChanges([this](const float&) { EvaluateLevel(); }));
  _watches.Add(std::move(cap).ToDisposable());

  Share<FloatValue> experience = _hm->Resources().Get(kExperience);
  _experience = experience.obj;
  // Set up after the cap watch because it also evaluates at once, and EvaluateLevel returns early
  // unless both values are in place.
  _watches.Add(Extensions::SubscribeAndDo(*_experience, [this](const float&) { EvaluateLevel(); }));
  _watches.Add(std::move(experience).ToDisposable());
}

// Clearing both values as well makes a late EvaluateLevel return at its first check.
void HeroBase::Destroyed() {
  _watches.Dispose();
  _experience = nullptr;
  _levelCap = nullptr;
}

void HeroBase::EvaluateLevel() {
  // A hero going away keeps its level: the modifiers that leave with it (a juice's level cap, say)
  // would otherwise show a level change and play its sound on the way out.
  if (!_levelCap || !_experience || GetObject().Destroying()) return;
  int level = DVMeta<int>::GetOrDefault(_hm, kLevel, false);
  float experience = _experience->Value();
  // Only whole points of the bonus count: 1.9 raises the cap by 1.
  int cap =
      TamselGameController::HeroBaseLevelCap() + static_cast<int>(std::floor(_levelCap->Value()));
  const auto* range = TamselGameController::LevelExperienceRanges().Find(level);
  // The range is half-open, so experience equal to its upper end already leaves the level. A level
  // above a lowered cap is worked out again even when its range still fits.
  if (level <= cap && range && range->first <= experience && experience < range->second) return;
  int reached = Calc::LevelGivenExperience(experience, cap);
  if (reached == level) return;
  OSetMeta::Do(_hm, kLevel, Any(reached));
  game_required::ShowFloatingText(_hm, static_cast<float>(reached), kLevelStyle);
  SoundController::Play("levelUp");
}

void HeroBase::Killed(const ContextPtr& context, Monster* monster) {
  if (!onKill.Empty()) onKill.Invoke(context, monster);
}

bool HeroBase::Selected() const {
  MemberPtr ui = game_required::InterfaceMember();
  return ui && DVMeta<MemberPtr>::GetOrDefault(ui, game_required::SelectedHero, false) == _hm;
}

void HeroBase::OnPointerEnter() {
  ENamedTrigger::Do(Name("heroMouseEnter"), _hm);
  SoundController::Play("mouseEnter");
}

void HeroBase::OnPointerExit() { ENamedTrigger::Do(Name("heroMouseExit"), _hm); }

void HeroBase::OnPointerDown() {
  // Read before anything below can clear the selection. Otherwise a press that deselects in the
  // targeting state would be followed by a click that finds the hero unselected and selects it
  // again.
  _justDeselectedOrDragged = Selected();
  if (game_required::InterfaceState() == Name("targeting")) {
    Select(nullptr);
  } else {
    ENamedTrigger::Do(Name("nonUITouch"));
  }
  SoundController::Play("mouseDown");
}

void HeroBase::OnPointerBeginDrag() { _justDeselectedOrDragged = true; }

void HeroBase::OnPointerUp() { SoundController::Play("mouseUp"); }

void HeroBase::OnPointerClick() {
  if (_justDeselectedOrDragged || game_required::InterfaceState() == Name("special")) return;
  Select(Selected() ? nullptr : _hm);
}

void HeroBase::Describe(Type<HeroBase>& type) { type.Field("itemLimit", &HeroBase::itemLimit); }

}  // namespace tamsel
