#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/shapes.h"

namespace tamsel {

/// A uniform grid over a set of boxes, rebuilt for each contact step, that finds the boxes which
/// may meet a given one. Cells are sized from the query boxes so that a large trigger looks at
/// about nine cells in the plane while small colliders each sit in one or two. A box that would
/// cover many cells (the ground) is kept out of them and offered to every query instead: filed, it
/// would fill the grid, stretch it over the whole world and be met again in every cell looked at.
class BroadPhase {
 public:
  /// Files `boxes[i]` for every i where `present[i]`; `querySize` is a typical query's extent.
  void Build(const std::vector<Aabb>& boxes, const std::vector<uint8_t>& present, float querySize);

  /// Calls `visit(i)` once for each filed box whose cells meet `box`. Not re-entrant.
  template <class Visit>
  void Query(const Aabb& box, Visit&& visit) {
    for (uint32_t item : _large) visit(item);
    if (_items.empty()) return;
    if (++_stamp == 0) {
      std::fill(_seen.begin(), _seen.end(), 0u);
      _stamp = 1;
    }
    int lo[3], hi[3];
    CellRange(box, lo, hi);
    // Local copies: the stores to `seen` would otherwise make the compiler reload every member.
    const uint32_t* starts = _cellStart.data();
    const uint32_t* items = _items.data();
    uint32_t* seen = _seen.data();
    uint32_t stamp = _stamp;
    int columns = _cells[0], rows = _cells[1];
    for (int z = lo[2]; z <= hi[2]; ++z) {
      for (int y = lo[1]; y <= hi[1]; ++y) {
        for (int x = lo[0]; x <= hi[0]; ++x) {
          int cell = (z * rows + y) * columns + x;
          for (uint32_t k = starts[cell], end = starts[cell + 1]; k < end; ++k) {
            uint32_t item = items[k];
            if (seen[item] == stamp) continue;
            seen[item] = stamp;
            visit(item);
          }
        }
      }
    }
  }

 private:
  void CellRange(const Aabb& box, int lo[3], int hi[3]) const;

  Vec3 _origin{0, 0, 0};
  float _inverseCell = 1;
  int _cells[3] = {1, 1, 1};
  std::vector<uint32_t>
      _cellStart;  // items of cell c are _items[_cellStart[c] .. _cellStart[c + 1])
  std::vector<uint32_t> _items;
  std::vector<uint32_t> _large;  // boxes kept out of the cells
  struct Range {
    int lo[3], hi[3];
  };
  std::vector<Range> _ranges;  // each box's cells
  std::vector<uint32_t> _fill;
  std::vector<uint8_t> _filed;  // which boxes sit in the cells
  std::vector<uint32_t> _seen;
  uint32_t _stamp = 0;
};

}  // namespace tamsel
