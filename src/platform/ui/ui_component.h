#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace tamsel {

/// A running hash of the fields that decide a widget's layout and looks. The interface system
/// folds every widget of a canvas each frame and lays out or rebuilds quads only when it moved.
class FieldHash {
 public:
  void Add(uint64_t v) { _h ^= v + 0x9e3779b97f4a7c15ull + (_h << 6) + (_h >> 2); }
  void Add(float v) { Add(static_cast<uint64_t>(Bits(v))); }
  void Add(bool v) { Add(static_cast<uint64_t>(v ? 1 : 2)); }
  void Add(int v) { Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  // Two floats go in as one word: each step waits on the last, and a canvas folds thousands.
  void Add(float a, float b) { Add(static_cast<uint64_t>(Bits(a)) << 32 | Bits(b)); }
  void Add(const Vec2& v) { Add(v.x, v.y); }
  void Add(const Vec3& v) { Add(v.x, v.y), Add(v.z); }
  void Add(const Vec4& v) { Add(v.x, v.y), Add(v.z, v.w); }
  void Add(const Quat& q) { Add(q.x, q.y), Add(q.z, q.w); }
  void Add(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    Add(h);
  }
  uint64_t Value() const { return _h; }

 private:
  static uint32_t Bits(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
  }

  uint64_t _h = 1469598103934665603ull;
};

/// A component of the widget toolkit. Its fields are plain, so that data and game code set them
/// directly; `Fold` tells the interface system which of them matter.
class Graphic;
class LayoutGroup;

class UiComponent : public Component {
 public:
  UiComponent* AsWidget() override { return this; }
  /// The drawn side of this widget, found without a cast; null for a widget that draws nothing.
  virtual Graphic* AsGraphic() { return nullptr; }
  /// Adds every field that changes layout or looks to `hash`.
  virtual void Fold(FieldHash& hash) const {}
  /// Adds the fields that only move the widget inside its parent, and change no size: when nothing
  /// else changed, its rectangles are placed again without being measured.
  virtual void FoldPlacement(FieldHash& hash) const {}
  /// The layout group that this widget is, found without a cast: it positions its object's
  /// children, whose own positions then count as layout.
  virtual LayoutGroup* AsLayoutGroup() { return nullptr; }
  /// Whether the folded fields can move rectangles; when not, a change only remakes quads.
  virtual bool AffectsLayout() const { return true; }
  /// Runs before the fold each frame, for widgets whose looks follow their own state (a button's
  /// tint).
  virtual void Refresh() {}
};

}  // namespace tamsel
