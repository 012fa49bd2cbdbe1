/*
 * Draws all random numbers from one process-wide generator, so a seed fixes the results only as
 * long as the order of draws stays the same. Value and the integer Range reduce a raw 64-bit draw,
 * and the float Range scales Value.
 */
#include "platform/core/random.h"

#include <chrono>
#include <random>

namespace tamsel {
namespace {

// xoshiro256**: fast, and small enough to keep in one place.
struct Generator {
  // The state must not be all zeros, since Next would then return zero forever. Without a seed,
  // each run starts from these same words.
  uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};

  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t Next() {
    // The result comes from the state before this step changes it, and the order of the updates
    // below matters.
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
  void Seed(uint64_t seed) {
    // splitmix64 spreads one number over the whole state
    for (uint64_t& word : s) {
      seed += 0x9E3779B97F4A7C15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
  }
};

Generator& Gen() {
  static Generator generator;
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) { Gen().Seed(seed); }

void Random::SeedFromSystem() {
  std::random_device device;
  uint64_t seed =
      (static_cast<uint64_t>(device()) << 32) ^ device() ^
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Gen().Seed(seed);
}

uint64_t Random::Next() { return Gen().Next(); }

float Random::Value() {
  // 24 bits over [0, 2^24] so that both ends can come up
  return static_cast<float>(Gen().Next() % ((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  // An empty range returns without a draw, so it does not advance the sequence.
  if (max <= min) return min;
  // Widening first keeps the difference from overflowing int for far-apart bounds. Range(3, 6) has
  // a span of 3 and gives 3, 4 or 5.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Gen().Next() % span));
}

}  // namespace tamsel
