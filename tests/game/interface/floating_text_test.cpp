// Floating labels over units: the styles of the game's data, sums of one frame, rising and fading
// in game time.

#include <string>
#include <vector>

#include "game/required.h"
#include "interface/floating_text/floating_text.h"
#include "interface/floating_text/floating_text_controller.h"
#include "interface/interface_run.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace tamsel::testing {
namespace {

// Puts the floating text template into the interface scene and adds two units standing 3 apart, so
// that labels can be told apart by unit. Tests ask for labels through the game's hooks or the
// controller, then read them back with Labels.
class FloatingTextTest : public InterfaceRun {
 protected:
  void SetUp() override {
    BeginRun();
    Instantiate(Resources::Template("interface/floating_texts"), root);
    scene().EndBuild();
    Step();
    hero = AddUnit("Hero", Vec3(0, 0, 0));
    other = AddUnit("Other", Vec3(3, 0, 0));
  }

  // Gives the label texts in the order of the HUD's children. Labels already marked for
  // destruction can still be among the children, so they are skipped, as are children that are not
  // floating texts.
  std::vector<std::string> Labels() const {
    std::vector<std::string> out;
    for (Object* child : hudInner->Children()) {
      if (child->Destroying() || !child->GetComponent<FloatingText>()) continue;
      out.push_back(child->GetComponent<Text>()->text);
    }
    return out;
  }

  MemberPtr hero, other;
};

TEST_F(FloatingTextTest, AggregatedGainsOfOneFrameShowOneSumPerUnit) {
  // The hero's gold comes in three parts, 5 + 5 + 10, around a gain of the other unit. They join
  // into one "+20", which keeps the place of its first part, ahead of "+2". Experience is a style
  // of its own and is not added to the gold.
  game_required::ShowFloatingText(hero, 5, Name("gold"));
  game_required::ShowFloatingText(hero, 5, Name("gold"));
  game_required::ShowFloatingText(other, 2, Name("gold"));
  game_required::ShowFloatingText(hero, 10, Name("gold"));
  game_required::ShowFloatingText(hero, 1.5f, Name("experience"));
  EXPECT_TRUE(Labels().empty());
  Step();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"+20", "+2", "+1.5 XP"}));
  Step();
  EXPECT_EQ(Labels().size(), 3u);  // the sums were shown once
}

TEST_F(FloatingTextTest, PlainStylesShowAtOnceAndFormatTheirMessage) {
  game_required::ShowFloatingMessage(hero, "Evade", Name("dodge"));
  // Damage loses its sign and its fraction: -37.8 shows as 37, where rounding would give 38.
  FloatingTextController::CreateDamage(hero, -37.8f, Name("crit_physical"));
  FloatingTextController::Create(hero, 4.0f, Name("level"));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Evade!", "37!", "Level 4!"}));
  const auto& crit = FloatingTextController::GetStyle(Name("crit_physical"));
  const auto& plain = FloatingTextController::GetStyle(Name("damage"));
  EXPECT_GT(crit.size, plain.size);
  EXPECT_GT(crit.colour.x, crit.colour.z);  // red
  const auto& gold = FloatingTextController::GetStyle(Name("gold"));
  EXPECT_GT(gold.colour.x, gold.colour.z);  // warm
  const auto& xp = FloatingTextController::GetStyle(Name("experience"));
  EXPECT_GT(xp.colour.z, xp.colour.x);  // blue
}

TEST_F(FloatingTextTest, LabelRisesAboveItsUnitAndGoesWhenFaded) {
  Object* label = FloatingTextController::Create(hero, Any(7), Name("damage"));
  ASSERT_NE(label, nullptr);
  auto& text = *label->GetComponent<FloatingText>();
  // The hero stands at the origin, so this is the screen point 2 units above its feet, which the
  // label has to stay over horizontally.
  Vec3 head = Camera::Main()->WorldToScreenPoint(Vec3(0, 2, 0));
  Step();
  float firstY = label->GetComponent<RectTransform>()->anchoredPosition.y;
  Step(6);
  EXPECT_GT(text.DistanceTravelled(), 0);
  EXPECT_GT(label->GetComponent<RectTransform>()->anchoredPosition.y, firstY);
  EXPECT_NEAR(label->transform.Position().x, head.x, 1.0f);

  // Paused, it stands still and stays.
  Time::SetScale(0);
  // With the time scale at 0, 120 frames pass without any travel or fading.
  float travelled = text.DistanceTravelled();
  Step(120);
  EXPECT_EQ(text.DistanceTravelled(), travelled);
  EXPECT_EQ(Labels().size(), 1u);
  Time::SetScale(1);
  float fade = FloatingTextController::GetStyle(Name("damage")).fadeTime;
  // The fade time is in seconds, counted here at 60 frames each, with 2 frames to spare.
  Step(static_cast<int>(fade * 60) + 2);
  EXPECT_TRUE(Labels().empty());
}

TEST_F(FloatingTextTest, OffsetStyleFollowsTheDisplacedPoint) {
  Object* label = FloatingTextController::Create(hero, Any(3), Name("level"));
  ASSERT_NE(label, nullptr);
  Vec3 offset = FloatingTextController::GetStyle(Name("level")).offset;
  // With an offset of 0 the last check could not tell a displaced label from a plain one.
  ASSERT_NE(offset.y, 0);
  Camera& camera = *Camera::Main();
  Vec3 head = camera.WorldToScreenPoint(Vec3(0, 2, 0));
  Vec3 origin = camera.WorldToScreenPoint(label->GetComponent<FloatingText>()->WorldOrigin());
  // The offset is in the HUD's own units, so its world scale turns it into screen pixels.
  float pixels = hudInner->transform.LossyScale().y;
  EXPECT_NEAR(origin.y - head.y, offset.y * pixels, 0.5f);
}

TEST_F(FloatingTextTest, NoAnchorNoLabelAndUnknownStyleIsAnError) {
  Object& bare = scene().CreateObject("Bare");
  bare.AddComponent<HMBehaviour>().SetUpMember();
  // This object has a member but was not made by AddUnit, and it gets no label, just like a null
  // member. An unknown style throws instead.
  EXPECT_EQ(FloatingTextController::Create(Extensions::GetHM(&bare), Any(1), Name("damage")),
            nullptr);
  EXPECT_EQ(FloatingTextController::Create(nullptr, Any(1), Name("damage")), nullptr);
  EXPECT_THROW(FloatingTextController::Create(hero, Any(1), Name("nope")), KeyNotFoundError);
}

}  // namespace
}  // namespace tamsel::testing
