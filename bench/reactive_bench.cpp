#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/reactive/reactive_value.h"

// Every allocation of this program is counted, so that a benchmark can report how many it made.
namespace {
uint64_t g_allocations = 0;
}

// GCC takes the free in these replacements for a mismatch with new; they are the matching pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tamsel {
namespace {

// One changed float pushed to eight subscribers, each of which keeps the value it was given, as a
// watcher of a stat or a resource does.
void PushToEight(benchmark::State& state) {
  auto value = std::make_shared<ReactiveValue<float>>(0.0f);
  float seen[8] = {};
  DisposableBag bag;
  for (float& slot : seen) bag += value->SubscribeChanges([&slot](const float& v) { slot = v; });
  float next = 0;
  uint64_t before = g_allocations;
  for (auto _ : state) {
    next += 1.0f;
    value->Set(next);
    benchmark::DoNotOptimize(seen);
  }
  state.counters["allocs/push"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                     benchmark::Counter::kAvgIterations);
}
BENCHMARK(PushToEight);

// The same, but every subscriber adds into one sum, so the subscribers' own work forms a chain.
void PushToEightIntoOneSum(benchmark::State& state) {
  auto value = std::make_shared<ReactiveValue<float>>(0.0f);
  float sum = 0;
  DisposableBag bag;
  for (int i = 0; i < 8; ++i) bag += value->SubscribeChanges([&sum](const float& v) { sum += v; });
  float next = 0;
  uint64_t before = g_allocations;
  for (auto _ : state) {
    next += 1.0f;
    value->Set(next);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["allocs/push"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                     benchmark::Counter::kAvgIterations);
}
BENCHMARK(PushToEightIntoOneSum);

}  // namespace
}  // namespace tamsel
