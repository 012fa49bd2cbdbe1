/*
 * Builds a small demonstration scene in code: a meadow with a road, a pond, scattered props and
 * moving units, plus a simple panel. BuildDiorama puts models into the scene through Place and
 * takes positions from RoadZ and Noise, so the layout comes out the same on each run.
 * BuildAnimatedFigures adds figures whose Drill component drives an Animator, and the Animator's
 * events set off particle bursts. BuildDioramaPanel is independent of the scene and refills the
 * draw data it is given. The pond's centre and the figures' clearing are repeated as plain
 * numbers, so moving one means changing each place that uses it.
 */
#include "diorama.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/model/model_builder.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {

// The field runs from -40 to 40 on both axes; 80 / 1.6 gives 50 cells a side, or 5000 triangles.
constexpr float FieldHalf = 40, Cell = 1.6f;

// Centre line of the road as z for a given x. Ground colour and height, the shrine, the slimes and
// the prop filter all call it, so bending the road here moves them together.
float RoadZ(float x) { return 5.0f * std::sin(x * 0.13f) + 1.5f * std::sin(x * 0.31f + 1.0f); }

// A small hash, so the field looks the same every run without touching the game's generator.
float Noise(int x, int z) {
  // Unsigned arithmetic makes negative coordinates and overflowing products wrap in a defined way.
  // The result covers 0 to 1 with both ends included, and Noise(0, 0) is exactly 0.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

Vec4 Rgb(float r, float g, float b) { return Vec4(r, g, b, 1); }

// Gives the triangle three vertices of its own, since a shared vertex could hold just one normal
// and the facet would lose its edge. The corners must not lie on one line, or the cross product is
// zero and cannot be normalized. Their order decides which way the face points.
void FlatTriangle(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec4& color) {
  Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec3& corner : {a, b, c}) {
    MeshVertex vertex;
    vertex.position = corner;
    vertex.normal = normal;
    PackColor(color, vertex.color);
    mesh.vertices.push_back(vertex);
  }
  for (uint32_t i = 0; i < 3; ++i) mesh.indices.push_back(first + i);
}

// Meadow in patches of greens, with a sand road; each face a little lighter or darker than the
// next, so the facets read without turning into a chequerboard.
std::shared_ptr<Mesh> GroundMesh() {
  auto mesh = std::make_shared<Mesh>();
  const Vec3 meadow(0.50f, 0.72f, 0.31f), lush(0.38f, 0.62f, 0.27f), dry(0.66f, 0.76f, 0.36f);
  const Vec3 sand(0.90f, 0.79f, 0.55f);
  int cells = static_cast<int>(FieldHalf * 2 / Cell);
  // Height depends only on the grid corner, so neighbouring cells agree on their shared corners
  // and no gaps open between them.
  auto height = [&](int i, int j) {
    float x = -FieldHalf + static_cast<float>(i) * Cell,
          z = -FieldHalf + static_cast<float>(j) * Cell;
    float road = std::abs(z - RoadZ(x));
    float pond = glm::length(Vec2(x - 11, z - 12));
    float bump = (Noise(i, j) - 0.5f) * 0.4f;
    // Flattens bumps from at most 0.2 to 0.03. The limits reach past the painted road's half width
    // of 1.6 and the pond rim's radius of 4.8, so their edges lie on flatter ground too.
    if (road < 2.2f || pond < 5.5f) bump *= 0.15f;
    return Vec3(x, bump, z);
  };
  for (int i = 0; i < cells; ++i) {
    for (int j = 0; j < cells; ++j) {
      Vec3 p00 = height(i, j), p01 = height(i, j + 1), p10 = height(i + 1, j),
           p11 = height(i + 1, j + 1);
      for (int half = 0; half < 2; ++half) {
        // Splits the cell along the p00 to p11 diagonal. Both halves list their corners in the
        // order that makes FlatTriangle's normal point up.
        Vec3 a = p00, b = half ? p11 : p01, c = half ? p10 : p11;
        Vec3 centre = (a + b + c) / 3.0f;
        float patch = 0.5f + 0.5f * std::sin(centre.x * 0.21f + 0.7f) * std::cos(centre.z * 0.17f);
        float patch2 = 0.5f + 0.5f * std::sin(centre.z * 0.29f - centre.x * 0.11f);
        Vec3 green = glm::mix(glm::mix(lush, meadow, patch), dry, patch2 * patch2 * 0.6f);
        bool road = std::abs(centre.z - RoadZ(centre.x)) < 1.6f;
        Vec3 color = road ? sand : green;
        // Shade factor between 0.95 and 1.05. i * 2 + half gives the two halves of a cell
        // different inputs, and the offset of 977 keeps them apart from those used for the
        // heights.
        color *= 0.95f + 0.1f * Noise(i * 2 + half, j + 977);
        FlatTriangle(*mesh, a, b, c, Vec4(color, 1));
      }
    }
  }
  mesh->MarkChanged();
  return mesh;
}

