#pragma once

#include "platform/core/disposable.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

template <class T>
class Type;
class HeroBase;

/// The item row of the hero display: one tile per item slot of the shown hero, its copies first
/// and empty slots after. It follows the display's meta "hero".
class HeroButtonsItems final : public Component {
 public:
  /// Rebuilds the row of the scene's display.
  static void Refresh();
  HeroBase* ShownHero() const { return _hero.Get(); }

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<HeroButtonsItems>& type);

 private:
  void Rebuild();

  static inline HeroButtonsItems* _instance = nullptr;
  Ref<HeroBase> _hero;
  DisposableBag _watches;
  Disposable _heroItems;
};

}  // namespace tamsel
