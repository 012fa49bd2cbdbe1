/*
 * Checks which hooks a component gets and when: on building, over frames, while inactive or
 * disabled, and on destruction. Logger components append each hook to one global log, and the
 * fixture takes the log out after every stage to compare it with the full expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

// Global rather than a fixture member, since the components write to it without knowing the test.
std::vector<std::string> g_hookLog;

/// Writes each hook it gets into the log as "name.Hook".
class Logger : public Component {
 public:
  explicit Logger(std::string name) : name(std::move(name)) {}
  void Created() override { Log("Created"); }
  void Enabled() override { Log("Enabled"); }
  void FirstFrame() override { Log("FirstFrame"); }
  void Frame() override { Log("Frame"); }
  void LateFrame() override { Log("LateFrame"); }
  void Disabled() override { Log("Disabled"); }
  void Destroyed() override { Log("Destroyed"); }
  void Log(const char* hook) { g_hookLog.push_back(name + "." + hook); }
  std::string name;
};

class Early final : public Logger {
 public:
  // Lower numbers go first, so this component comes ahead of a plain Logger on the same object
  // even when added after it.
  static constexpr int ExecutionOrder = -100;
  using Logger::Logger;
};

class Hooks : public testing::EngineTest {
 protected:
  // The log outlives each test, so entries left by an earlier one have to go.
  Hooks() { g_hookLog.clear(); }
  std::vector<std::string> Take() { return std::exchange(g_hookLog, {}); }
};

using Log = std::vector<std::string>;

TEST_F(Hooks, BuildGivesCreatedThenEnabledByOrderParentsFirst) {
  scene().BeginBuild();
  Object& root = scene().CreateObject("root");
  Object& child = scene().CreateObject("child", &root);
  child.AddComponent<Logger>("c");
  root.AddComponent<Logger>("r");
  root.AddComponent<Early>("e");
  scene().EndBuild();
  // "e" was added last but has the lowest order, and the child's component was added first but
  // waits for its parent's. Each gets Enabled straight after its own Created.
  EXPECT_EQ(Take(),
            (Log{"e.Created", "e.Enabled", "r.Created", "r.Enabled", "c.Created", "c.Enabled"}));
}

TEST_F(Hooks, FrameOrderAndFirstFrameComeNextFrame) {
  Object& root = scene().CreateObject("root");
  root.AddComponent<Logger>("a");
  // Outside a build the hooks come within AddComponent itself; FirstFrame waits for the step.
  EXPECT_EQ(Take(), (Log{"a.Created", "a.Enabled"}));
  Step();
  EXPECT_EQ(Take(), (Log{"a.FirstFrame", "a.Frame", "a.LateFrame"}));
  Step();
  EXPECT_EQ(Take(), (Log{"a.Frame", "a.LateFrame"}));
}

TEST_F(Hooks, InactiveObjectsWaitAndDisabledComponentsGetCreatedOnly) {
  Object& root = scene().CreateObject("root");
  root.SetActive(false);
  root.AddComponent<Logger>("a");
  EXPECT_TRUE(Take().empty());
  root.SetActive(true);
  EXPECT_EQ(Take(), (Log{"a.Created", "a.Enabled"}));

  Object& other = scene().CreateObject("other");
  scene().BeginBuild();
  // Must happen inside the build: outside one, Enabled would already have been called by the time
  // AddComponent returned.
  other.AddComponent<Logger>("b").SetEnabled(false);
  scene().EndBuild();
  EXPECT_EQ(Take(), (Log{"b.Created"}));
  Step();
  // "b" is disabled, so the step passes it by.
  EXPECT_EQ(Take(), (Log{"a.FirstFrame", "a.Frame", "a.LateFrame"}));
}

TEST_F(Hooks, DestroyWaitsForTheFrameEndAndRefsTurnToNone) {
  Object& root = scene().CreateObject("root");
  Object& child = scene().CreateObject("child", &root);
  child.AddComponent<Logger>("c");
  Ref<Object> childRef = child;
  Step();
  Take();
  root.Destroy();
  // Destroy only marks the tree, so the reference still holds until the step ends.
  EXPECT_TRUE(childRef);
  Step();
  // The component still gets its whole last frame. It goes with its parent, though only the root
  // was told to.
  EXPECT_EQ(Take(), (Log{"c.Frame", "c.LateFrame", "c.Disabled", "c.Destroyed"}));
  EXPECT_FALSE(childRef);
  EXPECT_EQ(childRef, nullptr);
  // A dead reference throws on use instead of reaching freed memory.
  EXPECT_THROW(childRef->GetName(), DeadReferenceError);
  EXPECT_EQ(scene().ObjectCount(), 0u);
}

}  // namespace
}  // namespace tamsel