// Creates an object showing the model, with yaw in degrees. The object is inactive while the
// renderer is filled in, so it goes live with its model, static flag and shadow radius already
// set. Callers use the returned reference to scale it or change its renderer.
Object& Place(Scene& scene, const char* name, const Model& model, const Vec3& position, float yaw,
              bool isStatic, float blob = 0) {
  Object& object = scene.CreateObject(name);
  object.transform.SetLocalPosition(position);
  object.transform.SetLocalEulerAngles(Vec3(0, yaw, 0));
  object.SetActive(false);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.SetModel(model);
  renderer.SetStatic(isStatic);
  renderer.blobShadowRadius = blob;
  object.SetActive(true);
  return object;
}

Model Tree(float shade) {
  ModelBuilder b;
  Vec4 leaves = Rgb(0.22f + shade, 0.52f + shade, 0.24f);
  // The trunk reaches up to 1.2 and the lower cone starts at 1.9 - 0.95 = 0.95, so no gap shows
  // between them.
  b.Cylinder({0.35f, 1.2f, 0.35f}, {0, 0.6f, 0}, Rgb(0.52f, 0.35f, 0.21f));
  b.Cone({2.2f, 1.9f, 2.2f}, {0, 1.9f, 0}, leaves);
  b.Cone({1.6f, 1.5f, 1.6f}, {0, 2.9f, 0}, leaves * Vec4(1.1f, 1.08f, 1.1f, 1));
  return b.Finish();
}

Model Rock(float size) {
  // The centre sits at 0.2 * size while the height is 0.8 * size, so part of the rock is below the
  // ground.
  ModelPart part = MakePart(ShapeKind::Sphere, Vec3(1.4f, 0.8f, 1.1f) * size,
                            Vec3(0, 0.2f * size, 0), Rgb(0.63f, 0.62f, 0.6f), {}, Vec3(0, 0, 8));
  part.segments = 6;
  ModelBuilder b;
  b.AddPart(part);
  return b.Finish();
}

Model Pond() {
  ModelPart water =
      MakePart(ShapeKind::Lathe, Vec3(1, 1, 1), Vec3(0, 0.06f, 0), Rgb(0.36f, 0.64f, 0.84f));
  water.profile = {Vec2(4.2f, 0), Vec2(4.2f, 0.04f)};
  water.segments = 14;
  // Copied after the position and segment count are set, so both discs share them. The rim's
  // radius of 4.8 against the water's 4.2 leaves a border of 0.6.
  ModelPart rim = water;
  rim.color = Rgb(0.80f, 0.74f, 0.58f);
  rim.profile = {Vec2(4.8f, -0.05f), Vec2(4.8f, 0.03f)};
  ModelBuilder b;
  b.AddPart(rim);
  b.AddPart(water);
  return b.Finish();
}

Model Flower(const Vec4& petal) {
  ModelBuilder b;
  b.Cylinder({0.05f, 0.3f, 0.05f}, {0, 0.15f, 0}, Rgb(0.3f, 0.55f, 0.25f));
  b.Sphere({0.22f, 0.12f, 0.22f}, {0, 0.32f, 0}, petal);
  return b.Finish();
}

