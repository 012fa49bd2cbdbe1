/*
 * Checks when contacts between colliders begin and end, who is told and in what order. Listeners
 * on the objects write each call into one shared log; a test changes the scene, calls Step to have
 * contacts worked out and delivered, then compares and empties the log with Take. Since the whole
 * log is compared, a missing, doubled or misplaced call fails the test. Reactions run on enter let
 * tests change the scene in the middle of delivery.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "physics_fixture.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {

// One log for all listeners, so that the order of calls across objects can be seen.
std::vector<std::string> g_contactLog;

/// Logs "object enter other" and "object exit other"; may run a reaction on enter.
class ContactListener : public Component {
 public:
  void ContactEnter(Collider& other) override {
    // Logs before reacting, so the line is there even if the reaction throws or destroys the
    // object.
    Log("enter", other);
    if (onEnter) onEnter(other);
  }
  void ContactExit(Collider& other) override { Log("exit", other); }
  void Log(const char* what, Collider& other) {
    g_contactLog.push_back(GetObject().GetName() + " " + what + " " + other.GetObject().GetName());
  }
  std::function<void(Collider&)> onEnter;
};

/// A listener that also has a first frame, and logs it.
class LateListener final : public ContactListener {
 public:
  void FirstFrame() override { g_contactLog.push_back(GetObject().GetName() + " first frame"); }
};

using Log = std::vector<std::string>;

class Contacts : public testing::PhysicsTest {
 protected:
  Contacts() { g_contactLog.clear(); }
  // Empties the log as it returns it, so each check sees only what happened since the last one.
  Log Take() { return std::exchange(g_contactLog, {}); }

  /// An object with a sphere and a listener.
  Object& Body(const std::string& name, const Vec3& position, float radius = 0.5f,
               bool trigger = false) {
    Object& object = Place(name, position);
    Sphere(object, radius, trigger);
    object.AddComponent<ContactListener>();
    return object;
  }
};

TEST_F(Contacts, OverlapsEnterAtTheNextStepAndExitsComeBeforeEnters) {
  Body("zone", Vec3(0), 1, true);
  Object& a = Body("a", {0.5f, 0, 0});
  Object& b = Body("b", {5, 0, 0});
  EXPECT_TRUE(Take().empty());
  Step();
  EXPECT_EQ(Take(), (Log{"zone enter a", "a enter zone"}));
  Step();
  EXPECT_TRUE(Take().empty());

  // Both moves fall into one step: "b" comes in as "a" leaves, and the exits are delivered first.
  b.transform.SetPosition({0, 0, 0.5f});
  a.transform.SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Log{"zone exit a", "a exit zone", "zone enter b", "b enter zone"}));
}

TEST_F(Contacts, DeliveryFollowsCreationOrderNotStorage) {
  Object& scratch = Body("scratch", {40, 0, 0});
  Body("first", Vec3(0), 1, true);
  scratch.SetActive(false);  // frees storage that the next collider takes, ahead of "first"
  Body("second", Vec3(0), 1, true);
  Body("body", Vec3(0));
  Step();
  // Pairs go by the older object and then by the newer one, and within a pair the older side is
  // told first.
  EXPECT_EQ(Take(), (Log{"first enter second", "second enter first", "first enter body",
                         "body enter first", "second enter body", "body enter second"}));
}

TEST_F(Contacts, OnlyTriggersOnCollidingLayersAndOtherObjectsMakeContacts) {
  Body("solid", Vec3(0), 1);
  Object& zone = Body("zone", {5, 0, 0}, 1, true);
  Sphere(zone, 0.5f);  // a second collider on the same object never meets its own trigger
  Object& bystander = Body("bystander", {5.5f, 0, 0});
  bystander.SetLayer(3);
  zone.SetLayer(2);
  // Overlaps "solid", but neither is a trigger, so no contact is made.
  Body("other solid", {0.5f, 0, 0});
  Physics::SetLayerCollision(2, 3, false);
  Step(2);
  EXPECT_TRUE(Take().empty());

  // Nothing moves here: allowing the layers to meet is enough to start the contact. The setting is
  // given as 2 and 3 and read as 3 and 2, so it holds both ways round.
  Physics::SetLayerCollision(2, 3, true);
  EXPECT_TRUE(Physics::LayersCollide(3, 2));
  Step();
  EXPECT_EQ(Take(), (Log{"zone enter bystander", "bystander enter zone"}));
}

TEST_F(Contacts, StillCollidersKeepTheirContactsUntilOneOfThemChanges) {
  struct Case {
    const char* name;
    std::function<void(Object& zone, Object& other)> change;
  };
  // The zone reaches x = 2 and the other sphere reaches in to 1.9, an overlap of just 0.1.
  // Shrinking the sphere to 0.1 leaves its edge at 2.1; turning the zone brings its reach along x
  // down to 0.25, narrowing it to 0.5. Each change alone therefore parts the pair.
  const Case cases[] = {
      {"other moves",
       [](Object&, Object& other) {
         other.transform.SetPosition({5, 0, 0});
       }},
      {"other shrinks",
       [](Object&, Object& other) { other.GetComponent<SphereCollider>()->radius = 0.1f; }},
      {"zone turns",
       [](Object& zone, Object&) {
         zone.transform.SetLocalEulerAngles({0, 90, 0});
       }},
      {"zone narrows", [](Object& zone, Object&) { zone.GetComponent<BoxCollider>()->size.x = 1; }},
      {"other takes a layer the zone's does not meet",
       [](Object&, Object& other) { other.SetLayer(3); }},
  };
  Physics::SetLayerCollision(0, 3, false);
  for (bool otherIsTrigger : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (otherIsTrigger ? ", other a trigger" : ""));
      Object& zone = Place("zone", Vec3(0));
      Box(zone, {4, 1, 0.5f}, true);
      zone.AddComponent<ContactListener>();
      Object& other = Body("other", {2.2f, 0, 0}, 0.3f, otherIsTrigger);
      Step();
      EXPECT_EQ(Take(), (Log{"zone enter other", "other enter zone"}));
      // Colliders at rest stay in contact without being told again.
      Step(3);
      EXPECT_TRUE(Take().empty());
      c.change(zone, other);
      Step();
      EXPECT_EQ(Take(), (Log{"zone exit other", "other exit zone"}));
      zone.Destroy();
      other.Destroy();
      // Lets both objects go and drops whatever was logged, so the next case starts empty.
      Step();
      Take();
    }
  }
}

TEST_F(Contacts, RunWhileTimeStandsStill) {
  Body("zone", Vec3(0), 1, true);
  Object& a = Body("a", {5, 0, 0});
  // Contacts must be found even in a paused game, where no scaled time passes.
  Time::SetScale(0);
  a.transform.SetPosition(Vec3(0));
  Step();
  EXPECT_EQ(Take(), (Log{"zone enter a", "a enter zone"}));
}

TEST_F(Contacts, FollowTheWorldScale) {
  Object& zone = Body("zone", Vec3(0), 1, true);
  Body("a", {2.5f, 0, 0});
  Step();
  EXPECT_TRUE(Take().empty());
  // Radii of 1 and 0.5 do not span 2.5 at first. A sphere takes the largest axis scale, here 2, so
  // the radii then add up to exactly 2.5: just touching counts as contact, although x itself is
  // scaled by half.
  zone.transform.SetLocalScale({0.5f, 2, 1});
  Step();
  EXPECT_EQ(Take(), (Log{"zone enter a", "a enter zone"}));
}

TEST_F(Contacts, ColliderThatGoesAwaySendsNoExitAndMayEnterAgain) {
  struct Case {
    const char* name;
    std::function<void(Object&)> leave, back;
  };
  // The first two cases have no way back because the collider is gone for good.
  const Case cases[] = {
      {"object destroyed", [](Object& o) { o.Destroy(); }, nullptr},
      {"collider destroyed", [](Object& o) { o.GetComponent<Collider>()->Destroy(); }, nullptr},
      {"collider disabled", [](Object& o) { o.GetComponent<Collider>()->SetEnabled(false); },
       [](Object& o) { o.GetComponent<Collider>()->SetEnabled(true); }},
      {"object deactivated", [](Object& o) { o.SetActive(false); },
       [](Object& o) { o.SetActive(true); }},
  };
  for (const Case& c : cases) {
    Object& zone = Body("zone", Vec3(0), 1, true);
    Object& a = Body("a", Vec3(0));
    Step();
    ASSERT_EQ(Take(), (Log{"zone enter a", "a enter zone"})) << c.name;
    c.leave(a);
    Step(2);
    EXPECT_TRUE(Take().empty()) << c.name;
    // Coming back counts as a new contact and enters again, though the earlier one ended without
    // an exit.
    if (c.back) {
      c.back(a);
      Step();
      EXPECT_EQ(Take(), (Log{"zone enter a", "a enter zone"})) << c.name;
      a.Destroy();
    }
    zone.Destroy();
    Step();
    Take();
  }
  // Contacts that ended silently must not stay behind in the count.
  EXPECT_EQ(Physics::Current().ContactCount(), 0u);
}

TEST_F(Contacts, TriggerThatStopsBeingOneExitsButOneThatGoesAwayDoesNot) {
  Object& zone = Body("zone", Vec3(0), 1, true);
  Body("a", Vec3(0));
  Body("b", {0.5f, 0, 0});
  Step();
  Take();
  // The collider is still there but two solids make no contact, so both sides get an exit.
  // Deactivating the zone further down takes the collider away, and then nobody is told.
  zone.GetComponent<Collider>()->isTrigger = false;
  Step();
  EXPECT_EQ(Take(), (Log{"zone exit a", "a exit zone", "zone exit b", "b exit zone"}));
  zone.GetComponent<Collider>()->isTrigger = true;
  Step();
  Take();
  zone.SetActive(false);
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Contacts, ReceiversMayDestroyDisableAndCreateDuringDelivery) {
  Object& zone = Body("zone", Vec3(0), 2, true);
  Object& a = Body("a", {-0.5f, 0, 0});
  Object& b = Body("b", {0.5f, 0, 0});
  Object& c = Body("c", {1, 0, 0});
  // On hearing of "a", the zone destroys "b", switches off "c" and makes "d" where it overlaps.
  zone.GetComponent<ContactListener>()->onEnter = [&](Collider& other) {
    if (&other.GetObject() != &a) return;
    b.Destroy();
    c.GetComponent<Collider>()->SetEnabled(false);
    Body("d", Vec3(0));
  };
  Step();
  // The contacts with "b" and "c" were due in this same step, but are dropped because one collider
  // is destroyed and the other disabled before their turn. "d" was made during delivery and has to
  // wait for the next step.
  EXPECT_EQ(Take(), (Log{"zone enter a", "a enter zone"}));
  Step();
  EXPECT_EQ(Take(), (Log{"zone enter d", "d enter zone"}));
  c.GetComponent<Collider>()->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Log{"zone enter c", "c enter zone"}));
}

TEST_F(Contacts, ReceiverDestroyingItsOwnSideStopsTheRest) {
  Object& zone = Body("zone", Vec3(0), 2, true);
  Object& a = Body("a", Vec3(0));
  Object& b = Body("b", Vec3(0));
  zone.GetComponent<ContactListener>()->onEnter = [&](Collider&) { zone.Destroy(); };
  Step();
  // The zone goes on its first contact: "a" is never told, and neither side of "b" is.
  EXPECT_EQ(Take(), (Log{"zone enter a"}));
  Step();
  EXPECT_TRUE(Take().empty());
  // The listeners on the other side live on; they were just not told.
  EXPECT_TRUE(a.GetComponent<ContactListener>());
  EXPECT_TRUE(b.GetComponent<ContactListener>());
}

TEST_F(Contacts, FailingReceiverIsReportedAndOthersStillHear) {
  Object& zone = Body("zone", Vec3(0), 2, true);
  Body("a", Vec3(0));
  Body("b", Vec3(0));
  zone.GetComponent<ContactListener>()->onEnter = [](Collider& other) {
    // Thrown after the enter line was logged, so the log looks the same as without a failure and
    // the report alone shows it.
    if (other.GetObject().GetName() == "a") throw InvalidOperationError("no");
  };
  Step();
  EXPECT_EQ(Take(), (Log{"zone enter a", "a enter zone", "zone enter b", "b enter zone"}));
  auto reports = TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  // A match at position 0 means the report starts with the name of the object that failed.
  EXPECT_EQ(reports[0].find("zone ("), 0u) << reports[0];
  EXPECT_NE(reports[0].find("ContactEnter: no"), std::string::npos) << reports[0];
}

TEST_F(Contacts, SideAwaitingItsFirstFrameHearsAtTheNextStep) {
  Body("zone", Vec3(0), 2, true);
  Object& a = Body("a", Vec3(0));
  Object& b = Body("b", Vec3(0));
  // While "a" is told, "b" gains a listener whose first frame is still to come.
  a.GetComponent<ContactListener>()->onEnter = [&](Collider&) { b.AddComponent<LateListener>(); };
  Step();
  // The new listener has not had its first frame when "b" is due, so the whole side waits,
  // including the older listener that was ready. The zone's side is not held back.
  EXPECT_EQ(Take(), (Log{"zone enter a", "a enter zone", "zone enter b", "b first frame"}));
  Step();
  // Two lines because both listeners on "b" now hear of the same contact.
  EXPECT_EQ(Take(), (Log{"b enter zone", "b enter zone"}));
  b.transform.SetPosition({10, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Log{"zone exit b", "b exit zone", "b exit zone"}));
}

TEST_F(Contacts, SwitchedOffComponentsStillHear) {
  // A component that watches an area keeps its table while switched off.
  Object& zone = Body("zone", Vec3(0), 1, true);
  // Switches off the listener alone; the zone's collider stays enabled and keeps making contacts.
  zone.GetComponent<ContactListener>()->SetEnabled(false);
  Body("a", Vec3(0));
  Step();
  EXPECT_EQ(Take(), (Log{"zone enter a", "a enter zone"}));
}

TEST_F(Contacts, FlatBoxStillTouches) {
  Object& pad = Place("pad", Vec3(0));
  // The box has no height, but the sphere at y = 0.4 with radius 0.5 reaches down to -0.1 and so
  // passes through it.
  Box(pad, {4, 0, 4}, true);
  pad.AddComponent<ContactListener>();
  Body("a", {1, 0.4f, 1});
  Step();
  EXPECT_EQ(Take(), (Log{"pad enter a", "a enter pad"}));
}

}  // namespace
}  // namespace tamsel
