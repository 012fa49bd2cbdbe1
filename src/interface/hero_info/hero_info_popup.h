#pragma once

#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tamsel {

class HeroData;
class QuadrantPositioner;

/// The popup of a hero on offer, opened beside the offer that was pressed: the tier's framed icon,
/// its name, what it costs in gold and population, and whether it fights physically or by spells.
/// A second press on the same offer closes it, and so does a touch outside the interface. Its
/// template closes it when popups are dismissed.
class HeroInfoPopup final : public Component {
 public:
  Ref<Image> _frame, _icon, _type;
  Ref<tamsel::Text> _name, _goldCost, _populationCost;

  /// Opens the popup for `heroData` beside `rect`, or closes it when it is open from `rect`.
  static void Activate(const HeroData& heroData, RectTransform& rect);
  static void Deactivate();
  static bool Active();
  /// The popup of the loaded scene, or null.
  static HeroInfoPopup* Instance() { return _instance; }
  const HeroData* Shown() const { return _heroData; }

  /// Opens the catalogue's details of the shown tier, with no placed hero.
  void OpenHeroFullDetails();

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<HeroInfoPopup>& type);

 private:
  void Display();

  static inline HeroInfoPopup* _instance = nullptr;
  QuadrantPositioner* _quad = nullptr;
  const HeroData* _heroData = nullptr;
  Ref<RectTransform> _lastUsedRect;
  Disposable _nonUITouch;
};

}  // namespace tamsel
