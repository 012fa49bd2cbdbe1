// Lighting that follows the shadows setting, and particle effects placed on members and where
// projectiles hit.

#include <memory>

#include "framework/hierarchy/hm_projectile.h"
#include "game/required.h"
#include "interface/effects/lighting.h"
#include "interface/effects/particle_manager.h"
#include "interface/interface_run.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace tamsel::testing {
namespace {

void ExpectVec3(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using LightingTest = InterfaceRun;

TEST_F(LightingTest, ShadowsSettingSwitchesTheShadowLightAndTheMainMask) {
  scene().BeginBuild();
  Object& sun = scene().CreateObject("Sun");
  Light& main = sun.AddComponent<Light>();
  main.cullingMask = 0x0000FF0Fu;
  Object& shadow = scene().CreateObject("ShadowSun");
  shadow.AddComponent<Light>().shadows = true;
  auto& lighting = scene().CreateObject("Lighting").AddComponent<Lighting>();
  lighting._mainLight = Ref<Light>(&main);
  lighting._shadowLight = Ref<Object>(&shadow);
  scene().EndBuild();
  Step();
  EXPECT_EQ(main.cullingMask, Lighting::AllButLast);
  EXPECT_FALSE(shadow.ActiveSelf());
  Settings::ShadowsOn().SetValue(true);
  EXPECT_EQ(main.cullingMask, 0x0000FF0Fu);
  EXPECT_TRUE(shadow.ActiveSelf());
  Settings::ShadowsOn().SetValue(false);
  EXPECT_EQ(main.cullingMask, Lighting::AllButLast);
  EXPECT_FALSE(shadow.ActiveSelf());
}

class ParticleTest : public InterfaceRun {
 protected:
  void SetUp() override {
    BeginRun();
    controller->particles[Name("hitPuff")] = TemplateRef{Name("effects/hit_puff")};
    controller->particles[Name("burn")] = TemplateRef{Name("effects/burn")};
    controller->particles[Name("levelUp")] = TemplateRef{Name("effects/level_up")};
    // A target under a parent of world scale 2, with a unit box collider.
    Object& holder = scene().CreateObject("Holder");
    holder.transform.SetLocalScale(Vec3(2));
    target = &scene().CreateObject("Target", &holder);
    target->transform.SetPosition(Vec3(4, 0, 0));
    collider = &target->AddComponent<BoxCollider>();
    // A shot of world scale 0.5 to the left of the target, turned a quarter round.
    shot = &scene().CreateObject("Shot");
    shot->transform.SetPosition(Vec3(0, 0.5f, 0));
    shot->transform.SetEulerAngles(Vec3(0, 90, 0));
    shot->transform.SetLocalScale(Vec3(0.5f));
    scene().EndBuild();
    Step();
    projectile = std::make_shared<HMProjectile>();
    projectile->projectile = Ref<Object>(shot);
  }

  Object* OnlyChild(Object& parent) {
    return parent.Children().size() == 1 ? parent.Children()[0] : nullptr;
  }

  Object* target = nullptr;
  Object* shot = nullptr;
  Collider* collider = nullptr;
  std::shared_ptr<HMProjectile> projectile;
};

TEST_F(ParticleTest, HitEffectSitsOnTheColliderAtTheShotsWorldSize) {
  ParticleManager::DoFromProjectile(*projectile, *collider, Name("hitPuff"));
  Object* puff = OnlyChild(*target);
  ASSERT_NE(puff, nullptr);
  ExpectVec3(puff->transform.LocalScale(), Vec3(0.25f));
  ExpectVec3(puff->transform.LossyScale(), Vec3(0.5f));
  Aabb bounds = collider->Bounds();
  ExpectVec3(puff->transform.Position(), Vec3(bounds.min.x, 0.5f, 0));
  ExpectVec3(puff->transform.EulerAngles(), Vec3(0, 90, 0));
  auto* system = puff->GetComponent<ParticleSystem>();
  ASSERT_NE(system, nullptr);
  Step(2);
  EXPECT_GT(system->ParticleCount(), 0);
  Step(90);  // the burst dies out and the effect goes by itself
  EXPECT_EQ(OnlyChild(*target), nullptr);
}

TEST_F(ParticleTest, PreparedEffectFollowsTheUnitsModel) {
  // A burning unit: its member publishes its model only after the effect's component started.
  Object& unit = scene().CreateObject("Unit");
  auto& host = unit.AddComponent<HMBehaviour>();
  host.SetUpMember();
  Object& effect = scene().CreateObject("Burning", &unit);
  effect.SetActive(false);
  auto& manager = effect.AddComponent<ParticleManager>();
  manager.PrepareBuffDebuffFromProjectile(*projectile, *collider, Name("burn"), Vec3(3));
  EXPECT_EQ(manager.parent_Unsafe.Get(), &target->transform);
  ExpectVec3(manager.scale_Unsafe, Vec3(1.5f));
  effect.SetActive(true);
  Step();
  EXPECT_EQ(manager.SpawnedParticles(), nullptr);
  EXPECT_TRUE(manager.setSkinnedMesh_Unsafe);  // merged from the template's data

  Object& model = scene().CreateObject("Model", &unit);
  auto& renderer = model.AddComponent<MeshRenderer>();
  OSetMeta::Do(host.hm_Unsafe, Name("modelSkinnedMesh"), Any(Ref<MeshRenderer>(&renderer)));
  Object* first = manager.SpawnedParticles();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Parent(), target);
  ExpectVec3(first->transform.LocalScale(), Vec3(0.75f));  // keeps its world size under scale 2
  EXPECT_EQ(first->GetComponent<ParticleSystem>()->meshRenderer.Get(), &renderer);

  // A refresh restarts the running effect; once it is gone, it brings a new one.
  game_required::ParticlesRefreshed(effect);
  EXPECT_EQ(manager.SpawnedParticles(), first);
  effect.SetActive(false);
  Step();
  EXPECT_EQ(manager.SpawnedParticles(), nullptr);
  manager.Refreshed();
  EXPECT_NE(manager.SpawnedParticles(), nullptr);
}

TEST_F(ParticleTest, NamedEffectOnAMemberKeepsItsWorldSizeUnlessToldToGrow) {
  Object& unit = scene().CreateObject("Big");
  unit.transform.SetLocalScale(Vec3(4));
  auto& host = unit.AddComponent<HMBehaviour>();
  host.SetUpMember();
  ParticleManager::Do(host.hm_Unsafe, Name("levelUp"));
  Object* ring = OnlyChild(unit);
  ASSERT_NE(ring, nullptr);
  ExpectVec3(ring->transform.LossyScale(), Vec3(1));
  ParticleManager::Do(host.hm_Unsafe, Name("hitPuff"));  // no placement data: as the template is
  ASSERT_EQ(unit.Children().size(), 2u);
  ExpectVec3(unit.Children()[1]->transform.LossyScale(), Vec3(4));
}

// The rules name the effects they play; one the scene's table lacks is a fault in the data, told
// through the error report with its name, and the effects the table holds still play.
TEST_F(ParticleTest, AnEffectMissingFromTheTableIsReported) {
  Object& unit = scene().CreateObject("Unit");
  auto& host = unit.AddComponent<HMBehaviour>();
  host.SetUpMember();
  game_required::PlayParticles(host.hm_Unsafe, Name("noSuchGlow"));
  game_required::ParticlesFromProjectile(projectile, collider, Name("noSuchPuff"));
  std::vector<std::string> reports = TakeReports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("noSuchGlow"), std::string::npos) << reports[0];
  EXPECT_NE(reports[1].find("noSuchPuff"), std::string::npos) << reports[1];
  EXPECT_TRUE(unit.Children().empty());

  game_required::PlayParticles(host.hm_Unsafe, Name("levelUp"));
  game_required::ParticlesFromProjectile(projectile, collider, Name("hitPuff"));
  EXPECT_EQ(unit.Children().size(), 1u);
  EXPECT_NE(OnlyChild(*target), nullptr);
}

}  // namespace
}  // namespace tamsel::testing
