/*
 * Follows the fixture data from cooking to live objects: LoadFixtures fills the resources,
 * Resources::Template finds a tree by name, and Instantiate makes the copies whose fields, links
 * and hooks are inspected. LoadFixtures therefore has to come before any lookup. A template is an
 * inert tree, and copies must neither change it nor share its plain objects, so tests compare
 * copies with the template as well as with each other. The last tests load a scene and call bound
 * methods on a living and on a destroyed target.
 */
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "platform/scene/scene.h"

namespace tamsel::testing {
namespace {

using Data = DataTest;

TEST_F(Data, EveryValueKindSurvivesCookPackAndCopy) {
  LoadFixtures();
  Object& copy = Instantiate(Resources::Template("kinds"));
  auto& k = *copy.GetComponent<AllKinds>();
  EXPECT_TRUE(k.flag);
  EXPECT_EQ(k.count, -3);
  EXPECT_FLOAT_EQ(k.ratio, 0.25f);
  // The leading zero shows that the value stayed text; read as a number, it would have come back
  // as 42.
  EXPECT_EQ(k.text, "042");
  EXPECT_EQ(k.key, Name("dodgeChance+"));
  EXPECT_EQ(k.v2, Vec2(1, 2));
  EXPECT_EQ(k.v3, Vec3(1, 2, 3));
  EXPECT_EQ(k.colour, Vec4(0.5f, 0.5f, 1, 1));
  // 0x66 is 102, so the expected component is 102 / 255 = 0.4.
  EXPECT_NEAR(k.hex.y, 0x66 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(k.hex.w, 1);
  // Compared by angle, because a quaternion and its negative are the same rotation and rounding
  // would upset an exact comparison.
  EXPECT_NEAR(AngleBetween(k.turn, EulerDegrees(Vec3(0, 90, 0))), 0, 1e-3f);
  EXPECT_FLOAT_EQ(k.curve.Evaluate(1), 2);
  EXPECT_EQ(k.curve.Keys()[1].outTangent, 0.5f);
  EXPECT_EQ(k.kind, Kind::Swift);
  EXPECT_EQ(k.numbers, (std::vector<int>{1, 2, 3}));
  std::vector<std::string> keys;
  for (const auto& [key, value] : k.weights) keys.push_back(key);
  // This order is not alphabetical, so a step that sorted the keys on the way would be caught.
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(k.labels.Items(), (std::vector<std::string>{"z", "y", "x"}));
  EXPECT_EQ(*k.meta.Find("level"), Any(3));
  EXPECT_EQ(*k.meta.Find("speed"), Any(1.5f));
  EXPECT_EQ(*k.meta.Find("fast"), Any(true));
  EXPECT_EQ(*k.meta.Find("name"), Any(std::string("hero")));
  // Here 7 is a string while level above is the int 3, so the difference between text and number
  // has to survive the pack.
  EXPECT_EQ(*k.meta.Find("quoted"), Any(std::string("7")));
  EXPECT_FLOAT_EQ(k.meta.Find("node")->As<std::shared_ptr<OAdd>>()->amount, 2);
  ASSERT_EQ(k.values.size(), 2u);  // a generic kind named both ways
  EXPECT_FLOAT_EQ(k.values[0]->value + k.values[1]->value, 9);
  EXPECT_EQ(k.effect.Get().Name(), "effects/smoke");
  EXPECT_EQ(k.sound.Str(), "hit");
  // The reference leads to this copy's root, not to the root of the template it was copied from.
  EXPECT_EQ(k.self.Get(), &copy);
  EXPECT_FALSE(copy.GetComponent<Spawner>()->IsEnabled());
}

TEST_F(Data, ExtendsAndNestedTemplatesMergeFieldsComponentsAndChildren) {
  LoadFixtures();
  Object& archer = Instantiate(Resources::Template("units/archer"));
  EXPECT_EQ(archer.GetName(), "archer");
  EXPECT_EQ(archer.Layer(), 3);  // from the base
  EXPECT_EQ(archer.tag, Name("Unit"));
  ASSERT_EQ(archer.GetComponents<Health>().size(), 1u);  // merged, not added
  auto& health = *archer.GetComponent<Health>();
  EXPECT_FLOAT_EQ(health.max, 25);
  EXPECT_EQ(health.kind, Kind::Tough);
  EXPECT_EQ(health.tags.Items(), (std::vector<std::string>{"ranged", "agile"}));
  EXPECT_NE(archer.GetComponent<Spawner>(), nullptr);

  // Stops the test on a wrong count, since both children are dereferenced below.
  ASSERT_EQ(archer.Children().size(), 2u);
  Object& body = *archer.Child(0);
  EXPECT_EQ(body.transform.LocalPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(body.transform.LocalScale(), Vec3(2));
  Object& sparkle = *archer.Child(1);
  EXPECT_EQ(sparkle.GetName(), "Sparkle");
  EXPECT_EQ(sparkle.transform.LocalPosition(), Vec3(0, 3, 0));

  // References written in the nested template start at its root; those of the override at the
  // archer's.
  std::vector<Probe*> probes = sparkle.GetComponents<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->label, "archer sparkle");
  // The head lies outside sparkle, so this link can be found only from the archer's root, while
  // the second probe's link stays inside sparkle.
  EXPECT_EQ(probes[0]->other.Get(), body.Child(0)->GetComponent<Probe>());
  EXPECT_EQ(probes[1]->label, "second");
  EXPECT_EQ(probes[1]->other.Get(), sparkle.Child(0)->GetComponent<Probe>());
}

TEST_F(Data, ReferencesAndBoundMethodsPointIntoTheirOwnCopy) {
  LoadFixtures();
  const Template& kinds = Resources::Template("kinds");
  Object& first = Instantiate(kinds);
  Object& second = Instantiate(kinds, Vec3(5, 0, 0), EulerDegrees(Vec3(0, 90, 0)));
  EXPECT_EQ(second.transform.Position(), Vec3(5, 0, 0));
  for (Object* copy : {&first, &second}) {
    auto& k = *copy->GetComponent<AllKinds>();
    EXPECT_EQ(k.self.Get(), copy);
    // These casts are unchecked: the fixture must keep an OAdd as the outcome and an OCall as its
    // next, or the call below is undefined behaviour.
    auto call = std::static_pointer_cast<OCall>(std::static_pointer_cast<OAdd>(k.outcome)->next);
    EXPECT_EQ(call->action.Target().Get(), copy->GetComponent<Spawner>());
    call->Run();
  }
  // Each copy ran its action once, so each spawner holds 2. With a shared target one would hold 4
  // and the other 0, and a link left on the template would show up in the third check.
  EXPECT_FLOAT_EQ(first.GetComponent<Spawner>()->damage, 2);
  EXPECT_FLOAT_EQ(second.GetComponent<Spawner>()->damage, 2);
  EXPECT_FLOAT_EQ(kinds.GetComponent<Spawner>()->damage, 0);

  Object& archer = Instantiate(Resources::Template("units/archer"));
  auto& health = *archer.GetComponent<Health>();
  EXPECT_EQ(health.target.Get(), archer.Child(0));
  EXPECT_EQ(health.head.Get(), archer.Child(0)->Child(0)->GetComponent<Probe>());
}

TEST_F(Data, EachCopyGetsItsOwnPlainObjects) {
  LoadFixtures();
  const Template& kinds = Resources::Template("kinds");
  auto& a = *Instantiate(kinds).GetComponent<AllKinds>();
  auto& b = *Instantiate(kinds).GetComponent<AllKinds>();
  const auto& source = *kinds.GetComponent<AllKinds>();
  EXPECT_NE(a.outcome, b.outcome);
  EXPECT_NE(a.outcome, source.outcome);
  EXPECT_NE(std::static_pointer_cast<OAdd>(a.outcome)->next,
            std::static_pointer_cast<OAdd>(source.outcome)->next);
  // The OCall at the end of the chain returns 0, so the 1 comes from the OAdd. Running it also
  // hits the spawner of this copy.
  EXPECT_FLOAT_EQ(a.outcome->Run(), 1);
  EXPECT_NE(a.values[0], source.values[0]);
  EXPECT_NE(a.meta.Find("node")->As<std::shared_ptr<OAdd>>(),
            source.meta.Find("node")->As<std::shared_ptr<OAdd>>());

  // A graph stays a graph: a node reached twice is copied once.
  auto shared = std::make_shared<OAdd>();
  shared->amount = 3;
  auto top = std::make_shared<OAdd>();
  top->next = shared;
  auto meta = std::make_shared<OAdd>();
  meta->next = top;
  meta->amount = 1;
  // One context serves both calls because it remembers what it has copied. The top node is cloned
  // first, so cloning the node above it finds that copy and links to it; a new context for each
  // call would make a second one.
  CopyContext context;
  auto copiedTop = context.Clone(top);
  auto copiedMeta = context.Clone(meta);
  EXPECT_NE(copiedTop->next, shared);
  EXPECT_EQ(std::static_pointer_cast<OAdd>(copiedMeta->next), copiedTop);
  // The copied chain adds up to 1 + 0 + 3, which also shows that the last node came along.
  EXPECT_FLOAT_EQ(copiedMeta->Run(), 4);
}

TEST_F(Data, HooksRunAfterEveryFieldAndReferenceIsSetAndNeverOnTheTemplate) {
  LoadFixtures();
  const Template& archer = Resources::Template("units/archer");
  EXPECT_TRUE(Probe::Log().empty());  // the inert tree gets no hooks
  EXPECT_TRUE(archer.Root().Inert());
  // The log was empty just before, so each entry compared below comes from this one copy.
  Instantiate(archer);
  // Parents before children, listed order; each sees the probe it points at already filled in,
  // also when that one comes later in the tree.
  EXPECT_EQ(Probe::Log(), (std::vector<std::string>{
                              "Created head",
                              "Enabled head",
                              "Created archer sparkle sees head",
                              "Enabled archer sparkle",
                              "Created second sees glow",
                              "Enabled second",
                              "Created glow",
                              "Enabled glow",
                          }));
  Probe::Log().clear();
  Object& smoke = Instantiate(Resources::Template("effects/smoke"));
  // The root comes out inactive, so making a copy must not switch it on.
  EXPECT_FALSE(smoke.ActiveSelf());
}

TEST_F(Data, ScenesLoadByNameWithReferencesAcrossRoots) {
  LoadFixtures();
  scene().Load("Map1");
  // The roots are read only after this step, which gives the requested load a frame to take place.
  Step();
  ASSERT_EQ(scene().Roots().size(), 2u);
  Object* camera = scene().Find("Camera");
  Object* head = scene().Find("Field/Archer/Body/Head");
  ASSERT_TRUE(camera && head);
  // Camera and Field are separate roots, so a reference in a scene is looked up across the whole
  // scene and not just within its own tree.
  EXPECT_EQ(camera->GetComponent<Probe>()->other.Get(), head->GetComponent<Probe>());
  EXPECT_EQ(scene().Find("Field/Archer")->transform.LocalPosition(), Vec3(4, 0, 0));
}

TEST_F(Data, BoundMethodsCheckTheirArguments) {
  LoadFixtures();
  Object& copy = Instantiate(Resources::Template("kinds"));
  auto& spawner = *copy.GetComponent<Spawner>();
  const TypeInfo& type = *TypeRegistry::Instance().Of<Spawner>();
  // Pairs a live component with a method looked up by its described name, the same two parts a
  // bound method in YAML names.
  BoundMethod start(&spawner, type.FindMethod("StartWave"));
  BoundMethod hit(&spawner, type.FindMethod("Hit"));
  start();
  start(1.0f);  // a method without parameters ignores what it is given
  hit(3.0f);
  EXPECT_EQ(spawner.waves, 2);
  EXPECT_FLOAT_EQ(spawner.damage, 3);
  // Arguments are not converted: the int 3 is refused where 3.0f was accepted, and so is leaving
  // the argument out.
  EXPECT_THROW(hit(3), ArgumentError);
  EXPECT_THROW(hit(), ArgumentError);
  copy.Destroy();
  // The target counts as gone once this step has run. From then on the bound method tests false
  // and throws when called instead of reaching the dead component, and the local references to the
  // copy and its spawner must not be used.
  Step();
  EXPECT_FALSE(start);
  EXPECT_THROW(start(), DeadReferenceError);
}

}  // namespace
}  // namespace tamsel::testing