Model Shrine() {
  ModelBuilder b;
  // Pieces are stacked by their centres: the base ends at 0.4, the columns run from 1.5 - 1.1 =
  // 0.4 to 2.6, and the roof starts at 3.3 - 0.7 = 2.6. Changing one height means moving what
  // rests on it.
  b.Box({3.2f, 0.4f, 3.2f}, {0, 0.2f, 0}, Rgb(0.85f, 0.82f, 0.74f));
  for (float x : {-1.2f, 1.2f}) {
    for (float z : {-1.2f, 1.2f})
      b.Cylinder({0.35f, 2.2f, 0.35f}, {x, 1.5f, z}, Rgb(0.93f, 0.90f, 0.82f));
  }
  b.Cone({4.0f, 1.4f, 4.0f}, {0, 3.3f, 0}, Rgb(0.80f, 0.32f, 0.24f));
  b.Sphere({0.6f, 0.6f, 0.6f}, {0, 1.0f, 0}, Rgb(1.0f, 0.84f, 0.3f));
  return b.Finish();
}

// A hero: big head, big weapon, parts on bones so that the arms can swing.
Model Figure(const Vec4& tunic, const Vec4& trim, bool sword) {
  ModelDescription d;
  auto bone = [](const char* name, const char* parent, const Vec3& at) {
    ModelBone out;
    out.name = name;
    out.parent = parent;
    out.position = at;
    return out;
  };
  // Swing turns bones by their number, so adding or reordering entries here changes which limb it
  // moves.
  d.bones = {bone("Body", "", {0, 0.75f, 0}),          bone("Head", "Body", {0, 0.62f, 0}),
             bone("ArmL", "Body", {-0.36f, 0.42f, 0}), bone("ArmR", "Body", {0.36f, 0.42f, 0}),
             bone("LegL", "", {-0.14f, 0.5f, 0}),      bone("LegR", "", {0.14f, 0.5f, 0})};
  const Vec4 skin = Rgb(0.97f, 0.78f, 0.62f), dark = Rgb(0.3f, 0.22f, 0.18f);
  // Part positions are relative to the named bone. Limbs hang below theirs, a leg of length 0.5
  // centred at -0.25 for instance, so turning the bone swings the limb from its upper end.
  d.parts = {
      MakePart(ShapeKind::Box, Vec3(0.52f, 0.62f, 0.36f), Vec3(0, 0.22f, 0), tunic, "Body"),
      MakePart(ShapeKind::Box, Vec3(0.56f, 0.1f, 0.4f), Vec3(0, -0.04f, 0), trim, "Body"),
      MakePart(ShapeKind::Sphere, Vec3(0.72f, 0.7f, 0.7f), Vec3(0, 0.32f, 0), skin, "Head"),
      MakePart(ShapeKind::Sphere, Vec3(0.76f, 0.42f, 0.74f), Vec3(0, 0.5f, -0.04f), dark, "Head"),
      MakePart(ShapeKind::Box, Vec3(0.08f, 0.1f, 0.04f), Vec3(-0.13f, 0.33f, 0.34f), dark, "Head"),
      MakePart(ShapeKind::Box, Vec3(0.08f, 0.1f, 0.04f), Vec3(0.13f, 0.33f, 0.34f), dark, "Head"),
      MakePart(ShapeKind::Cylinder, Vec3(0.16f, 0.5f, 0.16f), Vec3(0, -0.22f, 0), tunic, "ArmL"),
      MakePart(ShapeKind::Cylinder, Vec3(0.16f, 0.5f, 0.16f), Vec3(0, -0.22f, 0), tunic, "ArmR"),
      MakePart(ShapeKind::Sphere, Vec3(0.17f, 0.17f, 0.17f), Vec3(0, -0.5f, 0), skin, "ArmR"),
      MakePart(ShapeKind::Cylinder, Vec3(0.2f, 0.5f, 0.2f), Vec3(0, -0.25f, 0), dark, "LegL"),
      MakePart(ShapeKind::Cylinder, Vec3(0.2f, 0.5f, 0.2f), Vec3(0, -0.25f, 0), dark, "LegR"),
  };
  if (sword) {
    // Turned 90 degrees about x, the blade lies along z; its length of 1.1 centred at 0.55 makes
    // it start at the hand and reach forward.
    d.parts.push_back(MakePart(ShapeKind::Box, Vec3(0.1f, 1.1f, 0.04f), Vec3(0, -0.5f, 0.55f),
                               Rgb(0.86f, 0.88f, 0.92f), "ArmR", Vec3(90, 0, 0)));
    d.parts.push_back(
        MakePart(ShapeKind::Box, Vec3(0.36f, 0.08f, 0.08f), Vec3(0, -0.5f, 0.05f), trim, "ArmR"));
    d.parts.push_back(MakePart(ShapeKind::Cylinder, Vec3(0.62f, 0.08f, 0.62f),
                               Vec3(-0.08f, -0.25f, 0), trim, "ArmL", Vec3(0, 0, 90)));
  } else {
    ModelPart bow = MakePart(ShapeKind::Lathe, Vec3(1, 1, 1), Vec3(0, -0.45f, 0.2f),
                             Rgb(0.6f, 0.4f, 0.2f), "ArmR", Vec3(0, 0, 0));
    bow.profile = {Vec2(0.02f, -0.6f), Vec2(0.06f, 0), Vec2(0.02f, 0.6f)};
    bow.segments = 5;
    d.parts.push_back(bow);
  }
  return ModelBuilder::Build(d);
}

