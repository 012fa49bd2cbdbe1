#pragma once

#include <cstdint>

namespace tamsel {

/// The engine's one random generator. The game seeds it from the system; a test seeds it to get
/// the same run every time.
class Random {
 public:
  static void Seed(uint64_t seed);
  static void SeedFromSystem();
  /// Uniform in [0, 1], both ends included.
  static float Value();
  /// Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  /// Uniform over the integers min, ..., max - 1; `min` when the range is empty.
  static int Range(int min, int max);
  static uint64_t Next();
};

}  // namespace tamsel
