/*
 * Gives the data tests two ways to cook: the fixtures folder on disk, taken through a pack and
 * loaded, or texts from memory, of which only the errors are kept.
 */
#include "data_fixture.h"

#include <filesystem>

namespace tamsel::testing {

std::string DataTest::FixturesFolder() {
  return (std::filesystem::path(TAMSEL_TESTS_DIR) / "platform/data/fixtures").string();
}

void DataTest::LoadFixtures() {
  cook::CookResult result = cook::Cook(cook::ReadDataFolder(FixturesFolder()));
  // Each error becomes a test failure without stopping the load.
  for (const std::string& error : result.errors) ADD_FAILURE() << error;
  resources = std::make_unique<Resources>(Pack::FromBytes(result.pack->ToBytes()));
}

std::vector<std::string> DataTest::ErrorsOf(
    const std::vector<std::pair<std::string, std::string>>& files) {
  cook::CookInput input;
  // The files passed in are only scenes and templates, so one sound is declared here for them to
  // refer to.
  input.assets.Add("sound", "hit");
  for (const auto& [path, text] : files) {
    bool scene = path.rfind("scenes/", 0) == 0;
    // The first folder and the extension go, inner folders stay: templates/units/a.yaml becomes
    // units/a.
    std::string name = path.substr(path.find('/') + 1);
    name = name.substr(0, name.rfind('.'));
    (scene ? input.scenes : input.templates).push_back({"data/" + path, name, text});
  }
  return cook::Cook(input).errors;
}

}  // namespace tamsel::testing
