#include "framework/events/aura.h"

#include <gtest/gtest.h>

#include "framework/events/trigger.h"
#include "nearby_fixture.h"
#include "stand_ins.h"

namespace tamsel {
namespace {

/// Temporary members as the aura needs them: a member under the aura's member that places one
/// instance at once, with the instance below it. It refuses a second live one of a key on one
/// member, since the auras must hand one effect over rather than stack or override.
class Grants {
 public:
  Grants() {
    EHMAura::granter = [this](const AuraGrant& grant) {
      for (const auto& [dest, key, temp] : live) {
        if (dest == grant.context->dest && key == grant.key && !temp->Destroyed()) {
          ADD_FAILURE() << "two live effects of one key on one member";
        }
      }
      auto temp = std::make_shared<HierarchyMember>();
      temp->SetHierarchyParent(grant.context->src);
      auto instance = std::make_shared<HierarchyMember>();
      instance->SetHierarchyParent(temp);
      live.push_back({grant.context->dest, grant.key, temp});
      grant.placed(temp, instance);
      return temp;
    };
  }
  ~Grants() { EHMAura::granter = nullptr; }
  struct Live {
    MemberPtr dest;
    Name key;
    MemberPtr temp;
  };
  std::vector<Live> live;
};

class Auras : public testing::NearbyTest {
 protected:
  Grants grants;
  static inline const Name bonus{"bonus"};

  /// An aura of `key` whose trigger gives each instance's member-to-be a +1 "bonus", taken back
  /// when the instance goes, as the item rules do with their stat modifiers.
  EHMAura& Aura(const std::string& name, float x, Name key) {
    Object& object = Volume(name, x);
    auto& aura = object.AddComponent<EHMAura>();
    aura.key_Unsafe = key;
    auto& trigger = object.AddComponent<Trigger>();
    trigger.SetEventNew(&aura);
    trigger.onTrigger
        .Add([this](const ContextPtr& c) {
          ++pulses;
          MemberPtr unit = c->from->dest;
          Adjust(unit, 1);
          c->dest->Disposables().Add(Disposable([unit] { Adjust(unit, -1); }));
        })
        .Detach();
    return aura;
  }
  static void Adjust(const MemberPtr& unit, int by) {
    auto share = unit->Meta().Get(bonus);
    share.obj->Set(Any(share.obj->Value().Or(0) + by));
  }
  static int Bonus(const MemberPtr& unit) { return unit->Meta().Get(bonus).obj->Value().Or(0); }
  int pulses = 0;
};

TEST_F(Auras, AUnitInsideTwoCopiesOfOneAuraHasTheBonusExactlyOnce) {
  // Each case: which aura the unit leaves first; the unit stays in the other, then leaves it.
  for (int leaveFirst : {0, 1}) {
    float at = 100.0f * leaveFirst;  // each case far from the other
    EHMAura& a = Aura("a", at, "ward");
    EHMAura& b = Aura("b", at + 6, "ward");
    MemberPtr unit = Unit("unit", at + 3);  // inside both balls
    Step(2);
    EXPECT_EQ(Bonus(unit), 1) << leaveFirst;
    EXPECT_TRUE(a.Activation(unit) || b.Activation(unit));

    MoveTo(unit, at + (leaveFirst == 0 ? 9 : -3));  // out of the first, still in the second
    Step();
    EXPECT_EQ(Bonus(unit), 1) << leaveFirst;
    MoveTo(unit, 1000);
    Step();
    EXPECT_EQ(Bonus(unit), 0) << leaveFirst;
    unit->Destroy();
  }
}

TEST_F(Auras, OneAuraGoingHandsItsEffectToTheOtherCopy) {
  EHMAura& a = Aura("a", 0, "ward");
  Aura("b", 6, "ward");
  MemberPtr unit = Unit("unit", 3);
  Step(2);
  ASSERT_EQ(Bonus(unit), 1);
  a.GetObject().Destroy();  // the carrier and its member go, its effect with them
  Step();
  EXPECT_EQ(Bonus(unit), 1);
  EXPECT_EQ(pulses, 2);
}

TEST_F(Auras, TheConditionAndAKeylessAuraDecidePerUnit) {
  auto gate = std::make_shared<testing::PerMember<bool>>();
  EHMAura& keyed = Aura("keyed", 0, "ward");
  keyed.condition_Propunsafe = gate;
  Aura("keyless", 0, Name());
  MemberPtr first = Unit("first", 1);
  MemberPtr second = Unit("second", -1);
  gate->Of(first)->Set(true);
  Step(2);
  EXPECT_EQ(Bonus(first), 2);  // one from each aura: a keyless one shares with nobody
  EXPECT_EQ(Bonus(second), 1);

  gate->Of(first)->Set(false);
  EXPECT_EQ(Bonus(first), 1);
  gate->Of(second)->Set(true);
  EXPECT_EQ(Bonus(second), 2);
  MoveTo(first, 1000);  // leaving while false destroys nothing more
  Step();
  EXPECT_EQ(Bonus(first), 0);
  second->Destroy();
  EXPECT_FALSE(keyed.Holds(second));
  first->Destroy();
}

}  // namespace
}  // namespace tamsel
