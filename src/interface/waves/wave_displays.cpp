/*
 * Shows the coming waves as rows and the time to the next one as a countdown. Each row follows the
 * game's wave number, adds its own offset to find its wave, and fills in the number, monster type
 * and ability icons. Rows share the largest offset among them, so that all open the same number of
 * ability slots. Icons pass presses and clicks to their row, which needs both to tell opening the
 * shared popup from closing it. The timer polls each frame but rewrites its text only when the
 * whole second changes.
 */
#include "interface/waves/wave_displays.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/scene_statics.h"
#include "framework/values/meta_reader.h"
#include "game/abilities/monster_ability.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/waves/wave_controller.h"
#include "interface/abilities/monster_ability_details.h"
#include "interface/input/ui_controller.h"
#include "interface/layout/popup_widgets.h"
#include "interface/layout/quadrant_positioner.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

const Name kMetaValue("metaValue");

// Shared by every row of the preview; a new scene starts them afresh.
struct PreviewShared {
  FormulaMonsterMaxAbilities maxAbilities;
  // The offset of the row furthest ahead, collected as rows are created.
  int largestOffset = 0;
};

// The value is built at first use and dropped when the scene unloads, so callers should fetch it
// each time and not keep the reference across scenes.
PreviewShared& Preview() {
  static std::optional<PreviewShared> shared;
  ResetAtSceneUnload(&shared, [] { shared.reset(); });
  if (!shared) shared.emplace();
  return *shared;
}

// A kind without a configured colour gets 1 in every channel instead of reading past the list.
Vec4 KindColour(MonsterAbility::AbilityType kind) {
  const std::vector<Vec4>& colours = TamselGameController::Get().monsterAbilityBackgroundColours;
  const auto i = static_cast<size_t>(kind);
  return i < colours.size() ? colours[i] : Vec4(1);
}

const MonsterAbility* AbilityOf(const Template* ability) {
  return ability ? ability->GetComponent<MonsterAbility>() : nullptr;
}

MonsterAbilityDetails* Popup() {
  Object* popup = TamselGameController::Get().monsterAbilityDetailsPopup.Get();
  return popup ? popup->GetComponent<MonsterAbilityDetails>() : nullptr;
}

QuadrantPositioner* Positioner() {
  Object* positioner = TamselGameController::Get().monsterAbilityDetailsPopupPositioner.Get();
  return positioner ? positioner->GetComponent<QuadrantPositioner>() : nullptr;
}

}  // namespace

void WaveDetails::Created() {
  PreviewShared& shared = Preview();
  // Recorded on creation, ahead of the row's own first update, which uses the largest offset to
  // size its slots.
  shared.largestOffset = std::max(shared.largestOffset, offset);
  for (Ref<Image>& background : abilityBackgrounds) {
    Image* image = background.Get();
    // A missing background still adds a null entry, which keeps the rectangles at the same indexes
    // as the slots.
    _iconRects.push_back(image ? image->GetObject().GetComponent<RectTransform>() : nullptr);
    if (image) image->GetObject().SetActive(false);
  }
}

void WaveDetails::FirstFrame() {
  TamselGameController::EnsureAwake();
  const MemberPtr& game = TamselGameController::HM();
  if (!game) return;
  auto current = DVMeta<int>::GetOrDefaultReactive(game, TamselGameController::WaveNumber);
  // The callbacks go through a Ref and check it, so a row that has gone is skipped.
  Ref<WaveDetails> self(this);
  _watches.Add(Extensions::SubscribeAndDo(*current.obj, [self](const int& value) {
    if (WaveDetails* row = self.Get()) row->UpdateWaveNumber(value);
  }));
  // The "Wave" text comes with the language file, which may load after the row starts.
  const std::shared_ptr<const ReadOnlyReactive<int>> shown = current.obj;
  _watches.Add(LocalisationController::Ready().Subscribe([self, shown](const bool& ready) {
    if (WaveDetails* row = self.Get(); row && ready) row->UpdateWaveNumber(shown->Value());
  }));
  // Moved into the bag last, because current.obj is still read above.
  _watches.Add(std::move(current).ToDisposable());
}

// For callers that pass the wave number as "metaValue" in a context; a missing value or one that
// is not an int counts as 0.
void WaveDetails::UpdateWaveNumber(const ContextPtr& context) {
  const Any* value = context ? context->Data().Find(kMetaValue) : nullptr;
  UpdateWaveNumber(value && value->Is<int>() ? value->As<int>() : 0);
}

