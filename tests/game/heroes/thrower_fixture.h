#pragma once

// A run for the heroes that throw at standing monsters: the particle effects their hits name, a
// tier of theirs on a hero base, and a record of each frame's change of a monster's life.

#include <cmath>
#include <string>
#include <vector>

#include "game/controller/tamsel_game_controller.h"
#include "platform/data/resources.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {

class ThrowerTest : public UnitTest {
 protected:
  static constexpr float Frame = 0.02f;

  struct Change {
    float time, amount;
  };

  void BuildRun() {
    UnitTest::BuildRun();
    controller->particles[Name("firePuff")] = TemplateRef{Name("effects/fire_burst")};
  }
  /// A hero of the template `tier` at `at` that never lands a critical hit.
  template <class T>
  T& AddThrower(const std::string& tier, const Vec3& at = Vec3(0)) {
    Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
    base.transform.SetPosition(at);
    Object& object = Instantiate(Resources::Template(tier), &base);
    T& hero = *object.GetComponent<T>();
    AddStat(hero.HM(), "criticalChance+", -1);
    return hero;
  }
  /// Steps `seconds` and returns each frame's change of the monster's life, with its time.
  std::vector<Change> Watch(const MemberPtr& monster, float seconds) {
    std::vector<Change> changes;
    float life = Resource(monster, "life");
    for (int i = 0; i < static_cast<int>(std::lround(seconds / Frame)); ++i) {
      Step(1, Frame);
      float now = Resource(monster, "life");
      if (now != life) changes.push_back({static_cast<float>(Time::Now()), now - life});
      life = now;
    }
    return changes;
  }
};

}  // namespace tamsel::testing
