#include "platform/physics/broad_phase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tamsel {
namespace {
constexpr int MaxCells = 1 << 15;
// More cells than this and a box is offered to every query rather than filed.
constexpr double LargeCells = 64;

double CellsCovered(const Aabb& box, float cell) {
  double cells = 1;
  for (int axis = 0; axis < 3; ++axis) {
    cells *= std::floor(static_cast<double>(box.max[axis] - box.min[axis]) / cell) + 1;
  }
  return cells;
}
}  // namespace

void BroadPhase::CellRange(const Aabb& box, int lo[3], int hi[3]) const {
  // Clamped before the cast, so that far-off and non-finite values land in the edge cells.
  auto cellOf = [](float at, int last) {
    if (!(at >= 0)) return 0;
    return at >= static_cast<float>(last) ? last : static_cast<int>(at);
  };
  for (int axis = 0; axis < 3; ++axis) {
    int last = _cells[axis] - 1;
    lo[axis] = cellOf((box.min[axis] - _origin[axis]) * _inverseCell, last);
    hi[axis] = cellOf((box.max[axis] - _origin[axis]) * _inverseCell, last);
  }
}

void BroadPhase::Build(const std::vector<Aabb>& boxes, const std::vector<uint8_t>& present,
                       float querySize) {
  _items.clear();
  _large.clear();
  _seen.assign(boxes.size(), 0u);
  _stamp = 0;
  _filed.assign(present.begin(), present.end());
  float cell = std::max(querySize * 0.5f, 1e-3f);
  Aabb all{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  size_t count = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (!_filed[i]) continue;
    if (CellsCovered(boxes[i], cell) > LargeCells) {
      _large.push_back(static_cast<uint32_t>(i));
      _filed[i] = 0;
      continue;
    }
    all.min = glm::min(all.min, boxes[i].min);
    all.max = glm::max(all.max, boxes[i].max);
    ++count;
  }
  if (count == 0) return;

  // Half a query's size keeps a query to about nine cells in the plane; coarser when the world is
  // too big for the cell budget. Non-finite bounds (a runaway object) fall into the edge cells.
  Vec3 span = glm::max(all.max - all.min, Vec3(1e-3f));
  if (!std::isfinite(span.x + span.y + span.z)) span = glm::min(span, Vec3(1e6f));
  for (;;) {
    for (int axis = 0; axis < 3; ++axis) {
      _cells[axis] = std::max(1, static_cast<int>(std::ceil(span[axis] / cell)));
    }
    if (static_cast<int64_t>(_cells[0]) * _cells[1] * _cells[2] <= MaxCells) break;
    cell *= 1.5f;
  }
  _origin = all.min;
  _inverseCell = 1.0f / cell;

  // Counting sort into the cells: count, sum, then place.
  size_t cellCount = static_cast<size_t>(_cells[0]) * _cells[1] * _cells[2];
  _cellStart.assign(cellCount + 1, 0u);
  _ranges.resize(boxes.size());
  auto forCells = [&](size_t i, auto&& use) {
    const Range& range = _ranges[i];
    for (int z = range.lo[2]; z <= range.hi[2]; ++z) {
      for (int y = range.lo[1]; y <= range.hi[1]; ++y) {
        for (int x = range.lo[0]; x <= range.hi[0]; ++x) use((z * _cells[1] + y) * _cells[0] + x);
      }
    }
  };
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (!_filed[i]) continue;
    CellRange(boxes[i], _ranges[i].lo, _ranges[i].hi);
    forCells(i, [&](int c) { ++_cellStart[c + 1]; });
  }
  for (size_t c = 0; c < cellCount; ++c) _cellStart[c + 1] += _cellStart[c];
  _items.resize(_cellStart[cellCount]);
  _fill.assign(_cellStart.begin(), _cellStart.end() - 1);
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (_filed[i]) forCells(i, [&](int c) { _items[_fill[c]++] = static_cast<uint32_t>(i); });
  }
}

}  // namespace tamsel
