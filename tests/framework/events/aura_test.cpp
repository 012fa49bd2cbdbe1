#include "framework/events/aura.h"

#include <gtest/gtest.h>

#include "framework/events/trigger.h"
#include "framework/hierarchy/hm_temp.h"
#include "framework/register_types.h"
#include "framework/registry/data_doc.h"
#include "nearby_fixture.h"
#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "stand_ins.h"

namespace tamsel {
namespace {

/// Temporary members as the aura needs them: a member under the aura's member that places one
/// instance at once, with the instance below it. It refuses a second live one of a key on one
/// member, since the auras must hand one effect over rather than stack or override.
class Grants {
 public:
  Grants() : _previous(EHMAura::granter) {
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
  ~Grants() { EHMAura::granter = _previous; }
  struct Live {
    MemberPtr dest;
    Name key;
    MemberPtr temp;
  };
  std::vector<Live> live;

 private:
  EHMAura::Granter _previous;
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

/// Auras as data places them: the effect is a real temporary member that shows an instance of the
/// aura's template on the unit.
class DataAuras : public testing::NearbyTest {
 protected:
  DataAuras() {
    framework::RegisterTypes();
    auto pack = std::make_shared<Pack>();
    using Json = nlohmann::ordered_json;
    Json host = Json::object({{"!", "HMBehaviour"}});
    pack->AddTemplate("effects/ward",
                      testing::DataDoc({{"active", "false"}, {"components", Json::array({host})}}));
    _resources = std::make_unique<Resources>(pack);
  }
  ~DataAuras() override {
    for (const Ref<Object>& object : _instances) {
      if (Object* alive = object.Get()) alive->Destroy();
    }
  }
  std::vector<Ref<Object>> _instances;

 private:
  std::unique_ptr<Resources> _resources;
};

TEST_F(DataAuras, TheDefaultEffectIsATemporaryMemberThatPlacesTheTemplateOnTheUnit) {
  Object& volume = Volume("aura", 0);
  auto& aura = volume.AddComponent<EHMAura>();
  aura.gameObject_Unsafe.name = Name("effects/ward");
  aura.key_Unsafe = "ward";
  aura.categories_Unsafe = std::make_shared<CategorySet>(CategorySet{"holy"});
  std::vector<ContextPtr> pulses;
  auto& trigger = volume.AddComponent<Trigger>();
  trigger.SetEventNew(&aura);
  trigger.onTrigger.Add([&](const ContextPtr& c) { pulses.push_back(c); }).Detach();
  MemberPtr unit = Unit("unit", 1);
  Step(2);

  auto temp = std::dynamic_pointer_cast<HMTemp>(aura.Activation(unit));
  ASSERT_TRUE(temp);
  EXPECT_EQ(temp->HierarchyParent(), aura.self);
  EXPECT_EQ(temp->Dest()->Value(), unit);
  EXPECT_TRUE(temp->categories->Contains("holy"));
  Object* instance = temp->ManagedGameObject();
  ASSERT_NE(instance, nullptr);
  Ref<Object> placed(instance);
  _instances.push_back(placed);
  EXPECT_EQ(instance->Parent(), &unit->GameObject());
  EXPECT_TRUE(instance->ActiveSelf());
  ASSERT_EQ(pulses.size(), 1u);
  EXPECT_EQ(pulses[0]->src, temp);
  EXPECT_EQ(pulses[0]->dest, temp);  // the instance's host carries the effect itself
  EXPECT_EQ(pulses[0]->from->dest, unit);

  MoveTo(unit, 1000);
  Step();
  EXPECT_TRUE(temp->Destroyed());
  EXPECT_EQ(aura.Activation(unit), nullptr);
  EXPECT_FALSE(placed.Alive());
  unit->Destroy();
}

}  // namespace
}  // namespace tamsel