// Both numbers count from zero and the label from one: current 4 with offset 2 shows wave index 6
// as "7".
void WaveDetails::UpdateWaveNumber(int current) {
  if (_gone) return;
  const int n = current + offset;
  if (n >= WaveController::MaxWave) {
    // The flag makes any further update return at once after the row has asked for its own
    // destruction.
    _gone = true;
    GetObject().Destroy();
    return;
  }
  const auto& waves = WaveController::Waves();
  // An index without a wave leaves the row showing what it showed before.
  if (n < 0 || n >= static_cast<int>(waves.size())) return;
  _wave = waves[static_cast<size_t>(n)].get();
  _waveNumber = n;

  if (tamsel::Text* label = waveCountText.Get()) {
    const std::string number = std::to_string(n + 1);
    // Ready, not Loaded: its watchers, the row's among them, run before Loaded turns true.
    if (shortMode || !LocalisationController::Ready().Value())
      label->text = number;
    else
      label->text = LC::Do("wave") + (LocalisationController::UsesSpaces() ? " " : "") + number;
  }
  if (Image* image = monsterType.Get()) {
    // Cleared first, so that a type without a sprite does not keep the previous wave's picture.
    image->sprite = Sprite();
    if (const Sprite* sprite = WaveController::MonsterTypeSprites().Find(Name(_wave->monsterType)))
      image->sprite = *sprite;
  }

  PreviewShared& shared = Preview();
  // Sized for the furthest row, not this one: with current 3 and a largest offset of 4, every row
  // asks for the maximum at 3 + 4 + 1 = 8. The row's own number of backgrounds caps the result.
  const int wanted = std::min(shared.maxAbilities.Get(current + shared.largestOffset + 1),
                              static_cast<int>(abilityBackgrounds.size()));
  // Slots are only ever opened here; one that has been shown is not hidden again.
  while (_shownSlots < wanted) {
    if (Image* image = abilityBackgrounds[static_cast<size_t>(_shownSlots)].Get())
      image->GetObject().SetActive(true);
    ++_shownSlots;
  }
  for (int i = 0; i < wanted; ++i) {
    const auto slot = static_cast<size_t>(i);
    // Slots beyond this wave's abilities stay visible as empty ones, with the colour of kind None
    // and no foreground.
    const MonsterAbility* ability =
        i < AbilityCount() ? AbilityOf((*_wave->monsterAbilities)[slot]) : nullptr;
    if (Image* background = abilityBackgrounds[slot].Get())
      background->color = KindColour(ability ? ability->Type() : MonsterAbility::AbilityType::None);
    Image* foreground = slot < abilityForegrounds.size() ? abilityForegrounds[slot].Get() : nullptr;
    if (!foreground) continue;
    foreground->GetObject().SetActive(ability != nullptr);
    if (ability) foreground->sprite = ability->icon;
  }
}

// Gives 0 while there is no wave or no ability list, so an index tested against it can be used to
// read the list.
int WaveDetails::AbilityCount() const {
  return _wave && _wave->monsterAbilities ? static_cast<int>(_wave->monsterAbilities->size()) : 0;
}

// Needs an index below AbilityCount(). It compares abilities and not rows, so the same ability
// opened from another row counts as shown too.
bool WaveDetails::PopupShows(int index) const {
  const MonsterAbilityDetails* popup = Popup();
  const QuadrantPositioner* positioner = Positioner();
  return popup && positioner && positioner->Active() &&
         popup->monsterAbility == AbilityOf((*_wave->monsterAbilities)[static_cast<size_t>(index)]);
}

// The state is noted before the dismissal, which would wipe it out. Pressing the icon whose popup
// is open records true and closes it, and the click that follows sees true and does not open it
// again. The next press records false, so its click opens the popup.
void WaveDetails::PointerDownOnButton(int index) {
  if (index >= 0 && index < AbilityCount() && index < FormulaMonsterMaxAbilities::Max)
    _popupJustDismissed[static_cast<size_t>(index)] = PopupShows(index);
  ENamedTrigger::Do(UIController::DismissUI);
}

