/*
 * Gives each scene entity a slot in one shared table and takes it back on destruction; raising the
 * slot's generation then makes older references resolve to null, even once the slot is reused.
 */
#include "platform/scene/ref.h"

#include <vector>

namespace tamsel {
namespace {

struct Slot {
  SceneEntity* entity = nullptr;
  uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
  size_t live = 0;
};

SlotTable& TheSlotTable() {
  static SlotTable table;
  return table;
}

}  // namespace

SceneEntity::SceneEntity() {
  SlotTable& table = TheSlotTable();
  if (table.free.empty()) {
    _slot = static_cast<uint32_t>(table.slots.size());
    table.slots.push_back(Slot{});
  } else {
    // The slot freed last is reused first. Its generation rose when it was freed, so a reference
    // holding slot 5 at generation 1 misses the new entity there at generation 2.
    _slot = table.free.back();
    table.free.pop_back();
  }
  table.slots[_slot].entity = this;
  ++table.live;
}

SceneEntity::~SceneEntity() {
  SlotTable& table = TheSlotTable();
  Slot& slot = table.slots[_slot];
  slot.entity = nullptr;
  if (++slot.generation == 0) slot.generation = 1;  // 0 stays reserved for none
  table.free.push_back(_slot);
  --table.live;
}

uint32_t SceneEntity::SlotGeneration() const { return TheSlotTable().slots[_slot].generation; }

namespace detail {

SceneEntity* ResolveSlot(uint32_t index, uint32_t generation) {
  const SlotTable& table = TheSlotTable();
  if (index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[index];
  return slot.generation == generation ? slot.entity : nullptr;
}

size_t LiveEntityCount() { return TheSlotTable().live; }

}  // namespace detail
}  // namespace tamsel
