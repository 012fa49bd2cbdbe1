/*
 * Works out a canvas's scale from the screen size and keeps a process-wide list of enabled
 * canvases, in the order they were enabled. The hooks maintain the list through weak-style lookups
 * by reference, and All drops empty references before it hands out plain pointers.
 */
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

float Canvas::ScaleFor(Vec2 screen, float density) const {
  // The lowest scale allowed before `scaleFactor`, which is applied after this floor and can still
  // take the result below it.
  float least = minCssScale * std::max(density, 0.0f);
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return std::max(1.0f, least) * scaleFactor;
  // Blending in log space makes half-way mean the geometric mean: a screen twice as wide and half
  // as tall keeps scale 1.
  float w = std::log2(screen.x / referenceResolution.x);
  float h = std::log2(screen.y / referenceResolution.y);
  // With reference 1000x500 and screen 2000x500, w is 1 and h is 0: match 0 gives 2, match 1 gives
  // 1, and 0.5 gives about 1.41.
  return std::max(std::exp2(w + (h - w) * Clamp01(matchWidthOrHeight)), least) * scaleFactor;
}

void Canvas::Fold(FieldHash& hash) const {
  hash.Add(referenceResolution), hash.Add(matchWidthOrHeight), hash.Add(scaleFactor);
  hash.Add(minCssScale);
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
  // A separate copy, so enabling or disabling canvases while walking it does not disturb the walk.
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& canvas : all) out.push_back(canvas.Get());
  return out;
}

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("scaleFactor", &Canvas::scaleFactor)
      .Field("minCssScale", &Canvas::minCssScale)
      .Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace tamsel
