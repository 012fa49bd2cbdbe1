// Unique items in the real game scene: a summoned hero that carries them and fights the first
// wave, with the scene's own item list, clock and monsters.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/values/state_readers.h"
#include "game/waves/wave_controller.h"
#include "interface/game_scene_run.h"
#include "items/economy/item_controller.h"
#include "items/model/item_instance.h"
#include "items/unique/charge_items.h"
#include "platform/data/resources.h"

namespace tamsel::testing {
namespace {

class UniqueItemsRun : public GameSceneRun {
 protected:
  static float Gold() { return DVResource::GetOrDefault(Patron::HM(), Name("gold")); }
  static std::shared_ptr<ItemInstance> Give(const std::string& name, HeroBase& hero) {
    auto copy = std::make_shared<ItemInstance>(Resources::Template(name));
    ItemController::DepositItem(copy);
    copy->AssignTo(&hero);
    return copy;
  }
  /// Steps game time in frames of 50 ms until `done` holds or `seconds` have passed; says which.
  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) {
      if (done()) return true;
      Step(1, 0.05f);
    }
    return done();
  }
};

TEST_F(UniqueItemsRun, APickMinesOnTheScenesClockAndASpearGrowsWithTheKillsOfAWave) {
  Hero& hero = SummonFirstOffer();
  HeroBase& base = *hero.GetObject().GetComponentInParent<HeroBase>();

  // Before the wave nothing but the pick earns: at once, then every ten seconds.
  float gold = Gold();
  auto pick = Give("items/unique/mining_pick", base);
  Step(1, 0.05f);
  EXPECT_FLOAT_EQ(Gold() - gold, 3);
  PlayUntil([] { return false; }, 9.5f);
  EXPECT_FLOAT_EQ(Gold() - gold, 3);
  PlayUntil([] { return false; }, 11);
  EXPECT_FLOAT_EQ(Gold() - gold, 9);

  pick->AssignTo(nullptr);  // a first hero has one slot
  auto spear = Give("items/unique/spear_of_destiny", base);
  int kills = 0;
  Disposable counting = base.onKill.Add([&](const ContextPtr&, Monster*) { ++kills; });
  Step();
  float crit = base.HM()->Ivs().Get(Name("criticalMultiplier%"),
                                    std::make_shared<CategorySet>(CategorySet{Name("physical")}));
  pointer.Click("Interface/Hud/Controls/StartWave");
  ASSERT_TRUE(PlayUntil([&] { return kills >= 3; }, 120)) << "the hero killed " << kills;
  EXPECT_EQ(ChargeEffect::GetNumCharges(*spear)->Value(), kills);
  float now = base.HM()->Ivs().Get(Name("criticalMultiplier%"),
                                   std::make_shared<CategorySet>(CategorySet{Name("physical")}));
  EXPECT_NEAR(now - crit, 0.005f * static_cast<float>(kills), 1e-4f);
}

}  // namespace
}  // namespace tamsel::testing
