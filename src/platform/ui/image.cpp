/*
 * Turns an image's rectangle and sprite into quads in the widget's local space, which the mesh
 * receives along with the world matrix. `Emit` picks one of three paths: a single stretched quad,
 * up to nine for a sliced sprite, or a part of the rectangle for a fill. `Fold` hashes the fields
 * these paths read.
 */
#include "platform/ui/image.h"
#include "platform/data/type.h"
#include "platform/ui/asset_values.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel {
namespace {

// Maps a point of the rectangle to the same relative place in the sprite: in a 100 by 50
// rectangle, (50, 50) from its corner is halfway across and at the top. An empty rectangle gives
// the sprite's lower corner instead of dividing by zero.
Vec2 UvAt(const Sprite& sprite, const UiRect& r, Vec2 p) {
  Vec2 t = r.size.x > 0 && r.size.y > 0 ? (p - r.min) / r.size : Vec2(0);
  return Vec2(sprite.uv.x, sprite.uv.y) +
         t * Vec2(sprite.uv.z - sprite.uv.x, sprite.uv.w - sprite.uv.y);
}

// Where a ray from the rectangle's centre at `angle` (radians, counter-clockwise from +x) leaves
// it.
Vec2 EdgePoint(const UiRect& r, float angle) {
  Vec2 c = r.min + r.size * 0.5f, d(std::cos(angle), std::sin(angle));
  // The ray's distances to the vertical and the horizontal sides; the nearer one is where it
  // leaves. At 45 degrees in a 100 by 50 rectangle these are about 70.7 and 35.4, so it leaves
  // through the top. A ray nearly parallel to a pair of sides never meets them, hence the huge
  // value.
  float tx = std::fabs(d.x) > 1e-6f ? r.size.x * 0.5f / std::fabs(d.x) : 1e30f;
  float ty = std::fabs(d.y) > 1e-6f ? r.size.y * 0.5f / std::fabs(d.y) : 1e30f;
  return c + d * std::min(tx, ty);
}

}  // namespace

void Image::Emit(UiMesh& mesh, const RectTransform& rect, const Vec4& clip) const {
  // An invisible image still takes the pointer (a scroll view's backing) but costs no draw.
  if (DrawColor().w <= 0) return;
  mesh.Begin(sprite.texture, clip);
  const Mat4& world = rect.GetTransform().LocalToWorld();
  const UiRect& r = rect.Rect();
  Vec4 c = DrawColor();
  switch (type) {
    case Type::Simple:
      mesh.Quad(world, r.min, r.Max(), Vec2(sprite.uv.x, sprite.uv.y),
                Vec2(sprite.uv.z, sprite.uv.w), c);
      break;
    case Type::Sliced:
      EmitSliced(mesh, world, r, c);
      break;
    case Type::Filled:
      EmitFilled(mesh, world, r, c);
      break;
  }
}

void Image::EmitSliced(UiMesh& mesh, const Mat4& world, const UiRect& r, const Vec4& color) const {
  Vec4 b = sprite.border * borderScale;  // left, bottom, right, top
  // A rectangle narrower than its borders shrinks them evenly rather than folding over.
  float sx = b.x + b.z > r.size.x && b.x + b.z > 0 ? r.size.x / (b.x + b.z) : 1;
  float sy = b.y + b.w > r.size.y && b.y + b.w > 0 ? r.size.y / (b.y + b.w) : 1;
  // Borders of 20 and 20 in a width of 30 shrink by 0.75 to 15 each, which leaves the middle
  // column no width.
  float xs[4] = {r.min.x, r.min.x + b.x * sx, r.Max().x - b.z * sx, r.Max().x};
  float ys[4] = {r.min.y, r.min.y + b.y * sy, r.Max().y - b.w * sy, r.Max().y};
  // Texture coordinates per sprite pixel; the lower bound of 1 guards against a sprite of no size.
  Vec2 texel =
      Vec2(sprite.uv.z - sprite.uv.x, sprite.uv.w - sprite.uv.y) / glm::max(sprite.size, Vec2(1));
  // These use the unscaled border, so a scaled or shrunken border still shows all of its part of
  // the sprite.
  float us[4] = {sprite.uv.x, sprite.uv.x + sprite.border.x * texel.x,
                 sprite.uv.z - sprite.border.z * texel.x, sprite.uv.z};
  float vs[4] = {sprite.uv.y, sprite.uv.y + sprite.border.y * texel.y,
                 sprite.uv.w - sprite.border.w * texel.y, sprite.uv.w};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Skips cells of no area: a side without a border, or a middle squeezed out.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      mesh.Quad(world, Vec2(xs[x], ys[y]), Vec2(xs[x + 1], ys[y + 1]), Vec2(us[x], vs[y]),
                Vec2(us[x + 1], vs[y + 1]), color);
    }
  }
}

