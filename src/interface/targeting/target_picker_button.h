#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

template <class T>
class Type;

class Image;
class Text;

/// The hero button that asks for a target. Its member carries the hero's button settings ("sprite"
/// and "text" functions, and the request: "saveTargetTo", "cantTargetSelf", "cantTargetNull",
/// "condition", "collider"), written before it is shown. Pressed, it hands the request, with the
/// selected hero as the requester, to the scene's target selection panel (the game member's meta
/// "targetSelectionPanel") and opens it.
class TargetPickerButton final : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> label;

  /// The click: opens the panel for the selected hero.
  void Pick();

  void Enabled() override;

  static void Describe(Type<TargetPickerButton>& type);
};

}  // namespace tamsel
