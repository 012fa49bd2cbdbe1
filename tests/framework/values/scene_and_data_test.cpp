/*
 * Checks nodes that depend on scene objects, on the loaded language or on being read from data.
 * The attachment test calls its node on contexts with different sources and destinations. The
 * localisation tests first load a small language, because both the texts and the way they are
 * joined come from it. The last test builds nodes from data and casts each to its concrete class
 * to inspect the fields.
 */
#include <gtest/gtest.h>

#include "framework/hierarchy/hm_attached.h"
#include "framework/register_types.h"
#include "framework/registry/data_doc.h"
#include "framework/values/member_pickers.h"
#include "framework/values/scene_values.h"
#include "framework/values/state_readers.h"
#include "framework/values/value_fixture.h"
#include "platform/core/error.h"
#include "services/localisation/localisation_fixture.h"

namespace tamsel {
namespace {

using AttachedDest = testing::ValueTest;

TEST_F(AttachedDest, ReadsTheDestinationOfTheChosenSideOnlyWhenItIsAttached) {
  MemberPtr target = Member();
  auto attached = std::make_shared<HMAttached>();
  attached->Dest()->Set(target);
  MemberPtr plain = Member();
  struct Case {
    MemberPtr src, dest;
    bool useSource;
    MemberPtr expected;
  };
  // Just the chosen side counts: in the third case the source is attached, but the node looks at
  // the plain destination and returns null. A null side also gives null.
  for (const Case& c :
       {Case{plain, attached, false, target}, Case{attached, plain, true, target},
        Case{attached, plain, false, nullptr}, Case{nullptr, nullptr, true, nullptr}}) {
    DVHMAttachedDest node;
    node.useSource = c.useSource;
    EXPECT_EQ(node.Get(Context::Make(c.src, c.dest)), c.expected);
  }
  // Made directly rather than through Member(), so it has to be destroyed here.
  attached->Destroy();
}

class Localised : public testing::LocalisationTest {};

TEST_F(Localised, TextsFollowTheLoadedLanguageAndItsSpacing) {
  // usesSpaces decides the separator, so the two keys below join as "Wave started".
  LoadedFrom(R"({"usesSpaces": true, "items": [{"key": "wave", "value": "Wave"},
      {"key": "wave_started", "value": "started"}]})");
  DVLocalise one;
  one.key = "wave";
  DVLocalise both;
  both.key = "wave";  // the list wins
  both.keys = std::vector<std::string>{"wave", "wave_started"};
  EXPECT_EQ(one.Get(nullptr), MaybeText("Wave"));
  EXPECT_EQ(both.Get(nullptr), MaybeText("Wave started"));
  EXPECT_EQ(DVLocalisedSpace().Get(nullptr), MaybeText(" "));
  DVLocalise missing;
  // Keys are case-sensitive, and "Wave" exists here as a value but not as a key. An unknown key
  // throws instead of returning the key itself.
  missing.key = "Wave";
  EXPECT_THROW(missing.Get(nullptr), KeyNotFoundError);
}

TEST_F(Localised, ALanguageWithoutSpacesJoinsDirectly) {
  LoadedFrom(R"({"usesSpaces": false, "items": [{"key": "a", "value": "A"},
      {"key": "b", "value": "B"}]})");
  DVLocalise both;
  // The same kind of join with usesSpaces off: "A" and "B" become "AB".
  both.keys = std::vector<std::string>{"a", "b"};
  EXPECT_EQ(both.Get(nullptr), MaybeText("AB"));
  EXPECT_EQ(DVLocalisedSpace().Get(nullptr), MaybeText(""));
}

using FromData = testing::ValueTest;

TEST_F(FromData, CategoriesSpritesAndKeyListsAreReadFromData) {
  // The "!" entry in the data names the node type to build, so the types are registered before
  // anything is read.
  framework::RegisterTypes();
  auto iv = testing::ReadData<DynamicValue<float>>(
      {{"!", "DVIV"}, {"iv_Unsafe", "damage+"}, {"categories_Unsafe", {"fire", "spell"}}});
  // The reader returns the base type. The cast proves which class was built and gives access to
  // its fields.
  auto reader = std::dynamic_pointer_cast<DVIV>(iv);
  ASSERT_TRUE(reader);
  ASSERT_TRUE(reader->categories_Unsafe);
  EXPECT_EQ(reader->categories_Unsafe->Names(), (std::vector<Name>{"fire", "spell"}));

  auto sprite =
      std::dynamic_pointer_cast<DVConstant<SpriteRef>>(testing::ReadData<DynamicValue<SpriteRef>>(
          {{"!", "DVConstant(Sprite)"}, {"value", "icons/crossed-swords"}}));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->value.Str(), "icons/crossed-swords");
  // The inner constant has no "value" entry, so it holds no sprite and the test for a non-default
  // one is false.
  auto none = testing::ReadData<DynamicValue<bool>>(
      {{"!", "DVNonDefaultSprite"}, {"value", {{"!", "DVConstant(Sprite)"}}}});
  EXPECT_FALSE(none->Get(nullptr));  // no name is no sprite

  // Checks only that the key list arrives whole and in order; Get is not called, so no language
  // has to be loaded.
  auto text = std::dynamic_pointer_cast<DVLocalise>(testing::ReadData<DynamicValue<MaybeText>>(
      {{"!", "DVLocalise"}, {"keys", {"wave", "wave_started"}}}));
  ASSERT_TRUE(text && text->keys);
  EXPECT_EQ(*text->keys, (std::vector<std::string>{"wave", "wave_started"}));
}

}  // namespace
}  // namespace tamsel
