#pragma once

#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

class HeroData;

/// One tier of the chain on the hero details page. Pressing it shows that tier and remembers the
/// tier's index for the next hero opened from a list.
class MenuHeroTierButton final : public Component {
 public:
  int tier = 0;
  const HeroData* heroData = nullptr;

  void NavigateToHero();

  static void Describe(Type<MenuHeroTierButton>& type);
};

}  // namespace tamsel
