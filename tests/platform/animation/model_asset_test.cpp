/*
 * Checks models on their way from YAML through the cook and the pack to the renderers that share
 * them. One test reads the pack the build has cooked, the others cook small inputs in memory. A
 * Resources object made from the pack has to be alive while models are looked up by name, and the
 * fixture empties the shared model store around each test.
 */
#include "platform/model/model_asset.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "cook.h"
#include "platform/animation/animator.h"
#include "platform/data/resources.h"
#include "platform/register_types.h"
#include "platform/scene/object.h"
#include "support/engine_fixture.h"

namespace tamsel {
namespace {

using testing::EngineTest;

class ModelAssetTest : public EngineTest {
 protected:
  // Types are registered before a test cooks or reads documents, and the store is emptied so that
  // BuiltCount starts afresh.
  ModelAssetTest() {
    platform::RegisterTypes();
    ModelAssets::Clear();
  }
  ~ModelAssetTest() override { ModelAssets::Clear(); }

  // A pack through its bytes, as the game reads it.
  static std::shared_ptr<const Pack> RoundTrip(const Pack& pack) {
    // Writing and reading back shows whatever the byte format would lose.
    return Pack::FromBytes(pack.ToBytes());
  }
};

TEST_F(ModelAssetTest, TheCookedFigureHasItsBonesPartsAndClips) {
  const char* path = std::getenv("TAMSEL_PACK");
  ASSERT_TRUE(path) << "the tests run with TAMSEL_PACK set to the cooked pack";
  Resources resources(RoundTrip(*Pack::FromFile(path)));
  const Model& figure = ModelAssets::Get(Name("figure"));
  ASSERT_TRUE(figure.description);
  EXPECT_EQ(figure.skeleton->Count(), 7);  // the root and six bones
  // Index 0 is the root, so a bone that was found is at 1 or above.
  EXPECT_GE(figure.skeleton->Find(Name("ArmR")), 1);
  // Compared as a list, so the order of the clips counts too.
  EXPECT_EQ(figure.description->clips.Keys(),
            (std::vector<Name>{Name("idle"), Name("walk"), Name("attack")}));
  const AnimationClip* attack = figure.description->clips.Find(Name("attack"));
  EXPECT_FALSE(attack->loop);
  ASSERT_EQ(attack->events.size(), 1u);
  EXPECT_EQ(attack->events[0].name, Name("hit"));
  EXPECT_GT(figure.mesh->TriangleCount(), 100u);
}

TEST_F(ModelAssetTest, EveryRendererOfAModelSharesOneMeshBuiltOnce) {
  cook::CookInput input;
  input.assets.Add("model", "unit");
  input.documents.push_back(
      {"model",
       {"data/models/unit.yaml", "unit",
        "bones: [{name: Arm, position: [0, 1, 0]}]\n"
        "parts: [{shape: Box, bone: Arm}]\n"
        "clips: {wave: {tracks: [{bone: Arm, rotation: [[0, 0, 0, 0], [1, 0, 0, 90]]}]}}\n"}});
  cook::CookResult cooked = cook::Cook(input);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  ASSERT_TRUE(cooked.errors.empty()) << cooked.errors.front();
  Resources resources(RoundTrip(*cooked.pack));

  Object& unit = scene().CreateObject("Named");
  unit.SetActive(false);
  // Only the name is set; the renderer has to find the model itself once the object is switched
  // on.
  unit.AddComponent<MeshRenderer>().model.name = Name("unit");
  Object& other = scene().CreateObject("Named");
  other.SetActive(false);
  other.AddComponent<MeshRenderer>().model.name = Name("unit");
  unit.SetActive(true);
  other.SetActive(true);
  // Asserted first, because two null meshes would also compare equal.
  ASSERT_TRUE(unit.GetComponent<MeshRenderer>()->mesh);
  EXPECT_EQ(unit.GetComponent<MeshRenderer>()->mesh, other.GetComponent<MeshRenderer>()->mesh);
  EXPECT_EQ(ModelAssets::BuiltCount(), 1);
  EXPECT_EQ(unit.GetComponent<MeshRenderer>()->GetDescription()->clips.Size(), 1u);
}

TEST_F(ModelAssetTest, TheCookRejectsAModelFileWithTheLineAtFault) {
  cook::CookInput input;
  input.assets.Add("model", "bad");
  input.documents.push_back({"model",
                             {"data/models/bad.yaml", "bad",
                              "parts:\n  - {shape: Box}\n  - {shape: Pyramid}\n"
                              "clips: {wave: {lenght: 2}}\n"}});
  cook::CookResult cooked = cook::Cook(input);
  ASSERT_EQ(cooked.errors.size(), 2u);
  EXPECT_EQ(cooked.errors[0],
            "data/models/bad.yaml:3: expected a ShapeKind (Box, Sphere, Cone, Cylinder, Lathe), "
            "found \"Pyramid\"");
  // rfind from position 0 tests for a prefix, so the rest of the message is left open.
  EXPECT_EQ(cooked.errors[1].rfind("data/models/bad.yaml:4: an animation clip has no field "
                                   "\"lenght\"",
                                   0),
            0u)
      << cooked.errors[1];
}

}  // namespace
}  // namespace tamsel
