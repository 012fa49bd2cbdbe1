/*
 * Checks that static renderers are listed apart from the others and merged into shared world-space
 * meshes. Boxes are built static, picked up from the registry's static list and passed to
 * MergeStatic, which groups them by layer and shadow casting here.
 */
#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/render/registry.h"
#include "platform/render/static_merge.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {
namespace {

class StaticMerge : public EngineTest {
 protected:
  // The object stays inactive during the set-up because SetStatic throws on a renderer that is
  // already enabled.
  MeshRenderer& Box(const Vec3& at, int layer, bool castShadows) {
    Object& object = scene().CreateObject("Box");
    object.transform.SetLocalPosition(at);
    object.SetLayer(layer);
    object.SetActive(false);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetModel(ModelBuilder().Box(Vec3(1), Vec3(0), Vec4(1)).Finish());
    renderer.castShadows = castShadows;
    renderer.SetStatic(true);
    object.SetActive(true);
    return renderer;
  }
};

TEST_F(StaticMerge, RenderersThatDrawAlikeShareOneMeshInWorldSpace) {
  Box(Vec3(10, 0, 0), 0, true);
  Box(Vec3(-10, 0, 0), 0, true);
  Box(Vec3(0, 0, 10), 3, true);
  Box(Vec3(0, 0, -10), 0, false);
  const auto& statics = RenderRegistry::Get().staticRenderers;
  ASSERT_EQ(statics.Items().size(), 4u);
  EXPECT_TRUE(RenderRegistry::Get().renderers.Items().empty());

  std::vector<MergedMesh> merged = MergeStatic(statics.Items());
  // The first two boxes agree in layer and shadows and share a mesh; the third differs in layer
  // and the fourth in shadows.
  ASSERT_EQ(merged.size(), 3u);
  // Each box brings 36 vertices, so the second one's indices must be shifted by 36 and end at 71.
  EXPECT_EQ(merged[0].mesh->vertices.size(), 72u);
  EXPECT_EQ(merged[0].mesh->indices.back(), 71u);
  // The box centred on -10 is 1 wide and reaches to -10.5, so the vertices are in world space.
  EXPECT_NEAR(merged[0].mesh->GetBounds().min.x, -10.5f, 1e-5f);
  EXPECT_NEAR(merged[0].mesh->GetBounds().max.x, 10.5f, 1e-5f);
  EXPECT_EQ(merged[1].layer, 3);
  EXPECT_FALSE(merged[2].castShadows);

  // A group that would grow past the limit starts another.
  EXPECT_EQ(MergeStatic(statics.Items(), 40).size(), 4u);
}

TEST_F(StaticMerge, ARendererTurnsStaticOnlyWhileDisabled) {
  MeshRenderer& renderer = Box(Vec3(0), 0, true);
  EXPECT_THROW(renderer.SetStatic(false), InvalidOperationError);
  // The version has to move when the list loses a member, so that a holder of merged meshes can
  // tell they are stale.
  uint64_t before = RenderRegistry::Get().staticRenderers.Version();
  renderer.SetEnabled(false);
  renderer.SetStatic(false);
  renderer.SetEnabled(true);
  EXPECT_NE(RenderRegistry::Get().staticRenderers.Version(), before);
  EXPECT_TRUE(RenderRegistry::Get().staticRenderers.Items().empty());
  EXPECT_EQ(RenderRegistry::Get().renderers.Items().size(), 1u);
}

}  // namespace
}  // namespace tamsel::testing
