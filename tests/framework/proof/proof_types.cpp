/*
 * Registers the platform's, the framework's and the proof's own types, then cooks the data folder
 * into the resources a scene is loaded from.
 */
#include "proof_types.h"

#include <filesystem>

#include "framework/outcomes/change_resource_over_time.h"

namespace tamsel::testing {

void RegisterProofTypes() {
  platform::RegisterTypes();
  framework::RegisterTypes();
  RegisterType<ShotMover>();
  RegisterType<OFireShot>();
  RegisterType<OPlaceEffect>();
  RegisterType<LifePool>();
}

std::unique_ptr<Resources> CookProofData() {
  RegisterProofTypes();
  std::string folder = (std::filesystem::path(TAMSEL_TESTS_DIR) / "framework/proof/data").string();
  cook::CookResult result = cook::Cook(cook::ReadDataFolder(folder));
  for (const std::string& error : result.errors) ADD_FAILURE() << error;
  if (!result.pack) return nullptr;
  // The pack goes through its bytes and back, so scenes run on what was read.
  return std::make_unique<Resources>(Pack::FromBytes(result.pack->ToBytes()));
}

}  // namespace tamsel::testing
