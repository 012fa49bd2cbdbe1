/*
 * Checks how game statistics reach the portal bridge through a hook object in the scene. SetStat
 * is static and forwards to the bridge only while a hook exists, so callers need not know whether
 * the game runs in a browser. A recording bridge takes the place of the real one and shows what
 * arrived.
 */
#include "services/portal/zelvora.h"

#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "services/portal/portal_bridge.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

class RecordingBridge final : public PortalBridge {
 public:
  bool Init() override { return true; }
  void SubmitStat(const std::string& stat, int value) override { stats.emplace_back(stat, value); }
  std::vector<std::pair<std::string, int>> stats;
};

class Portal : public testing::EngineTest {
 protected:
  Portal() { PortalBridge::Set(bridge); }
  // The bridge is held statically, so it is taken out again before the next test.
  ~Portal() override { PortalBridge::Set(nullptr); }
  std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
};

TEST_F(Portal, OffTheBrowserThereIsNoHookAndStatsGoNowhere) {
  Zelvora::Init();
  Step();
  EXPECT_EQ(scene().Find(Zelvora::ObjectName), nullptr);
  EXPECT_EQ(Zelvora::Hook(), nullptr);
  // Without a hook the call is dropped silently and does not fail.
  Zelvora::SetStat("highestWaveReached", 2);
  EXPECT_TRUE(bridge->stats.empty());
}

// The browser's start-up, done by hand: the hook passes each stat on, and stops once its object is
// gone.
TEST_F(Portal, AHookPassesStatsToTheBridgeUntilItsObjectIsGone) {
  Object& object = scene().CreateObject(Zelvora::ObjectName);
  object.Keep();
  Zelvora& hook = object.AddComponent<Zelvora>();
  EXPECT_EQ(Zelvora::Hook(), &hook);
  EXPECT_FALSE(hook.Connected());
  // Called by hand here; the hook counts as connected only after this callback.
  hook.OnZelvoraAPILoaded();
  EXPECT_TRUE(hook.Connected());

  Zelvora::SetStat("highestWaveReached", 2);
  EXPECT_EQ(bridge->stats, (std::vector<std::pair<std::string, int>>{{"highestWaveReached", 2}}));
  object.Destroy();
  // The object is really gone after this step, and the count of 1 below shows that the later stat
  // was dropped.
  Step();
  Zelvora::SetStat("highestWaveReached", 3);
  EXPECT_EQ(bridge->stats.size(), 1u);
}

}  // namespace
}  // namespace tamsel
