#pragma once

#include "framework/hierarchy/hierarchy_member.h"
#include "game/patron/element.h"
#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tamsel {

template <class T>
class Type;

/// Decides whether the selected hero's next tier can be bought now: the Patron's gold, the wave
/// and the Patron's level in the tier's element must all reach what the display wrote into this
/// button's member ("summonCost", "summonWaveNumber", "summonElementLevel", "element"). A tier
/// may be bought from the wave before the one it is offered from. The optional labels show each
/// requirement, in the unmet colour while it holds the button back.
class HeroUpgradeButton final : public Component {
 public:
  Ref<Button> button;
  Ref<Text> priceLabel, waveLabel, elementLabel;
  Vec4 metColour{0.95f, 0.92f, 0.84f, 1}, unmetColour{1, 0.42f, 0.36f, 1};

  /// Re-evaluates the button against the watched values; the watches call it.
  void SetInteractable();

  bool GoldMet() const { return _curGold >= _reqGold; }
  bool WaveMet() const { return _curWaveNumber >= _reqWaveNumber - 1; }
  bool ElementMet() const { return _curElementLevel >= _reqElementLevel; }

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

  static void Describe(Type<HeroUpgradeButton>& type);

 private:
  void ShowRequirements();

  MemberPtr _hm;
  ElementRef _element;
  float _curGold = 0, _reqGold = 0;
  int _curWaveNumber = 0, _reqWaveNumber = 0;
  int _curElementLevel = 0, _reqElementLevel = 0;
  bool _watching = false, _elementWatched = false;
  DisposableBag _disps, _elementDisps;
};

}  // namespace tamsel