Model Slime() {
  ModelDescription d;
  ModelPart body =
      MakePart(ShapeKind::Lathe, Vec3(1, 1, 1), Vec3(0, 0, 0), Rgb(0.55f, 0.35f, 0.75f));
  body.profile = {Vec2(0.0f, 0.0f), Vec2(0.55f, 0.05f), Vec2(0.6f, 0.35f), Vec2(0.4f, 0.7f),
                  Vec2(0.0f, 0.82f)};
  d.parts = {
      body,
      MakePart(ShapeKind::Sphere, Vec3(0.2f, 0.24f, 0.1f), Vec3(-0.16f, 0.5f, 0.42f), Rgb(1, 1, 1)),
      MakePart(ShapeKind::Sphere, Vec3(0.2f, 0.24f, 0.1f), Vec3(0.16f, 0.5f, 0.42f), Rgb(1, 1, 1))};
  return ModelBuilder::Build(d);
}

/// Swings a figure's arms and legs and bobs it, so the bones can be seen at work.
class Swing final : public Component {
 public:
  float phase = 0;
  void Frame() override {
    auto* renderer = GetComponent<MeshRenderer>();
    // Swing is also added to the slimes, whose description lists no bones, so poses too small for
    // the indices below are left alone. The check comes before the skeleton is dereferenced.
    if (!renderer || renderer->Pose().Count() < 7) return;
    SkeletonPose& pose = renderer->Pose();
    const Skeleton& skeleton = *renderer->GetSkeleton();
    float t = static_cast<float>(Time::Now()) * 3.0f + phase;
    float swing = std::sin(t) * 35.0f;
    // Turned on top of the rest rotation: swing lies between -35 and 35, so bone 3 goes from -55
    // to 15 degrees, while bone 4 moves the opposite way by up to 21.
    pose.SetLocalRotation(3, skeleton.GetBone(3).rotation * EulerDegrees({swing - 20, 0, 0}));
    pose.SetLocalRotation(4, skeleton.GetBone(4).rotation * EulerDegrees({-swing * 0.6f, 0, 0}));
    // From here on the rotation is replaced outright, so a rest rotation given to these bones
    // would be lost; Figure sets none.
    pose.SetLocalRotation(5, EulerDegrees({swing * 0.5f, 0, 0}));
    pose.SetLocalRotation(6, EulerDegrees({-swing * 0.5f, 0, 0}));
    pose.SetLocalRotation(2, EulerDegrees({0, std::sin(t * 0.5f) * 15.0f, 0}));
  }
};

/// Has its animator attack every few seconds and walk in between, as a hero and a monster would.
class Drill final : public Component {
 public:
  float period = 2.4f;
  float phase = 0;
  // The object must already carry an Animator by the first frame; BuildAnimatedFigures adds it
  // before the Drill.
  void Frame() override {
    auto* animator = GetComponent<Animator>();
    float t = static_cast<float>(Time::Now()) + phase;
    float at = std::fmod(t, period);
    // With the default period of 2.4, walking is on after 1.44, for the last 0.96 seconds.
    animator->SetBool(Name("walking"), at > period * 0.6f);
    // The value falls when fmod wraps, say from 2.39 to 0.01, so the trigger is set once a period.
    // _last starts at 0, hence no attack on the first frame.
    if (at < _last) animator->SetTrigger(Name("attack"));
    _last = at;
  }

 private:
  float _last = 0;
};

