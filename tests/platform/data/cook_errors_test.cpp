/*
 * Cooks small sets of YAML texts held in memory, each with known faults, and compares the
 * resulting errors, mostly word for word, so a change to a message, path or line number shows up
 * here. DataTest::ErrorsOf does the cooking and hands the errors back as a list, which lets one
 * run report several faults. Reading a pack works differently: opening a missing one gives null
 * and an error text, and damaged bytes throw a DataError.
 */
#include <gtest/gtest.h>

#include "data_fixture.h"

namespace tamsel::testing {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// One faulty input. The paths are relative to the data folder and ErrorsOf puts data/ in front of
// them, which is why the expected errors begin that way.
struct Case {
  const char* what;
  Files files;
  const char* error;  // the one error expected, in full
};

using CookErrors = DataTest;

TEST_F(CookErrors, NameTheFileTheLineAndWhatWasExpected) {
  const Case cases[] = {
      {"syntax",
       {{"templates/a.yaml", "components: [!Probe {label: x}\n"}},
       "data/templates/a.yaml:2: end of sequence flow not found"},
      {"unknown type",
       {{"templates/a.yaml", "components:\n  - !Prob {}\n"}},
       "data/templates/a.yaml:2: unknown type \"Prob\"; expected a described component"},
      {"plain object as a component",
       {{"templates/a.yaml", "components:\n  - !OAdd {}\n"}},
       "data/templates/a.yaml:2: OAdd is a plain object, not a component"},
      {"unknown field",
       {{"templates/a.yaml", "components:\n  - !Health\n    maxx: 3\n"}},
       "data/templates/a.yaml:3: Health has no field \"maxx\" (its fields: max, kind, tags, head, "
       "target, onDeath)"},
      {"wrong value",
       {{"templates/a.yaml", "components:\n  - !Health {max: lots}\n"}},
       "data/templates/a.yaml:2: expected a number, found \"lots\""},
      {"wrong enum",
       {{"templates/a.yaml", "components:\n  - !Health {kind: Purple}\n"}},
       "data/templates/a.yaml:2: expected a Kind (Plain, Tough, Swift), found \"Purple\""},
      {"set with a repeat",
       {{"templates/a.yaml", "components:\n  - !Health {tags: [a, b, a]}\n"}},
       "data/templates/a.yaml:2: \"a\" is listed twice"},
      {"short vector",
       {{"templates/a.yaml", "position: [1, 2]\n"}},
       "data/templates/a.yaml:1: expected a list of 3 numbers, found a list of 2"},
      {"unknown object key",
       {{"templates/a.yaml", "postion: [1, 2, 3]\n"}},
       "data/templates/a.yaml:1: an object has no key \"postion\"; expected name, active, layer, "
       "tag, position, rotation, scale, components, children"},
      {"wrong plain object",
       {{"templates/a.yaml", "components:\n  - !AllKinds\n    outcome: !DVConstFloat {}\n"}},
       "data/templates/a.yaml:3: DVConst(float) is not a kind of Outcome"},
      {"abstract plain object",
       {{"templates/a.yaml", "components:\n  - !AllKinds\n    outcome: {}\n"}},
       "data/templates/a.yaml:3: expected a tagged object such as !Outcome {...}, found a mapping"},
      {"unknown method",
       {{"templates/a.yaml",
         "components:\n  - !Spawner\n  - !Health\n    onDeath: {component: Spawner, method: "
         "Start}\n"}},
       "data/templates/a.yaml:4: Spawner has no method \"Start\" (its methods: StartWave, Hit)"},
      {"method on no component",
       {{"templates/a.yaml", "components:\n  - !Health\n    onDeath: {method: Start}\n"}},
       "data/templates/a.yaml:3: no component of object \"a\" has a method \"Start\""},
      {"unknown reference",
       {{"templates/a.yaml",
         "components:\n  - !Health\n    target: Body/Nose\nchildren: {Body: {}}\n"}},
       "data/templates/a.yaml:3: no object \"Body/Nose\" in this tree"},
      {"reference to a missing component",
       {{"templates/a.yaml", "components:\n  - !Health\n    head: Body\nchildren: {Body: {}}\n"}},
       "data/templates/a.yaml:3: object \"Body\" has no Probe"},
      {"unknown template asset",
       {{"templates/a.yaml", "components:\n  - !AllKinds\n    effect: effects/smok\n"}},
       "data/templates/a.yaml:3: no template \"effects/smok\" under data/templates/"},
      {"unknown sound",
       {{"templates/a.yaml", "components:\n  - !AllKinds\n    sound: hitt\n"}},
       "data/templates/a.yaml:3: no sound \"hitt\" under data/sounds/"},
      {"unknown base",
       {{"templates/a.yaml", "extends: b\n"}},
       "data/templates/a.yaml:1: no template \"b\""},
      {"extends cycle",
       {{"templates/a.yaml", "extends: b\n"}, {"templates/b.yaml", "tag: B\nextends: a\n"}},
       "data/templates/b.yaml:2: templates extend each other in a cycle: a -> b -> a"},
      {"nested unknown template",
       {{"scenes/Map.yaml", "objects:\n  Unit: {template: units/none}\n"}},
       "data/scenes/Map.yaml:2: no template \"units/none\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors = ErrorsOf(c.files);
    // A wrong count ends the test at once, because errors[0] below must not be read from an empty
    // list.
    ASSERT_EQ(errors.size(), 1u) << c.what << ": " << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], c.error) << c.what;
  }
}

