#pragma once

#include <array>
#include <vector>

#include "framework/hierarchy/context.h"
#include "game/waves/monster_formulas.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tamsel {

class Pivot;
class Wave;

/// One row of the wave preview: the wave `offset` waves after the current one, its type icon and
/// its ability icons. Every row shows as many ability slots as the farthest previewed wave may
/// carry; an icon pressed and released opens the ability's popup beside it, and pressed again
/// closes it.
class WaveDetails final : public Component {
 public:
  int offset = 0;
  /// The bare number instead of "Wave" and the number.
  bool shortMode = false;
  Ref<tamsel::Text> waveCountText;
  Ref<Image> monsterType;
  /// One background and one foreground a slot, in slot order.
  std::vector<Ref<Image>> abilityBackgrounds, abilityForegrounds;
  /// Where the popup opens: beside this rectangle (the whole preview, so that it covers no icon),
  /// else beside the pressed icon.
  Ref<RectTransform> popupBeside;

  /// Shows the wave `offset` after the current index `current`; past the last wave the row goes.
  void UpdateWaveNumber(int current);
  /// The same, from a meta change's "metaValue".
  void UpdateWaveNumber(const ContextPtr& context);
  void PointerDownOnButton(int index);
  void DisplayMonsterAbilityPopup(int index);

  const Wave* ShownWave() const { return _wave; }
  int ShownSlots() const { return _shownSlots; }

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override { _watches.Dispose(); }

  static void Describe(tamsel::Type<WaveDetails>& type);

 private:
  int AbilityCount() const;
  bool PopupShows(int index) const;

  const Wave* _wave = nullptr;
  int _waveNumber = 0;
  int _shownSlots = 0;
  std::array<bool, FormulaMonsterMaxAbilities::Max> _popupJustDismissed{};
  std::vector<RectTransform*> _iconRects;
  bool _gone = false;
  DisposableBag _watches;
};

/// An ability icon of a preview row: tells its row of a press and of a click on it.
class WaveAbilityIcon final : public Component {
 public:
  Ref<WaveDetails> row;
  int index = 0;

  void PointerDown(PointerEvent& event) override;
  void PointerClick(PointerEvent& event) override;

  static void Describe(tamsel::Type<WaveAbilityIcon>& type);
};

/// The countdown line to the next wave. It shows the wave panel while a countdown runs and hides
/// it a moment after the wave has begun.
class WaveTimer final : public Component {
 public:
  static constexpr float HideDelay = 1.5f;

  Ref<tamsel::Text> text;

  int LastShownSeconds() const { return _lastShown; }

  void FirstFrame() override;
  void Frame() override;
  void Destroyed() override { _pendingHide.Dispose(); }

  static void Describe(tamsel::Type<WaveTimer>& type);

 private:
  void ShowPivots(bool shown);

  Pivot* _ownPivot = nullptr;
  Pivot* _panelPivot = nullptr;
  RectTransform* _ownRect = nullptr;
  RectTransform* _previewRect = nullptr;
  int _lastShown = 0;
  Disposable _pendingHide;
};

}  // namespace tamsel