Animator& FigureAnimator(Object& object) {
  auto& animator = object.AddComponent<Animator>();
  animator.states = {{Name("idle"), Name("idle"), 1, {}},
                     {Name("walk"), Name("walk"), 1, {}},
                     {Name("attack"), Name("attack"), 1, Name("attackSpeed")}};
  auto when = [](const char* parameter, ConditionMode mode) {
    return AnimatorCondition{Name(parameter), mode, 0};
  };
  // Idle and walk lead to each other on opposite values of walking, so the two conditions do not
  // hold together. Drill sets walking and attack by name, so a renaming has to be made there as
  // well.
  animator.transitions = {
      {{}, Name("attack"), {when("attack", ConditionMode::If)}, -1, 0.08f},
      {Name("attack"), Name("idle"), {}, 1, 0.25f},
      {Name("idle"), Name("walk"), {when("walking", ConditionMode::If)}, -1, 0.2f},
      {Name("walk"), Name("idle"), {when("walking", ConditionMode::IfNot)}, -1, 0.2f}};
  animator.events = {{Name("attack"), 0.43f, Name("hit")}};
  animator.floats[Name("attackSpeed")] = 1.3f;
  animator.bools[Name("walking")] = false;
  animator.triggers.Add("attack");
  return animator;
}

// Returns the system with its object still inactive. The caller fills in the settings and then has
// to activate the object.
ParticleSystem& Effect(Object& parent, const Vec3& at) {
  Object& object = parent.GetScene().CreateObject("Effect", &parent);
  object.transform.SetLocalPosition(at);
  object.SetActive(false);
  return object.AddComponent<ParticleSystem>();
}

}  // namespace

void BuildAnimatedFigures(Scene& scene) {
  const Vec3 spots[] = {{-0.5f, 0, -2.5f}, {2.2f, 0, -3.4f}};
  for (int i = 0; i < 2; ++i) {
    Object& object = scene.CreateObject("Figure");
    object.transform.SetLocalPosition(spots[i]);
    object.transform.SetLocalEulerAngles(Vec3(0, 180 + 25.0f * static_cast<float>(i), 0));
    object.SetActive(false);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.model.name = Name("figure");
    renderer.blobShadowRadius = 0.55f;
    Animator& animator = FigureAnimator(object);
    object.AddComponent<Drill>().phase = static_cast<float>(i) * 1.1f;

    // A soft golden glow rising from the whole body: a buff on the unit's own model.
    ParticleSystem& aura = Effect(object, Vec3(0));
    aura.SetMeshRenderer(&renderer);
    aura.space = SimulationSpace::World;
    aura.rate = 60;
    aura.lifetime = Vec2(0.6f, 1.1f);
    aura.speed = Vec2(0.05f, 0.2f);
    aura.size = Vec2(0.22f, 0.4f);
    aura.gravity = -0.05f;
    aura.startColor = i == 0 ? Vec4(1.0f, 0.78f, 0.3f, 0.8f) : Vec4(0.45f, 0.8f, 1.0f, 0.8f);
    aura.colorOverLife = {Vec4(1, 1, 1, 0), Vec4(1, 1, 1, 1), Vec4(1, 0.8f, 0.6f, 0)};
    aura.GetObject().SetActive(true);

    // A ring that rises at the feet, and a burst of sparks where each blow lands.
    ParticleSystem& ring = Effect(object, Vec3(0, 0.05f, 0));
    ring.shape = ParticleShape::Ring;
    ring.radius = 0.7f;
    ring.rate = 45;
    ring.speed = Vec2(0.02f, 0.08f);
    ring.lifetime = Vec2(0.8f, 1.2f);
    ring.size = Vec2(0.32f, 0.5f);
    ring.gravity = -0.06f;
    // Taken from the aura, so this must come after its colour is chosen: gold for the first
    // figure, light blue for the second.
    ring.startColor = aura.startColor;
    ring.colorOverLife = {Vec4(1, 1, 1, 0), Vec4(1, 1, 1, 1), Vec4(1, 1, 1, 0)};
    ring.GetObject().SetActive(true);

    ParticleSystem& sparks = Effect(object, Vec3(0.3f, 0.7f, 1.1f));
    // With no start on enabling and a rate of 0, sparks come from the Emit call in the event
    // handler.
    sparks.playOnEnable = false;
    sparks.space = SimulationSpace::World;
    sparks.rate = 0;
    sparks.radius = 0.1f;
    sparks.speed = Vec2(1.5f, 3.5f);
    sparks.lifetime = Vec2(0.25f, 0.5f);
    sparks.size = Vec2(0.2f, 0.35f);
    sparks.gravity = 0.6f;
    sparks.drag = 2;
    sparks.startColor = Vec4(1.0f, 0.62f, 0.25f, 1);
    sparks.colorOverLife = {Vec4(1, 1, 1, 1), Vec4(1, 0.5f, 0.3f, 0)};
    sparks.sizeOverLife = Curve::Linear(0, 1, 1, 0.3f);
    sparks.GetObject().SetActive(true);
    // The handler outlives this function, so it holds a Ref by value and not a reference to the
    // local. It ignores the event's name: FigureAnimator defines a single event, and another one
    // would set off sparks too.
    Ref<ParticleSystem> burst = &sparks;
    animator.onEvent.Add([burst](Name) { burst->Emit(24); }).Detach();
    // The figure is switched on last, once its animator, its effects and the event handler are in
    // place.
    object.SetActive(true);
  }

  // A warm campfire beside them, rising from a cone.
  Object& shrine = scene.CreateObject("Fire");
  shrine.transform.SetLocalPosition(Vec3(-4.5f, 0.1f, -3.0f));
  ParticleSystem& fire = Effect(shrine, Vec3(0));
  fire.shape = ParticleShape::Cone;
  fire.radius = 0.35f;
  fire.angle = 12;
  fire.rate = 90;
  fire.speed = Vec2(1.0f, 1.8f);
  fire.lifetime = Vec2(0.5f, 0.9f);
  fire.size = Vec2(0.7f, 1.1f);
  fire.startColor = Vec4(1.0f, 0.45f, 0.12f, 0.55f);
  fire.colorOverLife = {Vec4(1, 1, 0.8f, 1), Vec4(1, 0.6f, 0.3f, 0.8f), Vec4(0.6f, 0.2f, 0.1f, 0)};
  fire.sizeOverLife = Curve::Linear(0, 1, 1, 0.4f);
  fire.GetObject().SetActive(true);
}

