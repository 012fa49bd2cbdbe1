#pragma once

#include "framework/hierarchy/hierarchy_member.h"
#include "game/units/hero.h"
#include "platform/core/disposable.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tamsel {

template <class T>
class Type;

/// The selected hero at a glance, in the heads-up display: the rarity frame tinted by its element,
/// its icon, its level over its cap and a bar of the experience towards the next level, kept live
/// until the next hero is shown or the summary is hidden.
class HeroSummary final : public Component {
 public:
  Ref<Image> frame, icon, experienceBar;
  Ref<Text> level;

  /// Shows the hero of `member` in the scene's summary, if there is one.
  static void Prepare(const MemberPtr& member);
  static HeroSummary* Instance() { return _instance; }
  Hero* Shown() const { return _hero.Get(); }
  /// Opens the hero details page on the shown hero, with its live values.
  void OpenHeroFullDetails();

  void Created() override;
  void Disabled() override { _disp.Dispose(); }
  void Destroyed() override;

  static void Describe(Type<HeroSummary>& type);

 private:
  void Show(const MemberPtr& member);
  void RefreshLevel();
  void RefreshBar();

  static inline HeroSummary* _instance = nullptr;
  Ref<Hero> _hero;
  int _level = 0, _levelCap = 0;
  float _experience = 0;
  DisposableBag _disp;
};

}  // namespace tamsel
