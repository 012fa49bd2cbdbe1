#include "platform/ui/canvas.h"
#include "platform/data/type.h"

#include <algorithm>
#include <cmath>

namespace tamsel {
namespace {

std::vector<Ref<Canvas>>& EnabledCanvases() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

}  // namespace

float Canvas::ScaleFor(Vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return scaleFactor;
  // Blending in log space makes half-way mean the geometric mean: a screen twice as wide and half
  // as tall keeps scale 1.
  float w = std::log2(screen.x / referenceResolution.x);
  float h = std::log2(screen.y / referenceResolution.y);
  return std::exp2(w + (h - w) * Clamp01(matchWidthOrHeight)) * scaleFactor;
}

void Canvas::Fold(FieldHash& hash) const {
  hash.Add(referenceResolution), hash.Add(matchWidthOrHeight), hash.Add(scaleFactor);
  hash.Add(sortingOrder);
}

void Canvas::Enabled() { EnabledCanvases().push_back(this); }

void Canvas::Disabled() {
  auto& all = EnabledCanvases();
  all.erase(std::remove(all.begin(), all.end(), Ref<Canvas>(this)), all.end());
}

std::vector<Canvas*> Canvas::All() {
  auto& all = EnabledCanvases();
  all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());  // from an earlier scene
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& canvas : all) out.push_back(canvas.Get());
  return out;
}

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("scaleFactor", &Canvas::scaleFactor)
      .Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace tamsel
