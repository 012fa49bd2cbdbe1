/*
 * Compares three watched values with requirements read from the button's own member, and locks or
 * unlocks the button. The gold and wave watches are made once and last until destruction, while
 * the element watch is renewed at each enabling and dropped at each disabling. Every callback
 * stores its value and calls SetInteractable, which also redraws the labels. The requirements are
 * read only in Enabled, so HeroHUD has to write them before it activates the button.
 */
#include "interface/hud/hero_upgrade_button.h"

#include "framework/extensions.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

const Name kElement("element");
const Name kSummonCost("summonCost"), kSummonWave("summonWaveNumber"),
    kSummonElementLevel("summonElementLevel");

// Each channel becomes two digits, rounded to the nearest step and clamped so that it cannot need
// a third. The default unmet colour (1, 0.42, 0.36, 1) gives "#ff6b5cff".
std::string Hex(const Vec4& colour) {
  static const char* digits = "0123456789abcdef";
  std::string out = "#";
  for (int i = 0; i < 4; ++i) {
    int v = static_cast<int>(glm::clamp(colour[i], 0.0f, 1.0f) * 255 + 0.5f);
    out += digits[v >> 4];
    out += digits[v & 15];
  }
  return out;
}

}  // namespace

void HeroUpgradeButton::Created() {
  if (!button) button = Ref<Button>(GetObject().GetComponent<Button>());
  // Stays locked until the requirements have been read and compared.
  if (button) button->interactable = false;
}

void HeroUpgradeButton::Enabled() {
  const MemberPtr& patron = Patron::HM();
  const MemberPtr& game = TamselGameController::HM();
  // Leaves _watching false, so the next enabling tries again.
  if (!patron || !game) return;
  // Enabled runs each time the button is shown; without this guard every showing would add another
  // pair of watches.
  if (!_watching) {
    _watching = true;
    auto gold = DVResource::GetOrDefaultReactive(patron, Patron::Gold);
    _disps.Add(Extensions::SubscribeAndDo(*gold.obj, [this](const float& value) {
      _curGold = value;
      SetInteractable();
    }));
    _disps.Add(std::move(gold).ToDisposable());
    auto wave = DVMeta<int>::GetOrDefaultReactive(game, TamselGameController::WaveNumber);
    _disps.Add(Extensions::SubscribeAndDo(*wave.obj, [this](const int& value) {
      _curWaveNumber = value;
      SetInteractable();
    }));
    _disps.Add(std::move(wave).ToDisposable());
    _hm = Extensions::GetHM(&GetObject());
  }
  if (!_hm) return;
  _reqGold = DVMeta<float>::GetOrDefault(_hm, kSummonCost, false);
  _reqWaveNumber = DVMeta<int>::GetOrDefault(_hm, kSummonWave, false);
  _reqElementLevel = DVMeta<int>::GetOrDefault(_hm, kSummonElementLevel, false);
  _element = DVMeta<ElementRef>::GetOrDefault(_hm, kElement, false);
  // Ends the watch on the previous tier's element, which would otherwise go on writing
  // _curElementLevel. Its disposal also sets _elementWatched to false, so it has to come before
  // the flag is raised below.
  _elementDisps.Dispose();
  // With no element the flag stays false: the button remains locked, and this call only brings the
  // labels up to date.
  if (_element.Empty()) {
    SetInteractable();
    return;
  }
  auto level = DVMeta<int>::GetOrDefaultReactive(patron, _element.Get().LevelKey());
  // Raised before subscribing, so that a callback run during the subscription can already unlock
  // the button.
  _elementWatched = true;
  _elementDisps.Add(Disposable([this] { _elementWatched = false; }));
  _elementDisps.Add(Extensions::SubscribeAndDo(*level.obj, [this](const int& value) {
    _curElementLevel = value;
    SetInteractable();
  }));
  _elementDisps.Add(std::move(level).ToDisposable());
}

void HeroUpgradeButton::SetInteractable() {
  // Gold and wave callbacks still arrive while the button is disabled; the flag keeps them from
  // unlocking it then.
  bool can = _elementWatched && GoldMet() && WaveMet() && ElementMet();
  if (button) button->interactable = can;
  ShowRequirements();
}

void HeroUpgradeButton::ShowRequirements() {
  if (!_hm || !LocalisationController::Loaded()) return;
  auto mark = [this](Text* label, bool met, const std::string& text) {
    if (!label) return;
    // The unmet colour is applied through a tag in the text, so the label's own colour can stay
    // the met one in both cases.
    label->text = met ? text : "<color=" + Hex(unmetColour) + ">" + text + "</color>";
    label->color = metColour;
  };
  mark(priceLabel.Get(), GoldMet(), CF::Do("hud_upgradePrice", _reqGold));
  // The label names the required wave itself, while WaveMet accepts one less: a requirement of 10
  // is already met at wave 9.
  mark(waveLabel.Get(), WaveMet(), CF::Do("hud_upgradeWave", _reqWaveNumber));
  std::string element = _element.Empty() ? std::string() : _element.Get().fullName;
  mark(elementLabel.Get(), ElementMet(), CF::Do("hud_upgradeElement", _reqElementLevel, element));
}

void HeroUpgradeButton::Disabled() {
  _elementDisps.Dispose();
  if (button) button->interactable = false;
}

void HeroUpgradeButton::Destroyed() {
  _elementDisps.Dispose();
  _disps.Dispose();
}

void HeroUpgradeButton::Describe(Type<HeroUpgradeButton>& type) {
  type.Field("button", &HeroUpgradeButton::button)
      .Field("priceLabel", &HeroUpgradeButton::priceLabel)
      .Field("waveLabel", &HeroUpgradeButton::waveLabel)
      .Field("elementLabel", &HeroUpgradeButton::elementLabel)
      .Field("metColour", &HeroUpgradeButton::metColour)
      .Field("unmetColour", &HeroUpgradeButton::unmetColour);
}

}  // namespace tamsel
