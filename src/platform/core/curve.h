#pragma once

#include <vector>

namespace tamsel {

/// A curve through keys, with Hermite segments shaped by each key's tangents. Before the first key
/// and after the last, the end values hold.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  static Curve Linear(float t0, float v0, float t1, float v1);
  static Curve Constant(float value) { return Curve({{0, value, 0, 0}}); }

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }

 private:
  std::vector<Key> _keys;
};

}  // namespace tamsel