void BuildDiorama(Scene& scene) {
  Object& cameraObject = scene.CreateObject("Camera");
  cameraObject.tag = Name("MainCamera");
  cameraObject.transform.SetLocalPosition(Vec3(0, 16, -14));
  cameraObject.transform.LookAt(Vec3(1, 0, 3));
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 42;
  camera.nearClip = 0.5f;
  camera.farClip = 200;
  camera.backgroundColor = Vec4(0.62f, 0.80f, 0.95f, 1);

  Object& sun = scene.CreateObject("Sun");
  sun.transform.SetLocalEulerAngles(Vec3(52, -35, 0));
  auto& sunLight = sun.AddComponent<Light>();
  sunLight.color = Vec3(1.0f, 0.90f, 0.74f);
  sunLight.intensity = 1.45f;
  sunLight.shadows = true;
  // Shines from nearly the opposite side, 185 degrees of yaw from the sun, with about a fifth of
  // its intensity, to lift the faces the sun leaves dark.
  Object& fill = scene.CreateObject("Fill");
  fill.transform.SetLocalEulerAngles(Vec3(30, 150, 0));
  auto& fillLight = fill.AddComponent<Light>();
  fillLight.color = Vec3(0.55f, 0.68f, 0.95f);
  fillLight.intensity = 0.3f;

  Model ground{GroundMesh(), nullptr};
  Place(scene, "Ground", ground, Vec3(0), 0, true).GetComponent<MeshRenderer>()->castShadows =
      false;
  Place(scene, "Pond", Pond(), Vec3(11, 0, 12), 0, true);
  // Stands on the road's centre line, which at x = 24 lies at a z of about 1.36.
  Place(scene, "Shrine", Shrine(), Vec3(24, 0, RoadZ(24) + 0.0f), 0, true);

  Model trees[] = {Tree(0), Tree(0.05f), Tree(-0.04f)};
  Model rocks[] = {Rock(0.7f), Rock(1.1f), Rock(1.6f)};
  Model flowers[] = {Flower(Rgb(1, 0.9f, 0.3f)), Flower(Rgb(1, 0.5f, 0.6f)),
                     Flower(Rgb(0.95f, 0.95f, 1))};
  int placed = 0;
  // Rejected spots use up a try, so the loop ends at 150 props or after 400 tries, whichever comes
  // first. The second argument of Noise separates the values drawn for one i.
  for (int i = 0; i < 400 && placed < 150; ++i) {
    // Noise less 0.5, times 76, spans -38 to 38, which keeps props 2 away from the field's edge.
    float x = (Noise(i, 11) - 0.5f) * FieldHalf * 1.9f,
          z = (Noise(i, 23) - 0.5f) * FieldHalf * 1.9f;
    if (std::abs(z - RoadZ(x)) < 3.0f || glm::length(Vec2(x - 11, z - 12)) < 6) continue;
    if (std::abs(x) < 6 && std::abs(z) < 4) continue;  // the figures' clearing
    float kind = Noise(i, 37);
    float yaw = Noise(i, 41) * 360;
    Vec3 at(x, 0, z);
    // Cuts the range into 35 percent trees, 15 percent rocks and 50 percent flowers; 0.42, for
    // example, makes a rock.
    if (kind < 0.35f) {
      Object& tree = Place(scene, "Tree", trees[i % 3], at, yaw, true);
      tree.transform.SetLocalScale(Vec3(0.8f + Noise(i, 5) * 0.6f));
    } else if (kind < 0.5f) {
      Place(scene, "Rock", rocks[i % 3], at, yaw, true);
    } else {
      Place(scene, "Flower", flowers[i % 3], at, yaw, true)
          .GetComponent<MeshRenderer>()
          ->castShadows = false;
    }
    ++placed;
  }

  struct Unit {
    Model model;
    Vec3 at;
    float yaw;
  };
  Unit units[] = {
      {Figure(Rgb(0.82f, 0.24f, 0.20f), Rgb(0.95f, 0.78f, 0.30f), true), {-2, 0, 0}, 200},
      {Figure(Rgb(0.24f, 0.55f, 0.32f), Rgb(0.70f, 0.52f, 0.30f), false), {1.5f, 0, 1.2f}, 160},
      {Figure(Rgb(0.26f, 0.42f, 0.80f), Rgb(0.92f, 0.92f, 0.96f), true), {3.5f, 0, -1.8f}, 190},
      {Slime(), {-4, 0, RoadZ(-4)}, 200},
      {Slime(), {-7, 0, RoadZ(-7) + 0.6f}, 220},
  };
  int index = 0;
  for (const Unit& unit : units) {
    Object& object = Place(scene, "Unit", unit.model, unit.at, unit.yaw, false, 0.55f);
    // Phases of 0, 1.7, 3.4, 5.1 and 6.8 radians keep the figures from swinging in step.
    object.AddComponent<Swing>().phase = static_cast<float>(index++) * 1.7f;
  }
}