void WaveDetails::DisplayMonsterAbilityPopup(int index) {
  if (index < 0 || index >= AbilityCount() || index >= FormulaMonsterMaxAbilities::Max) return;
  if (_popupJustDismissed[static_cast<size_t>(index)]) return;
  // Reached when the popup is still open although the press did not record it; the click then
  // closes it.
  if (PopupShows(index)) {
    ENamedTrigger::Do(UIController::DismissUI);
    return;
  }
  ENamedTrigger::Do(UIController::DismissUI);
  MonsterAbilityDetails* popup = Popup();
  QuadrantPositioner* positioner = Positioner();
  if (!popup || !positioner) return;
  const MonsterAbility* ability = AbilityOf((*_wave->monsterAbilities)[static_cast<size_t>(index)]);
  // The popup is shared by all rows, so its content is rebuilt only when the ability differs from
  // the last one shown.
  if (popup->monsterAbility != ability) {
    popup->monsterAbility = ability;
    popup->RefreshDisplay();
  }
  // A configured anchor wins; otherwise the popup is placed beside the icon that was clicked.
  RectTransform* beside = popupBeside.Get();
  if (!beside) beside = _iconRects[static_cast<size_t>(index)];
  if (beside) positioner->Activate(*beside);
}

void WaveDetails::Describe(tamsel::Type<WaveDetails>& type) {
  type.Field("offset", &WaveDetails::offset)
      .Field("shortMode", &WaveDetails::shortMode)
      .Field("waveCountText", &WaveDetails::waveCountText)
      .Field("monsterType", &WaveDetails::monsterType)
      .Field("abilityBackgrounds", &WaveDetails::abilityBackgrounds)
      .Field("abilityForegrounds", &WaveDetails::abilityForegrounds)
      .Field("popupBeside", &WaveDetails::popupBeside);
}

void WaveAbilityIcon::PointerDown(PointerEvent&) {
  if (WaveDetails* details = row.Get()) details->PointerDownOnButton(index);
}

void WaveAbilityIcon::PointerClick(PointerEvent&) {
  if (WaveDetails* details = row.Get()) details->DisplayMonsterAbilityPopup(index);
}

void WaveAbilityIcon::Describe(tamsel::Type<WaveAbilityIcon>& type) {
  type.Field("row", &WaveAbilityIcon::row).Field("index", &WaveAbilityIcon::index);
}

void WaveTimer::FirstFrame() {
  _ownPivot = GetObject().GetComponent<Pivot>();
  _ownRect = GetObject().GetComponent<RectTransform>();
  TamselGameController& controller = TamselGameController::Get();
  if (Object* panel = controller.waveInformationContainer.Get())
    _panelPivot = panel->GetComponent<Pivot>();
  if (Object* preview = controller.nextFewWaves.Get())
    _previewRect = preview->GetComponent<RectTransform>();
}

// Switches the timer and the wave information panel together; either may be missing.
void WaveTimer::ShowPivots(bool shown) {
  if (_ownPivot) _ownPivot->SetActive(shown);
  if (_panelPivot) _panelPivot->SetActive(shown);
}

void WaveTimer::Frame() {
  // Returning before _lastShown is touched means the first frame after loading still writes the
  // text.
  if (!LocalisationController::Loaded()) return;
  if (_ownRect && _previewRect) _ownRect->sizeDelta.x = _previewRect->Rect().size.x;
  const std::shared_ptr<DTime>& countdown = WaveController::NextWaveTimer();
  // Rounds up, so 0.2 seconds left still shows 1, and 0 appears only once the time has run out. No
  // countdown at all is -1, which shows the waiting text.
  const int s =
      countdown ? static_cast<int>(std::ceil(std::max(0.0f, countdown->SecondsRemaining()))) : -1;
  if (s == _lastShown) return;
  // A new state after "started" brings the pivots back and cancels a hide still pending, which
  // would otherwise blank the new countdown.
  if (_lastShown == 0) {
    ShowPivots(true);
    _pendingHide.Dispose();
  }
  tamsel::Text* label = text.Get();
  if (s == 0) {
    Ref<WaveTimer> self(this);
    // Leaves the "started" text up for HideDelay before both pivots are hidden.
    _pendingHide = Scheduler::Get().Delay(HideDelay, [self] {
      if (WaveTimer* timer = self.Get()) timer->ShowPivots(false);
    });
    if (label) label->text = LC::Do("wave_started");
  } else if (label) {
    label->text = s < 0 ? LC::Do("wave_waiting")
                        : LC::Do("wave_startsIn") +
                              (LocalisationController::UsesSpaces() ? " " : "") + std::to_string(s);
  }
  _lastShown = s;
}

void WaveTimer::Describe(tamsel::Type<WaveTimer>& type) { type.Field("text", &WaveTimer::text); }

}  // namespace tamsel
