#pragma once

#include "framework/hierarchy/context.h"
#include "platform/core/disposable.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

template <class T>
class Type;

/// The inventory panel: one tile per stored copy, in the storage's order, newest first. The
/// panel's template shows it while the inventory member's "active" is true.
class Inventory final : public Component {
 public:
  /// The parent of the tiles.
  Ref<Object> itemDisplayContainer;
  /// Shown while the inventory holds nothing: how items come.
  Ref<Object> emptyState;

  /// Shows the panel again after a drag or a switch that began in it.
  static void Reopen();
  /// Flips the panel; data binds it to the bag button.
  void Toggle();

  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<Inventory>& type);

 private:
  void Add(size_t index);
  void Remove(size_t index);
  void ShowWhetherEmpty();

  DisposableBag _watches;
};

}  // namespace tamsel
