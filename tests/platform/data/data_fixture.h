/*
 * Supplies the fixture and the component, plain-object and enum types that the data tests cook and
 * instantiate. The static Describe functions tie members to the names written in YAML, and the
 * DataTest constructor registers them before a test body can cook. Components point at each other
 * through Ref and BoundMethod and hold plain objects through shared_ptr, so copying a tree has to
 * handle both kinds of link.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cook.h"
#include "platform/data/resources.h"
#include "platform/data/type.h"
#include "platform/register_types.h"
#include "support/engine_fixture.h"

namespace tamsel::testing {

// Small types that exercise every kind of field the data format knows.

struct Outcome : Shared {
  // Pure virtual, so data must name a concrete kind such as !OAdd; a bare mapping cannot become an
  // Outcome.
  virtual float Run() = 0;
};

struct OAdd : Outcome {
  float amount = 0;
  std::shared_ptr<Outcome> next;
  // Adds up the chain recursively, with a null next counting as 0. A chain that led back to itself
  // would never end.
  float Run() override { return amount + (next ? next->Run() : 0); }
  static void Describe(Type<OAdd>& type) {
    type.Base<Outcome>().Field("amount", &OAdd::amount).Field("next", &OAdd::next);
  }
};

struct OCall : Outcome {
  BoundMethod action;
  float Run() override {
    // Passes a single float, the parameter Spawner::Hit takes; the tests look for this 2 in the
    // damage of the spawner.
    action(2.0f);
    return 0;
  }
  static void Describe(Type<OCall>& type) { type.Base<Outcome>().Field("action", &OCall::action); }
};

// Deliberately unrelated to Outcome, so it can stand for a plain object of the wrong kind.
template <class T>
struct DVConst : Shared {
  T value{};
  static void Describe(Type<DVConst>& type) {
    // Data may use either name as a tag, but errors show the first: !DVConstFloat is reported as
    // DVConst(float).
    type.Name("DVConst(float)").Alias("DVConstFloat").Field("value", &DVConst::value);
  }
};

enum class Kind { Plain, Tough, Swift };

struct Sound {
  static constexpr const char* AssetKindName = "sound";
};

/// Records each hook into a shared log, with what it could see of the tree at that moment.
struct Probe : Component {
  std::string label;
  Ref<Probe> other;
  static std::vector<std::string>& Log() {
    // Static, so entries outlive the test that wrote them until someone clears the log.
    static std::vector<std::string> log;
    return log;
  }
  void Created() override {
    // Reading the other probe's label here shows whether its fields were already filled in when
    // this hook ran.
    Log().push_back("Created " + label + (other ? " sees " + other->label : ""));
  }
  void Enabled() override { Log().push_back("Enabled " + label); }
  static void Describe(Type<Probe>& type) {
    type.Field("label", &Probe::label).Field("other", &Probe::other);
  }
};

// Offers one method without parameters and one with a float, the two shapes the bound-method tests
// call.
struct Spawner : Component {
  int waves = 0;
  float damage = 0;
  void StartWave() { ++waves; }
  void Hit(float amount) { damage += amount; }
  static void Describe(Type<Spawner>& type) {
    type.Method("StartWave", &Spawner::StartWave).Method("Hit", &Spawner::Hit);
  }
};

// Holds the three sorts of link: to a component, to an object and to a method.
struct Health : Component {
  float max = 1;
  Kind kind = Kind::Plain;
  OrderedSet tags;
  Ref<Probe> head;
  Ref<Object> target;
  BoundMethod onDeath;
  static void Describe(Type<Health>& type) {
    // The error for an unknown field lists the names in the order of these calls, so reordering
    // them changes the expected text.
    type.Field("max", &Health::max).Field("kind", &Health::kind).Field("tags", &Health::tags);
    type.Field("head", &Health::head).Field("target", &Health::target);
    type.Field("onDeath", &Health::onDeath);
  }
};

struct AllKinds : Component {
  bool flag = false;
  int count = 0;
  float ratio = 0;
  std::string text;
  Name key;
  Vec2 v2{0};
  Vec3 v3{0};
  Vec4 colour{0}, hex{0};
  Quat turn{1, 0, 0, 0};
  Curve curve;
  Kind kind = Kind::Plain;
  std::vector<int> numbers;
  OrderedMap<std::string, float> weights;
  OrderedSet labels;
  OrderedMap<std::string, Any> meta;
  std::shared_ptr<Outcome> outcome;
  std::vector<std::shared_ptr<DVConst<float>>> values;
  TemplateRef effect;
  AssetRef<Sound> sound;
  Ref<Object> self;
  static void Describe(Type<AllKinds>& type) {
    type.Field("flag", &AllKinds::flag).Field("count", &AllKinds::count);
    type.Field("ratio", &AllKinds::ratio)
        .Field("text", &AllKinds::text)
        .Field("key", &AllKinds::key);
    type.Field("v2", &AllKinds::v2).Field("v3", &AllKinds::v3);
    type.Field("colour", &AllKinds::colour).Field("hex", &AllKinds::hex);
    type.Field("turn", &AllKinds::turn).Field("curve", &AllKinds::curve);
    type.Field("kind", &AllKinds::kind).Field("numbers", &AllKinds::numbers);
    type.Field("weights", &AllKinds::weights).Field("labels", &AllKinds::labels);
    type.Field("meta", &AllKinds::meta).Field("outcome", &AllKinds::outcome);
    type.Field("values", &AllKinds::values).Field("effect", &AllKinds::effect);
    type.Field("sound", &AllKinds::sound).Field("self", &AllKinds::self);
  }
};

// Runs again for each test, because the fixture's constructor calls it.
inline void RegisterTestTypes() {
  platform::RegisterTypes();
  RegisterType<OAdd>();
  RegisterType<OCall>();
  RegisterType<DVConst<float>>();
  RegisterType<Probe>();
  RegisterType<Spawner>();
  RegisterType<Health>();
  RegisterType<AllKinds>();
  // These names, in this order, appear in the error for a wrong enum value.
  RegisterEnum<Kind>("Kind",
                     {{"Plain", Kind::Plain}, {"Tough", Kind::Tough}, {"Swift", Kind::Swift}});
  AssetKinds::Add({"sound", "sounds", {".wav"}});
}

/// An engine with the test types described and the fixture data cooked, written to bytes, read
/// back and loaded, as the game does with its pack.
class DataTest : public EngineTest {
 protected:
  DataTest() {
    RegisterTestTypes();
    // Without this, the exact comparison of hooks would also see entries from earlier tests.
    Probe::Log().clear();
  }

  static std::string FixturesFolder();

  /// Cooks the fixtures; fails the test on any error.
  void LoadFixtures();
  /// Cooks these files ({"templates/x.yaml", text} or {"scenes/...", text}) and returns the errors.
  std::vector<std::string> ErrorsOf(const std::vector<std::pair<std::string, std::string>>& files);

  // Null until LoadFixtures runs, then held for the rest of the test. The tests look templates up
  // through the static Resources::Template instead of this pointer.
  std::unique_ptr<Resources> resources;
};

}  // namespace tamsel::testing
