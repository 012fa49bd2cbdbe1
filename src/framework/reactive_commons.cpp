/*
 * Builds a live boolean that is recomputed from all its inputs whenever one changes. The returned
 * share owns everything involved: the change subscriptions, the input shares and the list the
 * update reads.
 */
#include "framework/reactive_commons.h"

#include <memory>

#include "platform/core/error.h"

namespace tamsel {

ReactiveShare<bool> ReactiveCommons::And(std::vector<ReactiveShare<bool>> conds) {
  std::vector<ReactiveShare<bool>> present;
  for (ReactiveShare<bool>& cond : conds) {
    if (cond && cond.obj) present.push_back(std::move(cond));
  }
  if (present.empty()) throw NotSupportedError("ReactiveCommons.And needs at least one condition.");
  if (present.size() == 1) return std::move(present.front());

  auto result = std::make_shared<ReactiveValue<bool>>(false);
  ReactiveShare<bool> share(result);
  auto inputs = std::make_shared<std::vector<std::shared_ptr<const ReadOnlyReactive<bool>>>>();
  for (const ReactiveShare<bool>& cond : present) inputs->push_back(cond.obj);
  // Weak references, because the inputs' subscriptions hold the update and would otherwise keep
  // the result alive.
  std::weak_ptr<ReactiveValue<bool>> weakResult = result;
  std::weak_ptr<std::vector<std::shared_ptr<const ReadOnlyReactive<bool>>>> weakInputs = inputs;
  auto update = [weakResult, weakInputs] {
    auto target = weakResult.lock();
    auto values = weakInputs.lock();
    if (!target || !values) return;
    bool all = true;
    for (const auto& input : *values) all = all && input->Value();
    target->Set(all);
  };
  DisposableBag& extra = share.ExtraDisposables();
  for (const auto& input : *inputs)
    extra.Add(input->SubscribeChanges([update](bool) { update(); }));
  for (ReactiveShare<bool>& cond : present) extra.Add(std::move(cond).ToDisposable());
  // Keeps the list alive as long as the share; without it the weak lock fails and updates stop.
  extra.Add(Disposable([inputs] {}));
  // Replaces the initial false with the real state, as the inputs may already be true.
  update();
  return share;
}

}  // namespace tamsel
