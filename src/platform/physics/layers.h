#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tamsel {

/// One bit for each of the 32 layers an object can be on.
using LayerMask = uint32_t;

/// The names of the layers, one table for the process. Layer 0 is "Default"; the game names the
/// others it uses once, at start-up, and looks them up by name afterwards.
class Layers {
 public:
  static constexpr int Count = 32;
  static constexpr LayerMask All = ~LayerMask(0);

  /// The layer with that name, or -1 when none has it.
  static int NameToLayer(std::string_view name);
  /// The name of `layer`, empty when it has none.
  static const std::string& LayerToName(int layer);
  /// Names `layer`; an empty name frees it. A name belongs to one layer at a time.
  static void SetName(int layer, std::string name);
  /// The mask of the named layers; an unknown name is an error.
  static LayerMask Mask(std::initializer_list<std::string_view> names);
  static LayerMask Bit(int layer);
};

}  // namespace tamsel
