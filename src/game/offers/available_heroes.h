#pragma once

#include "game/units/hero_data.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

/// The offer bar: one offer button under the container for each entry of the offer list, at the
/// same position, kept in step as the list grows and shrinks.
class AvailableHeroes final : public Component {
 public:
  /// The parent of the offer buttons.
  Ref<Object> buttonContainer;

  /// Adds a button for `hero` at sibling `index`, or at the end for -1.
  void AddHeroButton(const HeroDataRef& hero, int index = -1);
  /// Takes the button at `index` out of the container at once and destroys it.
  void RemoveHeroButton(int index);

  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<AvailableHeroes>& type);

 private:
  DisposableBag _watches;
};

}  // namespace tamsel
