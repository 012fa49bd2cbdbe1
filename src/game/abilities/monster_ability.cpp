#include "game/abilities/monster_ability.h"

#include "framework/extensions.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "platform/ui/asset_values.h"

namespace tamsel {

MemberPtr MonsterAbility::MonsterHM() const {
  // From the parent: an ability with a member of its own (an aura) still means the monster's.
  Object* parent = GetObject().Parent();
  return Extensions::GetHM(parent ? parent : &GetObject());
}

std::string MonsterAbility::Line(const std::string& key) { return LC::Do(key); }

std::string MonsterAbility::Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

void MonsterAbility::Describe(tamsel::Type<MonsterAbility>& type) {
  type.Field("icon", &MonsterAbility::icon).Field("exclusions", &MonsterAbility::exclusions);
}

}  // namespace tamsel
