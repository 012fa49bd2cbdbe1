/*
 * Pins down the exact strings that numeric format codes give, first through
 * CustomFormatter::Format with one value at a time, then through CompositeFormat, where the codes
 * sit inside numbered items of a longer text. Results are compared as text, so a changed sign,
 * rounding or trailing zero fails a test. Malformed codes and items have to end in FormatError.
 */
#include "services/localisation/custom_formatter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/error.h"
#include "services/localisation/composite_format.h"

namespace tamsel {
namespace {

struct Case {
  const char* code;
  float x;
  const char* shown;
};

TEST(CustomFormatter, EachLetterShowsItsForm) {
  // F and f round down, so -0.25 gives -1 where truncation would give 0. The V forms show up to
  // two decimals unless a digit says otherwise, round a half up (0.125 gives 0.13) and drop
  // trailing zeros (99.999 gives 100).
  const Case cases[] = {
      {"F", 1.5f, "+1"},
      {"f", 1.5f, "1"},
      {"V", 1.5f, "+1.5"},
      {"v", 1.5f, "1.5"},
      {"I", 1.5f, "-1.5"},
      {"i", 1.5f, "-1.5"},
      {"P", 1.5f, "+150%"},
      {"p", 1.5f, "150"},
      {"q", 1.5f, "-150"},
      {"F", -0.25f, "-1"},
      {"f", -0.25f, "-1"},
      {"V", -0.25f, "-0.25"},
      {"I", -0.25f, "+0.25"},
      {"P", -0.25f, "-25%"},
      {"q", -0.25f, "25"},
      {"F", 0, "+0"},
      {"V", 0, "+0"},
      {"I", 0, "+0"},
      {"P", 0, "+0%"},
      {"v2", 2, "2"},
      {"V0", 2.5f, "+3"},
      {"v1", 0.25f, "0.3"},
      {"v3", 1.0f / 3, "0.333"},
      {"v", 0.125f, "0.13"},
      {"v2", 99.999f, "100"},
      {"v", -0.001f, "0"},
      {"F7", 2.9f, "+2"},
      {"F", 3e20f, "+3E+20"},
      {"f", std::nanf(""), "NaN"},
      {"v3 ", 0.5f, "0.5"},
      {"v+1", 0.25f, "0.3"},
      {"v1000000000", 0.5f, "0.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CustomFormatter::Format(c.code, c.x), c.shown) << c.code << " " << c.x;
  }
}

TEST(CustomFormatter, OtherCodesAndPlainItemsRenderOrdinarily) {
  EXPECT_EQ(CustomFormatter::Format("", 1.5f), "1.5");
  EXPECT_EQ(CustomFormatter::Format("", 7), "7");
  EXPECT_EQ(CustomFormatter::Format("", std::string("text")), "text");
  EXPECT_EQ(CustomFormatter::Format("N2", 1234.5f), "1,234.50");
  EXPECT_EQ(CustomFormatter::Format("D3", 7), "007");
  // An empty optional counts as zero.
  EXPECT_EQ(CustomFormatter::Format("v", std::optional<float>()), "0");
}

TEST(CustomFormatter, BadDecimalsAndNonNumbersFail) {
  // The decimals must form a whole number within range: 1000000000 passes in the table above,
  // 99999999999 does not.
  for (const char* code : {"Vx", "V-1", "V99999999999", "V 1x", "p "}) {
    EXPECT_THROW(CustomFormatter::Format(code, 1.0f), FormatError) << code;
  }
  EXPECT_THROW(CustomFormatter::Format("V", std::string("abc")), FormatError);
  EXPECT_EQ(CustomFormatter::Format("V", std::string("2.5")), "+2.5");
}

TEST(CompositeFormat, FillsItemsAndKeepsDoubledBraces) {
  EXPECT_EQ(CompositeFormat("Deals {0:V1} damage, {1:P0} faster {{sic}}", {12.25f, 0.1f}),
            "Deals +12.3 damage, +10% faster {sic}");
  EXPECT_EQ(CompositeFormat("[{0,4}]", {7}), "[   7]");
  // A negative width pads on the right: 7.5 rounds down to 7 and fills three columns.
  EXPECT_EQ(CompositeFormat("[{0 , -3:f}|{1 }]", {7.5f, 1}), "[7  |1]");
  for (const char* bad : {"{0,x}", "{ 0}", "{0,}", "{x}", "{0{1}"}) {
    EXPECT_THROW(CompositeFormat(bad, {1.0f, 2.0f}), FormatError) << bad;
  }
  EXPECT_THROW(CompositeFormat("{1}", {1.0f}), FormatError);
  EXPECT_THROW(CompositeFormat("{0", {1.0f}), FormatError);
  EXPECT_THROW(CompositeFormat("a } b", {}), FormatError);
}

}  // namespace
}  // namespace tamsel
