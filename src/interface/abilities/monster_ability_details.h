#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tamsel {

template <class T>
class Type;
class MonsterAbility;

/// The popup that describes one monster ability: a background in its kind's colour, its icon,
/// its name and its description. Whoever opens it sets `monsterAbility` and calls
/// `RefreshDisplay`; it also fills itself once the texts are loaded.
class MonsterAbilityDetails final : public Component {
 public:
  /// The ability shown; none shows nothing new.
  const MonsterAbility* monsterAbility = nullptr;
  Ref<Image> background, icon;
  Ref<tamsel::Text> abilityName, description;

  void RefreshDisplay();

  void FirstFrame() override;

  static void Describe(tamsel::Type<MonsterAbilityDetails>& type);
};

}  // namespace tamsel