void Image::EmitFilled(UiMesh& mesh, const Mat4& world, const UiRect& r, const Vec4& color) const {
  float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  if (fillMethod != FillMethod::Radial) {
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vec2 min = r.min, max = r.Max();
    // The quad and its texture coordinates are cut together, so the sprite is uncovered, not
    // squashed. A quarter of a 200 wide bar from the right covers 150 to 200.
    if (fillOrigin == 0) {
      max[axis] = min[axis] + r.size[axis] * amount;
    } else {
      min[axis] = max[axis] - r.size[axis] * amount;
    }
    mesh.Quad(world, min, max, UvAt(sprite, r, min), UvAt(sprite, r, max), color);
    return;
  }
  // A fan from the centre, split at the corners so that each triangle's outer side is straight.
  float top = Pi * 0.5f, sweep = amount * 2 * Pi * (fillClockwise ? -1.0f : 1.0f);
  // Sorted so that both directions share the code below: a clockwise quarter runs from 0 to a
  // quarter turn.
  float from = std::min(top, top + sweep), to = std::max(top, top + sweep);
  std::vector<float> cuts{from};
  float cornerAngles[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 corner(i == 0 || i == 3 ? r.Max().x : r.min.x, i < 2 ? r.Max().y : r.min.y);
    Vec2 d = corner - (r.min + r.size * 0.5f);
    cornerAngles[i] = std::atan2(d.y, d.x);
  }
  // `atan2` answers within half a turn of zero, but the sweep can reach from -1.5 Pi to 2.5 Pi, so
  // each corner is tried at whole turns on either side. Only those strictly inside the sweep cut
  // it.
  for (int turn = -2; turn <= 2; ++turn) {
    for (float a : cornerAngles) {
      float at = a + turn * 2 * Pi;
      if (at > from && at < to) cuts.push_back(at);
    }
  }
  cuts.push_back(to);
  std::sort(cuts.begin(), cuts.end());
  Vec2 c = r.min + r.size * 0.5f;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    Vec2 p = EdgePoint(r, cuts[i]), q = EdgePoint(r, cuts[i + 1]);
    // The last corner is given twice, which folds the quad into a triangle.
    const Vec2 corners[4] = {c, p, q, q};
    const Vec2 uvs[4] = {UvAt(sprite, r, c), UvAt(sprite, r, p), UvAt(sprite, r, q),
                         UvAt(sprite, r, q)};
    mesh.Quad(world, corners, uvs, color);
  }
}

// A field that changes what is drawn must be added here too, or changing it leaves the hash as it
// was.
void Image::Fold(FieldHash& hash) const {
  Graphic::Fold(hash);
  hash.Add(static_cast<uint64_t>(sprite.texture)), hash.Add(sprite.uv), hash.Add(sprite.size);
  hash.Add(sprite.border), hash.Add(static_cast<int>(type)), hash.Add(static_cast<int>(fillMethod));
  hash.Add(fillOrigin), hash.Add(fillAmount), hash.Add(fillClockwise), hash.Add(borderScale);
}

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

// `Type` alone would name the image's own enum here, so the template is qualified.
void Image::Describe(tamsel::Type<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("borderScale", &Image::borderScale);
}

}  // namespace tamsel
