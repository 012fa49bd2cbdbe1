#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/reactive/reactive_value.h"

namespace tamsel {

/// A value computed from other reactive values: it recomputes whenever one of its inputs pushes and
/// pushes itself only when the result differs. It holds its inputs alive and watches them until it
/// dies, so whoever owns it owns the whole chain; dropping it ends the watching.
template <class T>
class DerivedValue final : public ReadOnlyReactive<T> {
 public:
  using Compute = std::function<T()>;
  using Inputs = std::vector<std::shared_ptr<const ReactiveSource>>;

  /// Computes the first value at once and watches the inputs; empty ones are skipped.
  DerivedValue(Compute compute, Inputs inputs)
      : ReadOnlyReactive<T>(compute()), _compute(std::move(compute)), _inputs(std::move(inputs)) {
    for (const auto& input : _inputs) {
      // The callback outlives `this` only as a dead entry: the handles are disposed with `this`.
      if (input) _watches += input->WatchChanges([this] { Refresh(); });
    }
  }

  ~DerivedValue() override { _watches.Dispose(); }

  /// Recomputes now, for an input that the derived value cannot watch itself.
  void Refresh() {
    T next = _compute();
    if (this->StoreIfDifferent(next)) this->Push();
  }

 private:
  Compute _compute;
  Inputs _inputs;
  DisposableBag _watches;
};

/// A reactive value of `compute()`, recomputed whenever one of `inputs` pushes. `compute` reads the
/// inputs itself (it usually captures them); empty inputs are skipped.
template <class F>
auto Derive(F compute,
            typename DerivedValue<std::decay_t<std::invoke_result_t<F&>>>::Inputs inputs) {
  using T = std::decay_t<std::invoke_result_t<F&>>;
  return std::shared_ptr<ReadOnlyReactive<T>>(
      std::make_shared<DerivedValue<T>>(std::move(compute), std::move(inputs)));
}

/// `map` of the input's value, kept current.
template <class Source, class Map,
          class = std::enable_if_t<std::is_base_of_v<ReactiveSource, Source>>>
auto Select(const std::shared_ptr<Source>& input, Map map) {
  return Derive([input, map]() { return map(input->Value()); }, {input});
}

/// `combine` of the inputs' latest values, recomputed when any of them pushes.
template <class Combine, class... Sources>
auto CombineLatest(Combine combine, const std::shared_ptr<Sources>&... inputs) {
  return Derive([combine, inputs...]() { return combine(inputs->Value()...); }, {inputs...});
}

}  // namespace tamsel
