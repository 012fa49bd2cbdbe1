/*
 * Boolean and selection nodes, each in a plain form computed on request and a reactive form that
 * can also be watched. Every node hands its children the context it was evaluated with, so its
 * ctxOverride reaches the subtree below it until a child sets its own. A reactive node takes only
 * DVR children, since it has to watch them.
 */
#pragma once

#include <vector>

#include "framework/values/constant_values.h"
#include "framework/values/dynamic_value.h"

namespace tamsel {

/// All of its conditions, stopping at the first false one; an empty entry counts as false and an
/// empty list is true.
class DVAnd final : public DynamicValue<bool> {
 public:
  // Unlike an empty list, a missing one is not read as true but goes to Required in _Get.
  DVList<bool> conditions;
  static void Describe(Type<DVAnd>& type);

 protected:
  bool _Get(const ContextPtr& context) override;
};

// Conjunction whose entries must be present: _Get passes each one it reaches through Required, and
// live::Folded throws ArgumentMissingError on a null one.
class DVAndReactive final : public DynamicValueReactive<bool> {
 public:
  DVRList<bool> conditions_Propunsafe;
  static void Describe(Type<DVAndReactive>& type);

 protected:
  bool _Get(const ContextPtr& context) override;
  ReactiveShare<bool> _GetReactive(const ContextPtr& context) override;
};

/// The negation of its input; no input reads as false, so it gives true.
class DVNot final : public DynamicValue<bool> {
 public:
  DV<bool> value;
  static void Describe(Type<DVNot>& type);

 protected:
  bool _Get(const ContextPtr& context) override { return !value || !value->Get(context); }
};

class DVNotReactive final : public DynamicValueReactive<bool> {
 public:
  DVR<bool> value_Propunsafe;
  static void Describe(Type<DVNotReactive>& type);

 protected:
  bool _Get(const ContextPtr& context) override {
    return !value_Propunsafe || !value_Propunsafe->Get(context);
  }
  ReactiveShare<bool> _GetReactive(const ContextPtr& context) override;
};

/// `then` while the condition holds (or there is none), else `else`; only the chosen one runs.
template <class T>
class DVBranch final : public DynamicValue<T> {
 public:
  DV<bool> if_;
  DV<T> then;
  DV<T> else_;
  static void Describe(Type<DVBranch>& type) {
    // T needs an ArgName specialisation; DVBranch<MaybeText>, for example, is named
    // `DVBranch(string)`.
    NameGeneric<DVBranch, T>(type, "DVBranch").template Base<DynamicValue<T>>();
    type.Field("if", &DVBranch::if_).Field("then", &DVBranch::then).Field("else", &DVBranch::else_);
  }

 protected:
  T _Get(const ContextPtr& context) override {
    // A branch is checked only when chosen, so a missing `else` matters only once the condition
    // gives false.
    if (!if_ || if_->Get(context)) return Required(then, "DVBranch's then")->Get(context);
    return Required(else_, "DVBranch's else")->Get(context);
  }
};

/// A live selection: each branch is watched from its first selection on, and only the selected
/// one's changes reach the result.
template <class T>
class DVBranchReactive final : public DynamicValueReactive<T> {
 public:
  DVR<bool> if_Propunsafe;
  DVR<T> then_Propunsafe;
  DVR<T> else_Propunsafe;
  static void Describe(Type<DVBranchReactive>& type) {
    NameGeneric<DVBranchReactive, T>(type, "DVBranchReactive")
        .template Base<DynamicValueReactive<T>>();
    type.Field("if_Propunsafe", &DVBranchReactive::if_Propunsafe)
        .Field("then_Propunsafe", &DVBranchReactive::then_Propunsafe)
        .Field("else_Propunsafe", &DVBranchReactive::else_Propunsafe);
  }

 protected:
  T _Get(const ContextPtr& context) override {
    if (!if_Propunsafe || if_Propunsafe->Get(context)) {
      return Required(then_Propunsafe, "DVBranchReactive's then")->Get(context);
    }
    return Required(else_Propunsafe, "DVBranchReactive's else")->Get(context);
  }
  ReactiveShare<T> _GetReactive(const ContextPtr& context) override;
};

// Builds one result that follows the selected branch. Example: with the condition true and `then`
// at 5, the result is 5; on false, `else` gets watched and its 7 is written. If `then` moves to 6
// meanwhile, its callback sees that it is not selected and drops the value; when the condition
// turns true again, 6 is read from taken[0].
template <class T>
ReactiveShare<T> DVBranchReactive<T>::_GetReactive(const ContextPtr& context) {
  struct State {
    std::shared_ptr<ReactiveValue<T>> result = std::make_shared<ReactiveValue<T>>(T{});
    // Index 0 is `then` and 1 is `else`; an entry stays null until its branch is first selected.
    std::shared_ptr<const ReadOnlyReactive<T>> taken[2];
    bool selected = true;
  };
  auto state = std::make_shared<State>();
  ReactiveShare<T> share(state->result);
  DisposableBag& extra = share.ExtraDisposables();
  std::weak_ptr<State> weak = state;
  // The share owns the state through this capture. The callbacks hold it weakly and do nothing
  // once it is gone.
  extra.Add(Disposable([state] {}));
  DVR<T> branches[2] = {then_Propunsafe, else_Propunsafe};
  auto select = [weak, branches, context, &extra](bool condition) {
    auto s = weak.lock();
    if (!s) return;
    // Set before the branch is subscribed below, because the branch callback compares against it
    // and drops values of the other branch.
    s->selected = condition;
    int index = condition ? 0 : 1;
    if (s->taken[index]) {
      Extensions::SetIfDifferent(s->result, s->taken[index]->Value());
      return;
    }
    ReactiveShare<T> branchShare =
        Required(branches[index], condition ? "DVBranchReactive's then" : "DVBranchReactive's else")
            ->GetReactive(context);
    // The pointer is copied out before the next line moves the share away.
    s->taken[index] = branchShare.obj;
    extra.Add(std::move(branchShare).ToDisposable());
    extra.Add(Extensions::SubscribeAndDo(*s->taken[index], [weak, condition](const T& value) {
      auto held = weak.lock();
      if (held && held->selected == condition) Extensions::SetIfDifferent(held->result, value);
    }));
  };
  if (!if_Propunsafe) {
    select(true);
    return share;
  }
  ReactiveShare<bool> condition = if_Propunsafe->GetReactive(context);
  auto conditionValue = condition.obj;
  extra.Add(std::move(condition).ToDisposable());
  extra.Add(Extensions::SubscribeAndDo(*conditionValue, select));
  return share;
}

}  // namespace tamsel
