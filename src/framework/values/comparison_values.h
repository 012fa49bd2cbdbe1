/*
 * Compares two values of one type with an operator chosen in the data and gives a boolean. The
 * plain node evaluates both sides at each call. The live node folds both sides into one live
 * boolean, which is written so that it can outlive the node. Both leave the decision to
 * GenericComparisonUtils, so an operator means the same in either.
 */
#pragma once

#include "framework/values/constant_values.h"
#include "framework/values/dynamic_value.h"
#include "framework/values/generic_comparison.h"

namespace tamsel {

/// Compares two operands once, each a literal or the dynamic value that wins over it.
template <class T>
class DVCompare final : public DynamicValue<bool> {
 public:
  T lhs{};
  DV<T> lhs_D;
  GenericComparisonOperator operator_ = GenericComparisonOperator::LTE;
  T rhs{};
  DV<T> rhs_D;

  static void Describe(Type<DVCompare>& type) {
    NameGeneric<DVCompare, T>(type, "DVCompare").template Base<DynamicValue<bool>>();
    type.Field("lhs", &DVCompare::lhs)
        .Field("lhs_D", &DVCompare::lhs_D)
        .Field("operator", &DVCompare::operator_)
        .Field("rhs", &DVCompare::rhs)
        .Field("rhs_D", &DVCompare::rhs_D);
  }

 protected:
  bool _Get(const ContextPtr& context) override {
    // Both sides are evaluated, left first, whatever the operator is.
    T left = ValueOr(lhs_D, lhs, context);
    T right = ValueOr(rhs_D, rhs, context);
    return GenericComparisonUtils<T>::Compare(operator_, left, right);
  }
};

/// Compares two live operands; the live result pushes exactly when the comparison flips.
template <class T>
class DVCompareReactive final : public DynamicValueReactive<bool> {
 public:
  // Both operands must be set: unlike in DVCompare no literal stands in, and a missing one throws.
  DVR<T> lhs_Propunsafe;
  GenericComparisonOperator operator_Unsafe = GenericComparisonOperator::LTE;
  DVR<T> rhs_Propunsafe;

  static void Describe(Type<DVCompareReactive>& type) {
    NameGeneric<DVCompareReactive, T>(type, "DVCompareReactive")
        .template Base<DynamicValueReactive<bool>>();
    type.Field("lhs_Propunsafe", &DVCompareReactive::lhs_Propunsafe)
        .Field("operator_Unsafe", &DVCompareReactive::operator_Unsafe)
        .Field("rhs_Propunsafe", &DVCompareReactive::rhs_Propunsafe);
  }

 protected:
  bool _Get(const ContextPtr& context) override {
    T left = Required(lhs_Propunsafe, "DVCompareReactive")->Get(context);
    T right = Required(rhs_Propunsafe, "DVCompareReactive")->Get(context);
    return GenericComparisonUtils<T>::Compare(operator_Unsafe, left, right);
  }
  ReactiveShare<bool> _GetReactive(const ContextPtr& context) override {
    // The order matters: the fold below reads the left side as v[0] and the right as v[1].
    std::vector<DVR<T>> operands{Required(lhs_Propunsafe, "DVCompareReactive"),
                                 Required(rhs_Propunsafe, "DVCompareReactive")};
    // The operator is read from the node at every recomputation, while the node lives.
    std::weak_ptr<Shared> weak = this->weak_from_this();
    // A raw pointer for member access, used only after the lock has shown that the node still
    // exists.
    auto* self = this;
    // Taken over once the node is gone, so a share that outlives it still compares, with the
    // operator from when the share was made.
    GenericComparisonOperator atStart = operator_Unsafe;
    return live::Folded<bool, T>(
        &operands, context, false, false, [weak, self, atStart](const std::vector<T>& v) {
          auto node = weak.lock();
          GenericComparisonOperator op = node ? self->operator_Unsafe : atStart;
          return GenericComparisonUtils<T>::Compare(op, v[0], v[1]);
        });
  }
};

}  // namespace tamsel
