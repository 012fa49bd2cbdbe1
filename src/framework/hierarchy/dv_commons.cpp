/*
 * Maps a hero's watched level to a linear value.
 */
#include "framework/hierarchy/dv_commons.h"

#include "framework/hierarchy/member_meta.h"
#include "framework/required.h"

namespace tamsel {

ReactiveShare<float> DVCommons::LevelBasedValue(const MemberPtr& levelHM, float base,
                                                float perLevel) {
  static const Name kLevel("level");
  MemberPtr hero = levelHM ? required::GetHeroHM(levelHM) : nullptr;
  // Level 3 with base 10 and perLevel 2 gives 10 + 2 * 3 = 16.
  return live::Mapped<float>(member_meta::Watch<int>(hero, kLevel), [base, perLevel](int level) {
    return base + perLevel * static_cast<float>(level);
  });
}

}  // namespace tamsel
