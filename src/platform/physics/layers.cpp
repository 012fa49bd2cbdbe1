/*
 * Keeps one process-wide table of layer names and turns names into indexes or bit masks by linear
 * search. An empty string marks an unnamed slot, so lookups reject the empty name and many slots
 * can be unnamed at once.
 */
#include "platform/physics/layers.h"

#include <array>

#include "platform/core/error.h"

namespace tamsel {
namespace {

std::array<std::string, Layers::Count>& Names() {
  static std::array<std::string, Layers::Count> names = [] {
    std::array<std::string, Layers::Count> initial;
    initial[0] = "Default";
    return initial;
  }();
  return names;
}

void CheckLayer(int layer) {
  if (layer < 0 || layer >= Layers::Count) {
    throw ArgumentError("Layers: " + std::to_string(layer) + " is not a layer (0 to 31).");
  }
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int layer = 0; layer < Count; ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

// The reference points into the shared table, so a later SetName on this layer changes what the
// caller sees.
const std::string& Layers::LayerToName(int layer) {
  CheckLayer(layer);
  return Names()[layer];
}

// The clash check comes before the write, so a throw leaves the table as it was. Giving a layer
// its current name again passes.
void Layers::SetName(int layer, std::string name) {
  CheckLayer(layer);
  int holder = NameToLayer(name);
  if (holder >= 0 && holder != layer) {
    throw ArgumentError("Layers: \"" + name + "\" already names layer " + std::to_string(holder) +
                        ".");
  }
  Names()[layer] = std::move(name);
}

// An empty list gives 0. Names on layers 0 and 3 give 1 | 8 = 9.
LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0) throw ArgumentError("Layers: no layer is named \"" + std::string(name) + "\".");
    mask |= Bit(layer);
  }
  return mask;
}

LayerMask Layers::Bit(int layer) {
  CheckLayer(layer);
  return LayerMask(1) << layer;
}

}  // namespace tamsel
