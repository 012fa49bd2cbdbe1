/*
 * Keeps the quads of all canvases current while redoing as little as possible. Each refresh hashes
 * a canvas into three values and compares them with those kept from the last one: a changed layout
 * hash measures and places the whole tree, a changed placement hash only places it again, and a
 * change in any of the three remakes that canvas's quads. The canvases' quads are then joined into
 * one draw list in sorting order. Hit testing refreshes first, so it works on the same rectangles
 * and clips that are drawn.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/host/host.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/font.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/mask.h"

namespace tamsel {
namespace {

struct Hashes {
  FieldHash layout, placement, look;
};

// `arranged`: a layout group places this object, so that where it sits is layout's to say.
void FoldTree(const Object& object, bool arranged, Hashes& hashes) {
  // The slot index here and the end mark below put the tree's shape into the hash, so moving an
  // object under another parent counts as a layout change even when no field differs. Inactive
  // children are left out, so switching one on or off counts too.
  hashes.layout.Add(static_cast<uint64_t>(object.SlotIndex()));
  bool arranges = false;
  // Every state first, then every field: a button sets its image's tint, and the image may come
  // first on the object.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& component : object.Components()) {
      UiComponent* ui = component->AsWidget();
      if (!ui || !ui->IsEnabled() || ui->Destroying()) continue;
      if (pass == 0) {
        ui->Refresh();
      } else {
        ui->Fold(ui->AffectsLayout() ? hashes.layout : hashes.look);
        ui->FoldPlacement(arranged ? hashes.layout : hashes.placement);
        // Complete only once all components are seen, and passed to the direct children alone:
        // each object decides anew for its own.
        arranges |= ui->AsLayoutGroup() != nullptr;
      }
    }
  }
  for (const Object* child : object.Children()) {
    if (child->ActiveInHierarchy()) FoldTree(*child, arranges, hashes);
  }
  hashes.layout.Add(static_cast<uint64_t>(0xC105E));  // end of children
}

// Clips are x, y, width and height, and a width of 0 or less means unclipped. Masks spanning 0 to
// 100 and 200 to 300 share nothing, so the width comes out as 0 and is raised to 0.001; left at 0
// it would show everything.
Vec4 Intersect(const Vec4& clip, const UiRect& bounds) {
  Vec4 r(bounds.min, bounds.size);
  if (clip.z <= 0) return r;
  Vec2 lo = glm::max(Vec2(clip), bounds.min),
       hi = glm::min(Vec2(clip) + Vec2(clip.z, clip.w), bounds.Max());
  Vec2 size = glm::max(hi - lo, Vec2(0));
  return Vec4(lo, std::max(size.x, 0.001f), size.y);  // an empty clip must still clip
}

// Visits in painting order: an object's own graphics, then its children, later ones on top.
// `graphics` and `clips` grow together, so equal indices belong together. An object without a
// rectangle ends the walk for its whole subtree.
void Walk(Object& object, Vec4 clip, UiMesh& mesh, std::vector<Ref<Graphic>>& graphics,
          std::vector<Vec4>& clips) {
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return;
  for (const auto& component : object.Components()) {
    UiComponent* widget = component->AsWidget();
    Graphic* graphic = widget ? widget->AsGraphic() : nullptr;
    if (!graphic || !graphic->IsEnabled() || graphic->Destroying()) continue;
    graphic->Emit(mesh, *rect, clip);
    graphics.push_back(graphic);
    clips.push_back(clip);
  }
  auto* mask = object.GetComponent<Mask>();
  // Narrowed after the object's own graphics are emitted, so a mask clips its children but not
  // itself. `clip` is a copy, so siblings keep the parent's.
  if (mask && mask->IsEnabled()) clip = Intersect(clip, rect->WorldBounds());
  for (Object* child : object.Children()) {
    if (child->ActiveInHierarchy()) Walk(*child, clip, mesh, graphics, clips);
  }
}

bool InClip(const Vec4& clip, Vec2 p) {
  return clip.z <= 0 ||
         (p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.z && p.y <= clip.y + clip.w);
}

}  // namespace

// Null when there is no engine or it has no such system, so callers must check.
UiSystem* UiSystem::Find() {
  return Engine::Exists() ? Engine::Get().FindSystem<UiSystem>() : nullptr;
}

// Not a pure read: folding the tree also runs each enabled widget's `Refresh`. The screen size
// counts as layout because the root rectangle is derived from it, while a new font atlas
// generation only remakes quads.
UiSystem::Fingerprint UiSystem::Hash(const Canvas& canvas, Vec2 screen) const {
  Hashes hashes;
  hashes.layout.Add(screen);
  hashes.look.Add(Font::AtlasGeneration());
  FoldTree(canvas.GetObject(), false, hashes);
  return Fingerprint{hashes.layout.Value(), hashes.placement.Value(), hashes.look.Value()};
}

void UiSystem::Refresh() {
  Vec2 screen = Host::Exists() ? Host::Get().ScreenSize() : Vec2(1280, 720);
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : Canvas::All()) canvases.push_back(canvas);
  // Stable, so canvases of equal order keep the order in which they were listed.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  std::vector<CanvasState> states;
  states.reserve(canvases.size());
  for (Canvas* canvas : canvases) {
    CanvasState state;
    // Takes over what was kept for this canvas. One seen for the first time keeps a fresh state,
    // whose empty `drawn` forces a rebuild below.
    for (CanvasState& old : _states) {
      if (old.canvas == canvas) state = std::move(old);
    }
    state.canvas = canvas;
    Fingerprint now = Hash(*canvas, screen);
    bool relaid = now.layout != state.seen.layout;
    bool moved = now.placement != state.seen.placement;
    if (relaid) {
      LayOut(*canvas, screen);
      now = Hash(*canvas, screen);  // layout writes fields that the hash covers
    } else if (moved) {
      // Only positions changed (bars following monsters, a list scrolled): sizes stand. Placing
      // may write the transforms' positions, which the hash covers.
      if (PlaceAgain(*canvas)) now = Hash(*canvas, screen);
    }
    if (relaid || moved || now.look != state.seen.look || state.drawn.empty()) {
      Rebuild(state);
      _assemble = true;
    }
    // This must be the hash taken after layout or placing. With the earlier one, their own writes
    // would look like a change at the next refresh and repeat the work.
    state.seen = now;
    states.push_back(std::move(state));
  }
  // A canvas that went away causes no rebuild, so only the count shows that its quads must leave
  // the draw list.
  if (states.size() != _states.size()) _assemble = true;
  _states = std::move(states);
  if (_assemble) {
    _assemble = false;
    _drawData.Clear();
    for (const CanvasState& state : _states) {
      auto base = static_cast<uint32_t>(_drawData.vertices.size());
      auto firstIndex = static_cast<uint32_t>(_drawData.indices.size());
      _drawData.vertices.insert(_drawData.vertices.end(), state.data.vertices.begin(),
                                state.data.vertices.end());
      // Each canvas numbers its vertices from 0. With 400 already in the list, index 2 becomes
      // 402.
      for (uint32_t index : state.data.indices) _drawData.indices.push_back(base + index);
      for (UiBatch batch : state.data.batches) {
        batch.firstIndex += firstIndex;
        UiBatch* last = _drawData.batches.empty() ? nullptr : &_drawData.batches.back();
        // Joining is possible only with the last batch: its indices end where these begin, and
        // nothing is painted between the two.
        if (last && last->texture == batch.texture && last->clip == batch.clip &&
            last->distanceField == batch.distanceField &&
            last->distanceSoftness == batch.distanceSoftness) {
          last->indexCount += batch.indexCount;
        } else {
          _drawData.batches.push_back(batch);
        }
      }
    }
  }
}

void UiSystem::Draw() { Font::UploadAll(); }

// Overwrites the root's transform and rectangle, so values set there by others do not last. A 1920
// by 1080 screen at scale 1.5 gives a root of 1280 by 720 canvas units with its origin at the
// lower left.
void UiSystem::LayOut(Canvas& canvas, Vec2 screen) {
  Object& object = canvas.GetObject();
  float scale = canvas.ScaleFor(screen, Host::Get().Density());
  canvas._scale = scale;
  object.transform.SetLocalRotation(Quat(1, 0, 0, 0));
  object.transform.SetLocalScale(Vec3(scale, scale, 1));
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect) rect = &object.AddComponent<RectTransform>();
  Vec2 size = screen / scale;
  rect->anchorMin = rect->anchorMax = rect->pivot = Vec2(0);
  rect->anchoredPosition = Vec2(0);
  rect->sizeDelta = size;
  object.transform.SetLocalPosition(Vec3(0));
  rect->Place(UiRect{Vec2(0), size});
  ++_stats.layouts;
  _stats.rectsPlaced += 1 + LayOutTree(*rect);
}

// The result tells `Refresh` whether positions were written and the hash must be taken again.
bool UiSystem::PlaceAgain(Canvas& canvas) {
  auto* rect = canvas.GetComponent<RectTransform>();
  if (!rect) return false;
  ++_stats.placements;
  bool moved = false;
  _stats.rectsPlaced += PlaceTree(*rect, moved);
  return moved;
}

// `_mesh` is shared by all canvases; `Build` empties it, so the next one starts clean.
void UiSystem::Rebuild(CanvasState& state) {
  ++_stats.rebuilds;
  std::vector<Ref<Graphic>> graphics;
  std::vector<Vec4> clips;
  tamsel::Walk(state.canvas->GetObject(), Vec4(0), _mesh, graphics, clips);
  state.drawn.clear();
  for (size_t i = 0; i < graphics.size(); ++i) state.drawn.push_back(Drawn{graphics[i], clips[i]});
  state.data.Clear();
  _mesh.Build(state.data);
}

// Goes through canvases and graphics in reverse painting order, so the topmost hit comes first.
// Every hit is appended, and what `out` already holds stays.
void UiSystem::Raycast(Vec2 point, std::vector<WidgetHit>& out) {
  Refresh();
  for (auto state = _states.rbegin(); state != _states.rend(); ++state) {
    for (auto drawn = state->drawn.rbegin(); drawn != state->drawn.rend(); ++drawn) {
      Graphic* graphic = drawn->graphic.Get();
      if (!graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
      if (!InClip(drawn->clip, point)) continue;
      auto* rect = graphic->GetComponent<RectTransform>();
      if (!rect || !rect->ContainsWorld(point)) continue;
      Object& object = graphic->GetObject();
      out.push_back(WidgetHit{graphic, object, object.Layer()});
    }
  }
}

}  // namespace tamsel
