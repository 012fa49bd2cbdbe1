// The burn an Archer's arrow leaves, from its template: it ticks the amount the archer wrote on
// it every interval while it lasts, and stops with its duration.

#include "framework/extensions.h"
#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/state_readers.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/game_fixture.h"

namespace tamsel::testing {
namespace {

class ArcherBurnTest : public GameTest {
 protected:
  void SetUp() override {
    scene().BeginBuild();
    Object& archer = scene().CreateObject("Archer");
    archer.AddComponent<HMBehaviour>();
    Object& monster = scene().CreateObject("Monster");
    monster.AddComponent<HMBehaviour>().initialMeta_Unsafe[Name("isMonster")] = Any(true);
    scene().EndBuild();
    archerHM = Extensions::GetHM(&archer);
    monsterHM = Extensions::GetHM(&monster);
    monsterHM->InitMaxResource(Name("life"), 1000, nullptr, true);
    OChangeResource::Do(Context::Make(monsterHM, monsterHM), Name("life"), 1000);
  }

  /// Burns the monster for `seconds`, `perTick` every half second.
  std::shared_ptr<HMTemp> Burn(float seconds, float perTick) {
    auto duration = std::make_shared<DTime>();
    duration->seconds = seconds;
    HMTemp::Options options;
    options.duration = duration;
    options.key = Name("archer_burn");
    return HMTemp::CreateGameObject(
        Context::Make(archerHM, monsterHM), Resources::Template("heroes/archer_burn"), options,
        false, [perTick](const std::shared_ptr<HMTemp>&, const MemberPtr& burn, Object&) {
          OSetMeta::Do(burn, Name("amountPerTick"), Any(perTick));
          OSetMeta::Do(burn, Name("tickInterval"), Any(0.5f));
          OSetMeta::Do(burn, Name("outgoingMultiplier"), Any(1.0f));
        });
  }
  float Life() const { return DVResource::GetOrDefault(monsterHM, Name("life")); }

  MemberPtr archerHM, monsterHM;
};

TEST_F(ArcherBurnTest, TicksItsAmountEveryIntervalUntilItsDurationEnds) {
  ASSERT_TRUE(Burn(3, -3));
  Step(5, 0.1f);  // not yet one interval
  EXPECT_FLOAT_EQ(Life(), 1000);
  Step(31, 0.1f);  // 3.6 s: six ticks in the three seconds, then nothing
  EXPECT_FLOAT_EQ(Life(), 1000 - 6 * 3);
  Step(20, 0.1f);
  EXPECT_FLOAT_EQ(Life(), 1000 - 6 * 3);
}

}  // namespace
}  // namespace tamsel::testing
