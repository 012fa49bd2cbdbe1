#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace tamsel {

/// A soft, bright spot that faces the camera: one particle as the renderer draws it. The colour is
/// in display space and added to what lies behind, its alpha scaling it.
struct Billboard {
  Vec3 position{0, 0, 0};  // world
  float size = 1;          // world width
  uint8_t color[4] = {255, 255, 255, 255};
};

/// Anything that hands the renderer billboards each frame; all of them are drawn together in one
/// call, so a source only appends.
class BillboardSource {
 public:
  virtual ~BillboardSource() = default;
  virtual void AppendBillboards(std::vector<Billboard>& out) const = 0;
};

}  // namespace tamsel
