/*
 * Keeps keys sorted by time and evaluates between neighbours with cubic Hermite weights.
 */
#include "platform/core/curve.h"

#include <algorithm>

namespace tamsel {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  // A stable sort keeps keys of equal time in the given order, so such a pair can form a step.
  std::stable_sort(_keys.begin(), _keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
  return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The end checks above leave a time between the outer keys, so `next` has a key before it.
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Key& key) { return t < key.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  float t = (time - a.time) / span;
  float t2 = t * t, t3 = t2 * t;
  float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  // Tangents are slopes per unit of time, while `t` runs from 0 to 1, hence the factor `span`.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace tamsel
