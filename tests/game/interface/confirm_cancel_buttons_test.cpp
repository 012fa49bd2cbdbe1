// The shared confirm/cancel pair: its two lists, its configuration and its buttons' clicks.

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "pointer_run.h"

namespace tamsel::testing {
namespace {

/// Counts the times its object is enabled.
class Counter final : public Component {
 public:
  // Points at an int owned by the test, and while it is null nothing is counted. The test assigns
  // it after AddComponent returns, so an enable that happens during the adding itself stays out of
  // the count.
  int* enabled = nullptr;
  void Enabled() override {
    if (enabled) ++*enabled;
  }
};

class ConfirmCancelTest : public PointerRunTest {
 protected:
  ConfirmCancelTest() { BuildRun(); }
  Button& ConfirmButton() { return *pair->GetComponent<ConfirmCancelButtons>()->confirmButton; }
  Image& Frame() { return *Pair().confirmFrame; }
  Image& Icon() { return *Pair().confirmIcon; }
  std::vector<std::string> log;
};

TEST_F(ConfirmCancelTest, ConfigureShowsTintsAndHidesKeepingTheRest) {
  ConfirmCancelButtons& p = Pair();
  EXPECT_FALSE(pair->ActiveSelf());  // stored hidden
  Sprite swap = p.defaultSprite;
  swap.size = Vec2(7, 7);
  Vec4 gold(1, 0.8f, 0.2f, 1);

  // The arguments are, in order, whether the pair shows, whether confirm can be pressed, the tint
  // and the icon's sprite.
  p.Configure(true, false, gold, &swap);
  EXPECT_TRUE(pair->ActiveSelf());
  EXPECT_FALSE(ConfirmButton().interactable);
  EXPECT_EQ(Frame().color, gold);
  EXPECT_EQ(Icon().color, gold);
  EXPECT_EQ(Icon().sprite, swap);

  // Hiding leaves everything else as it was: confirm stays off although true is passed, and the
  // gold tint and the swapped sprite remain.
  p.Configure(false, true);
  EXPECT_FALSE(pair->ActiveSelf());
  EXPECT_FALSE(ConfirmButton().interactable);
  EXPECT_EQ(Frame().color, gold);
  EXPECT_EQ(Icon().sprite, swap);

  // Showing without a tint and sprite brings the defaults back, so nothing of the earlier gold
  // look carries over.
  p.Configure(true, true);
  EXPECT_TRUE(ConfirmButton().interactable);
  EXPECT_EQ(Frame().color, p.defaultColour);
  EXPECT_EQ(Icon().color, p.defaultColour);
  EXPECT_EQ(Icon().sprite, p.defaultSprite);
}

TEST_F(ConfirmCancelTest, ShowingAShownPairDoesNotRestartIt) {
  int enabled = 0;
  Pair().Configure(true, true);
  // The counter joins a pair that is already shown, so the count can rise only if a later
  // Configure switches the object on again.
  pair->AddComponent<Counter>().enabled = &enabled;
  Pair().Configure(true, false);
  Pair().Configure(true, true);
  EXPECT_EQ(enabled, 0);
}

TEST_F(ConfirmCancelTest, TheButtonsRunTheirListsInOrderAndNothingWithoutSubscribers) {
  Pair().Configure(true, true);
  Pair().MoveTo(Vec2(640, 300));
  Step();
  Vec2 confirm = Pointer::CentreOf("Canvas/ConfirmCancelButtons/Confirm");
  Vec2 cancel = Pointer::CentreOf("Canvas/ConfirmCancelButtons/Cancel");
  EXPECT_LT(confirm.x, 640);
  EXPECT_GT(cancel.x, 640);
  EXPECT_NEAR(confirm.y, 300, 0.5f);

  pointer.Click(confirm);  // no subscriber: nothing happens
  {
    // The two lists belong to the class, not to one pair. The Disposables end their subscriptions
    // when this block closes, so the cancel click after it logs nothing.
    Disposable a = ConfirmCancelButtons::onConfirm.Add([&] { log.push_back("a"); });
    Disposable b = ConfirmCancelButtons::onConfirm.Add([&] { log.push_back("b"); });
    Disposable c = ConfirmCancelButtons::onCancel.Add([&] { log.push_back("cancel"); });
    pointer.Click(confirm);
    pointer.Click(cancel);
    Pair().Configure(true, false);
    pointer.Click(confirm);  // not interactable
  }
  pointer.Click(cancel);
  // One confirm click gives "a" and "b" in the order they were added, and one cancel click gives
  // "cancel"; the other three clicks leave no entry.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "cancel"}));
}

TEST_F(ConfirmCancelTest, ButtonsAreTouchSizedAndOnTheInterfaceLayer) {
  Pair().Configure(true, true);
  Step();
  for (const char* path :
       {"Canvas/ConfirmCancelButtons/Confirm", "Canvas/ConfirmCancelButtons/Cancel"}) {
    Object* button = scene().Find(path);
    ASSERT_TRUE(button) << path;
    UiRect bounds = button->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_GE(bounds.size.x, 44) << path;
    EXPECT_GE(bounds.size.y, 44) << path;
    EXPECT_EQ(button->Layer(), GameLayers::UI) << path;
  }
}

}  // namespace
}  // namespace tamsel::testing
