// cook DATA PACK: reads the data folder, checks every template, scene and asset name, and writes
// the pack both editions load. Any fault is printed as "file:line: ..." and no pack is written.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cook.h"
#include "registered_types.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cook DATA_FOLDER PACK_FILE\n");
    return 2;
  }
  std::filesystem::path data = argv[1], packPath = argv[2];
  tamsel::cook::RegisterAllTypes();
  tamsel::cook::CookResult result = tamsel::cook::Cook(tamsel::cook::ReadDataFolder(data));
  for (const std::string& error : result.errors) std::fprintf(stderr, "%s\n", error.c_str());
  if (!result.errors.empty()) {
    std::fprintf(stderr, "cook: %zu errors; no pack written\n", result.errors.size());
    return 1;
  }
  std::vector<uint8_t> bytes = result.pack->ToBytes();
  std::filesystem::path partial = packPath;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cook: cannot write %s\n", partial.string().c_str());
      return 1;
    }
  }
  std::filesystem::rename(partial, packPath);
  return 0;
}
