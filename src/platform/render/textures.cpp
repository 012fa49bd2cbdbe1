/*
 * Keeps one process-wide table of texture pixels and passes changes on to a backend when one is
 * installed.
 */
#include "platform/render/textures.h"

#include <unordered_map>

namespace tamsel {
namespace {

struct Entry {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // kept so that a backend installed later gets it too
};

struct Table {
  std::unordered_map<uint32_t, Entry> entries;
  uint32_t next = 1;
  Textures::Backend* backend = nullptr;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

uint32_t Textures::Create(int width, int height, const std::vector<uint8_t>& rgba) {
  Table& table = TheTable();
  // Counting starts at 1, which leaves 0 free to mean no texture; a released id is not reused by
  // the next Create.
  uint32_t id = table.next++;
  Update(id, width, height, rgba);
  return id;
}

void Textures::Update(uint32_t id, int width, int height, const std::vector<uint8_t>& rgba) {
  Table& table = TheTable();
  // An unknown id gets a new entry here, which is how Create stores its first pixels.
  Entry& entry = table.entries[id];
  entry.width = width;
  entry.height = height;
  entry.rgba = rgba;
  if (table.backend) table.backend->Upload(id, width, height, entry.rgba.data());
}

void Textures::Release(uint32_t id) {
  Table& table = TheTable();
  // The backend hears only about ids that were in the table, so a second release does nothing.
  if (table.entries.erase(id) && table.backend) table.backend->Release(id);
}

int Textures::Width(uint32_t id) {
  auto found = TheTable().entries.find(id);
  return found == TheTable().entries.end() ? 0 : found->second.width;
}

int Textures::Height(uint32_t id) {
  auto found = TheTable().entries.find(id);
  return found == TheTable().entries.end() ? 0 : found->second.height;
}

void Textures::SetBackend(Backend* backend) {
  Table& table = TheTable();
  // The table does not own the backend, so pass null before destroying it.
  table.backend = backend;
  if (!backend) return;
  for (auto& [id, entry] : table.entries)
    backend->Upload(id, entry.width, entry.height, entry.rgba.data());
}

size_t Textures::Count() { return TheTable().entries.size(); }

}  // namespace tamsel
