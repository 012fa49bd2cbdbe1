#include "platform/ui/ui_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tamsel {
namespace {

bool SameKey(const UiBatch& batch, uint32_t texture, const Vec4& clip, bool sdf, float softness) {
  return batch.texture == texture && batch.clip == clip && batch.distanceField == sdf &&
         batch.distanceSoftness == softness;
}

template <class Run>
bool SameLook(const Run& a, const Run& b) {
  return a.texture == b.texture && a.clip == b.clip && a.distanceField == b.distanceField &&
         a.softness == b.softness;
}

bool Overlap(const Vec4& a, const Vec4& b) {
  return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

}  // namespace

void UiMesh::Begin(uint32_t texture, const Vec4& clip, bool distanceField, float softness) {
  float inf = std::numeric_limits<float>::infinity();
  _runs.push_back(
      Run{texture, clip, distanceField, softness, _vertices.size(), 0, Vec4(inf, inf, -inf, -inf)});
}

void UiMesh::Quad(const Mat4& toWorld, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                  const Vec4& color) {
  if (_runs.empty()) Begin(0, Vec4(0));
  Run& run = _runs.back();
  // Interface transforms are affine: only the plane's two axes and the offset matter.
  Vec2 right(toWorld[0]), up(toWorld[1]), offset(toWorld[3]);
  Vec2 lo(run.bounds.x, run.bounds.y), hi(run.bounds.z, run.bounds.w);
  for (int i = 0; i < 4; ++i) {
    Vec2 p = offset + right * corners[i].x + up * corners[i].y;
    _vertices.push_back(UiVertex{p, uvs[i], color});
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  run.bounds = Vec4(lo, hi);
  run.vertexCount += 4;
}

void UiMesh::Quad(const Mat4& toWorld, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                  const Vec4& color) {
  const Vec2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
  const Vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
  Quad(toWorld, corners, uvs, color);
}

void UiMesh::AssignDepths(std::vector<Run>& runs) {
  // Earlier runs are found through a coarse grid over everything drawn, so that a canvas of many
  // small widgets (a bar over each of hundreds of monsters) compares each run with its neighbours
  // only. Two runs that overlap share a cell.
  Vec4 all(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
           -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity());
  for (const Run& run : runs) {
    all = Vec4(std::min(all.x, run.bounds.x), std::min(all.y, run.bounds.y),
               std::max(all.z, run.bounds.z), std::max(all.w, run.bounds.w));
  }
  // Finer for more runs, so that a cell holds a handful of them wherever they are spread out.
  const int side =
      std::clamp(static_cast<int>(std::sqrt(static_cast<float>(runs.size()))) * 2, 4, 128);
  Vec2 cell = glm::max(Vec2(all.z - all.x, all.w - all.y) / float(side), Vec2(1e-3f));
  auto column = [&](float x) {
    float c = (x - all.x) / cell.x;
    return std::isfinite(c) ? std::clamp(static_cast<int>(c), 0, side - 1) : 0;
  };
  auto row = [&](float y) {
    float c = (y - all.y) / cell.y;
    return std::isfinite(c) ? std::clamp(static_cast<int>(c), 0, side - 1) : 0;
  };
  _cells.resize(side * side);
  for (auto& list : _cells) list.clear();
  for (size_t i = 0; i < runs.size(); ++i) {
    Run& run = runs[i];
    // A point that is not a number falls into the first cell, where it overlaps nothing anyway.
    int x0 = column(run.bounds.x), x1 = column(run.bounds.z);
    int y0 = row(run.bounds.y), y1 = row(run.bounds.w);
    int depth = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        std::vector<uint32_t>& list = _cells[y * side + x];
        for (uint32_t j : list) {
          if (!Overlap(run.bounds, runs[j].bounds)) continue;
          depth = std::max(depth, runs[j].depth + (runs[j].key == run.key ? 0 : 1));
        }
        list.push_back(static_cast<uint32_t>(i));
      }
    }
    run.depth = depth;
  }
}

void UiMesh::Build(UiDrawData& out) {
  // A run that overlaps the one before it, of the same key and unclipped, joins it: the two are in
  // painting order already, and a crowd of like widgets (the bars over a throng of monsters) is
  // then sorted as a few runs. Apart, they stay apart, so that their bounds stay tight.
  size_t merged = 0;
  for (size_t i = 0; i < _runs.size(); ++i) {
    Run& run = _runs[i];
    if (merged > 0) {
      Run& last = _runs[merged - 1];
      if (run.clip.z <= 0 && SameLook(run, last) &&
          last.firstVertex + last.vertexCount == run.firstVertex &&
          Overlap(last.bounds, run.bounds)) {
        last.vertexCount += run.vertexCount;
        last.bounds =
            Vec4(glm::min(Vec2(last.bounds), Vec2(run.bounds)),
                 glm::max(Vec2(last.bounds.z, last.bounds.w), Vec2(run.bounds.z, run.bounds.w)));
        continue;
      }
    }
    _runs[merged++] = run;
  }
  _runs.resize(merged);
  std::vector<Run> runs;
  runs.reserve(_runs.size());
  for (const Run& run : _runs) {
    // What its clip hides entirely is not drawn: the rows of a long list below its viewport.
    bool hidden =
        run.clip.z > 0 && !Overlap(run.bounds, Vec4(run.clip.x, run.clip.y, run.clip.x + run.clip.z,
                                                    run.clip.y + run.clip.w));
    if (run.vertexCount > 0 && !hidden) runs.push_back(run);
  }
  // Each run's depth is one above the deepest earlier run it overlaps with another batch key, or
  // level with one of its own key; sorting by depth, then key, keeps every overlap in order.
  std::vector<UiBatch> keys;
  for (Run& run : runs) {
    size_t k = 0;
    while (k < keys.size() &&
           !SameKey(keys[k], run.texture, run.clip, run.distanceField, run.softness))
      ++k;
    if (k == keys.size())
      keys.push_back(UiBatch{run.texture, run.clip, 0, 0, run.distanceField, run.softness});
    run.key = static_cast<int>(k);
  }
  AssignDepths(runs);
  std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.key < b.key;
  });

  for (const Run& run : runs) {
    if (out.batches.empty() ||
        !SameKey(out.batches.back(), run.texture, run.clip, run.distanceField, run.softness)) {
      out.batches.push_back(UiBatch{run.texture, run.clip,
                                    static_cast<uint32_t>(out.indices.size()), 0, run.distanceField,
                                    run.softness});
    }
    UiBatch& batch = out.batches.back();
    for (size_t v = run.firstVertex; v < run.firstVertex + run.vertexCount; v += 4) {
      auto base = static_cast<uint32_t>(out.vertices.size());
      for (size_t i = 0; i < 4; ++i) out.vertices.push_back(_vertices[v + i]);
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
      batch.indexCount += 6;
    }
  }
  Clear();
}

void UiMesh::Clear() {
  _vertices.clear();
  _runs.clear();
}

}  // namespace tamsel
