/*
 * Checks how Any answers questions about the type it holds and how two of them compare. Plain
 * values match by exact type, while objects held through shared pointers match by class and base
 * class. Equality is tested across both kinds, as well as for empty holders and for a type that
 * cannot be compared.
 */
#include "platform/core/any.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tamsel {
namespace {

struct Member : Shared {};
struct Hero final : Member {};
struct Tag final : Shared {
  explicit Tag(std::string text) : text(std::move(text)) {}
  // The cast gives null for an object of another class, so a mismatch compares unequal instead of
  // failing.
  bool Equals(const Shared& other) const override {
    auto* tag = dynamic_cast<const Tag*>(&other);
    return tag && tag->text == text;
  }
  std::string text;
};
// Has no operator== on purpose: Any must still be able to hold and compare it.
struct NoEquality {
  int value = 0;
};

TEST(Any, ValuesMatchTheirExactTypeOnly) {
  const Any i = 3, f = 3.0f, s = "text", empty;
  EXPECT_TRUE(i.Is<int>());
  EXPECT_FALSE(i.Is<float>());
  EXPECT_FALSE(i.Is<long>());
  EXPECT_FALSE(f.Is<double>());
  EXPECT_TRUE(s.Is<std::string>()) << "literal text is held as a string";
  EXPECT_FALSE(empty.Is<int>());
  // A conversion would give 3.0 here; the fallback of 7.0 shows that the held int was passed over.
  EXPECT_EQ(i.Or(7.0f), 7.0f) << "never converts";
  EXPECT_EQ(f.Or(7.0f), 3.0f);
  EXPECT_THROW(i.As<float>(), InvalidOperationError);
  EXPECT_EQ(s.As<std::string>(), "text");
  ASSERT_NE(i.Peek<int>(), nullptr);
  EXPECT_EQ(*i.Peek<int>(), 3);
  EXPECT_EQ(i.Peek<unsigned>(), nullptr);
  EXPECT_EQ(empty.Type(), typeid(void));
}

TEST(Any, ObjectsMatchEveryClassTheyAreAnInstanceOf) {
  auto hero = std::make_shared<Hero>();
  const Any held = hero;
  EXPECT_TRUE(held.Is<std::shared_ptr<Hero>>());
  EXPECT_TRUE(held.Is<std::shared_ptr<Member>>());
  EXPECT_TRUE(held.Is<std::shared_ptr<Shared>>());
  EXPECT_FALSE(held.Is<std::shared_ptr<Tag>>());
  EXPECT_EQ(held.As<std::shared_ptr<Member>>(), hero);
  // Hero is no Tag, so the null fallback comes back.
  EXPECT_EQ(held.Or(std::shared_ptr<Tag>()), nullptr);
  EXPECT_EQ(held.Type(), typeid(Hero)) << "the dynamic class";
  EXPECT_FALSE(Any(std::shared_ptr<Hero>()).HasValue()) << "a null object is no value";
}

TEST(Any, EqualityFollowsTheValuesOwnEquality) {
  auto hero = std::make_shared<Hero>();
  NoEquality opaque;
  const Any copyable = opaque;
  // Copied from the Any, not from the value: this copy must equal its source, while a separately
  // made NoEquality must not, though both hold 0.
  const Any copy = copyable;
  struct Case {
    Any a, b;
    bool equal;
    const char* what;
  };
  const std::vector<Case> cases = {
      {1, 1, true, "same int"},
      {1, 2, false, "other int"},
      {1, 1.0f, false, "int and float"},
      {1.0f, 1.0, false, "float and double"},
      {"a", std::string("a"), true, "same text"},
      {Any(), Any(), true, "two empties"},
      {Any(), 0, false, "empty and zero"},
      {hero, hero, true, "the same object"},
      {hero, std::make_shared<Hero>(), false, "two objects"},
      {std::make_shared<Tag>("x"), std::make_shared<Tag>("x"), true, "objects equal by their rule"},
      {std::make_shared<Tag>("x"), std::make_shared<Tag>("y"), false, "unequal by their rule"},
      {copyable, copy, true, "copies of a value with no equality"},
      {copyable, NoEquality{}, false, "a value with no equality and another"},
  };
  // Comparing both ways round catches an equality that depends on which side is asked.
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.what;
    EXPECT_EQ(c.b == c.a, c.equal) << c.what;
    EXPECT_EQ(c.a != c.b, !c.equal) << c.what;
  }
}

}  // namespace
}  // namespace tamsel