TEST_F(CookErrors, EveryFaultIsReportedNotOnlyTheFirst) {
  // The four faults are x where a number belongs, y which is no Kind, the unknown type Nope, and a
  // scale that is a single number. A bad field must not hide the next field, nor a bad component
  // the children after it.
  std::vector<std::string> errors = ErrorsOf({{"templates/a.yaml",
                                               "components:\n"
                                               "  - !Health {max: x, kind: y}\n"
                                               "  - !Nope\n"
                                               "children:\n"
                                               "  Body: {scale: 2}\n"}});
  EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
}

TEST_F(CookErrors, AFaultInABaseIsReportedOnceAtItsOwnLine) {
  // Two templates extend the faulty base, so checking it again for each of them would repeat the
  // error. Exactly one entry, with the base's own path, is expected.
  std::vector<std::string> errors = ErrorsOf({
      {"templates/base.yaml", "components:\n  - !Health {max: x}\n"},
      {"templates/a.yaml", "extends: base\n"},
      {"templates/b.yaml", "extends: base\n"},
  });
  EXPECT_EQ(
      errors,
      (std::vector<std::string>{"data/templates/base.yaml:2: expected a number, found \"x\""}));
}

TEST(Pack, AMissingOrDamagedPackSaysSoInOneLine) {
  std::string error;
  EXPECT_EQ(Pack::Open("/nonexistent/tamsel.pack", error), nullptr);
  EXPECT_EQ(error, "cannot open the data pack /nonexistent/tamsel.pack");
  Pack pack;
  pack.AddTemplate("t", Doc::Scalar("x", 0, 1));
  pack.AddBytes("clip", std::vector<uint8_t>(100, 7));
  const std::vector<uint8_t> whole = pack.ToBytes();
  // The undamaged bytes have to load first; otherwise the refusals below would prove nothing about
  // the damage.
  ASSERT_NE(Pack::FromBytes(whole)->FindBytes("clip"), nullptr);
  std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
  std::vector<uint8_t> longer = whole;
  longer.push_back(0);
  // The inputs are bytes that hold no pack, a header without a version, a header with nothing
  // after it, a pack cut in half, and a complete pack with one stray byte at its end. The last one
  // means that reading must also check that nothing is left over.
  for (const std::vector<uint8_t>& bytes :
       {std::vector<uint8_t>{0xff, 0x00, 0x13},
        nlohmann::json::to_cbor({{"format", "tamsel pack"}}),
        nlohmann::json::to_cbor({{"format", "tamsel pack"}, {"version", Pack::Version}}), cut,
        longer}) {
    try {
      Pack::FromBytes(bytes);
      // Reached only if the damaged bytes were accepted. An exception of another type is not
      // caught here and fails the test as well.
      ADD_FAILURE() << "a damaged pack loaded";
    } catch (const DataError& failure) {
      EXPECT_EQ(std::string(failure.what()).find('\n'), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tamsel::testing