void BuildDioramaPanel(UiDrawData& ui, float screenWidth, float screenHeight) {
  // Drops whatever the draw data held, so other content has to be added after this call.
  ui.Clear();
  auto quad = [&](float x, float y, float w, float h, const Vec4& color) {
    auto first = static_cast<uint32_t>(ui.vertices.size());
    ui.vertices.push_back({{x, y}, {0, 0}, color});
    ui.vertices.push_back({{x + w, y}, {1, 0}, color});
    ui.vertices.push_back({{x + w, y + h}, {1, 1}, color});
    ui.vertices.push_back({{x, y + h}, {0, 1}, color});
    // Two triangles share the diagonal from corner 0 to corner 2; first shifts the indices past
    // the quads already there.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ui.indices.push_back(first + i);
  };
  // At a height of 720, y is 600, and 600 + 96 + 24 brings back 720: the margin is 24 there as on
  // the left.
  float x = 24, y = screenHeight - 24 - 96, w = 320, h = 96;
  // Reaches 2 beyond the panel on each side and comes first, so the next quad covers all but a
  // thin border.
  quad(x - 2, y - 2, w + 4, h + 4, Vec4(0.85f, 0.68f, 0.30f, 1));
  quad(x, y, w, h, Vec4(0.16f, 0.19f, 0.23f, 0.92f));
  // One batch covers all 12 indices, so it has to be added once both quads are in.
  ui.batches.push_back(UiBatch{0, Vec4(0), 0, static_cast<uint32_t>(ui.indices.size())});
  (void)screenWidth;
}

}  // namespace tamsel
