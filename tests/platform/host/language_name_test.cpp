#include <gtest/gtest.h>

#include "platform/host/host.h"

namespace tamsel {
namespace {

// Systems and browsers report languages as codes with or without a region, in either case.
TEST(LanguageName, ReadsTheLanguageOfACodeAndIgnoresItsRegion) {
  const struct {
    const char* code;
    const char* name;
  } cases[] = {
      {"de", "German"},
      {"pt-BR", "Portuguese"},
      {"EN_us", "English"},
      {"nb-NO", "Norwegian"},
      {"zh-Hant-TW", "Chinese"},
      {"xx", ""},
      {"", ""},
      {"-de", ""},
      {"german", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageName(c.code), c.name) << c.code;
}

}  // namespace
}  // namespace tamsel
