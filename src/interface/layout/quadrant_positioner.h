#pragma once

#include "framework/hierarchy/context.h"
#include "platform/core/math.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace tamsel {

/// Places a popup beside the element that opened it, towards the screen corner with the most room,
/// and slides it a screen height off the screen when it closes. The popup's parent covers the
/// screen; the anchor span the scene gave the popup is kept. The screen is read at every placement,
/// so the popup follows a resized window.
class QuadrantPositioner final : public Component {
 public:
  Ref<LayoutGroup> _layout;

  bool Active() const { return _active; }
  /// Opens the popup at the best corner of `rect`.
  void Activate(RectTransform& rect);
  void Deactivate();
  void Deactivate(const ContextPtr& context) { Deactivate(); }

  void Created() override { TakeRect(); }

  static void Describe(Type<QuadrantPositioner>& type);

 private:
  void TakeRect();

  RectTransform* _thisRect = nullptr;
  Vec2 _maxMinDiff{0, 0};
  bool _active = false;
};

}  // namespace tamsel
