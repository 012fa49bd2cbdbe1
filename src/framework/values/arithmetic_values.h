/*
 * Declares nodes that compute numbers and vectors from child nodes, many of them in a plain and a
 * live form. A plain node evaluates its children through _Get; a live one also offers
 * _GetReactive, which builds a share that follows the children. List nodes fold any number of
 * children, and the unary templates take their operation as a type, so one operation struct serves
 * both forms. A missing child throws when the node is evaluated.
 */
#pragma once

#include "framework/values/constant_values.h"
#include "framework/values/dynamic_value.h"

namespace tamsel {

/// Sums floats in a double accumulator, rounded once at the end.
float SumOf(const std::vector<float>& values);
// Multiplies in float from a start of 1, so an empty list gives 1.
float ProductOf(const std::vector<float>& values);

/// A sum of floats; no list and an empty list both give 0.
class DVAdd final : public DynamicValue<float> {
 public:
  // May be absent as a whole, but a null entry within it throws.
  DVList<float> numbers;
  static void Describe(Type<DVAdd>& type);

 protected:
  float _Get(const ContextPtr& context) override;
};

/// A 32-bit sum that refuses to wrap.
class DVAddInt final : public DynamicValue<int> {
 public:
  DVList<int> numbers;
  static void Describe(Type<DVAddInt>& type);

 protected:
  int _Get(const ContextPtr& context) override;
};

// A sum of vectors that needs its list: none throws, an empty one gives the zero vector.
class DVAddVector3 final : public DynamicValue<Vec3> {
 public:
  DVList<Vec3> vectors;
  static void Describe(Type<DVAddVector3>& type);

 protected:
  Vec3 _Get(const ContextPtr& context) override;
};

class DVAddReactive final : public DynamicValueReactive<float> {
 public:
  DVRList<float> numbers_Propunsafe;
  static void Describe(Type<DVAddReactive>& type);

 protected:
  float _Get(const ContextPtr& context) override;
  ReactiveShare<float> _GetReactive(const ContextPtr& context) override;
};

/// A product of floats: no list gives 0, an empty list 1.
class DVMult final : public DynamicValue<float> {
 public:
  DVList<float> numbers;
  static void Describe(Type<DVMult>& type);

 protected:
  float _Get(const ContextPtr& context) override;
};

// The live counterpart of DVMult. The fold works on the whole list of factors, not on the previous
// product, so a factor that leaves 0 brings the product back.
class DVMultReactive final : public DynamicValueReactive<float> {
 public:
  DVRList<float> numbers_Propunsafe;
  static void Describe(Type<DVMultReactive>& type);

 protected:
  float _Get(const ContextPtr& context) override;
  ReactiveShare<float> _GetReactive(const ContextPtr& context) override;
};

/// One child mapped by a fixed function, once or live. `Op` names the kind and maps the value.
template <class In, class Out, class Op>
class DVUnary final : public DynamicValue<Out> {
 public:
  DV<In> value;
  static void Describe(Type<DVUnary>& type) {
    // Op::name serves both as the registered kind and as the name in the error when the child is
    // missing.
    NameKind(type, Op::name).template Base<DynamicValue<Out>>();
    type.Field("value", &DVUnary::value);
  }

 protected:
  Out _Get(const ContextPtr& context) override {
    return Op::Apply(Required(value, Op::name)->Get(context));
  }
};

// The live form of DVUnary, registered under Op::reactiveName; its child must be of the live kind
// too.
template <class In, class Out, class Op>
class DVUnaryReactive final : public DynamicValueReactive<Out> {
 public:
  DVR<In> value;
  static void Describe(Type<DVUnaryReactive>& type) {
    NameKind(type, Op::reactiveName).template Base<DynamicValueReactive<Out>>();
    type.Field("value", &DVUnaryReactive::value);
  }

 protected:
  Out _Get(const ContextPtr& context) override {
    return Op::Apply(Required(value, Op::reactiveName)->Get(context));
  }
  ReactiveShare<Out> _GetReactive(const ContextPtr& context) override {
    // The child's share is handed to the mapping as a temporary, so this node keeps no hold on it.
    return live::Mapped<Out, In>(Required(value, Op::reactiveName)->GetReactive(context),
                                 [](const In& v) { return Op::Apply(v); });
  }
};

namespace arithmetic {
struct Negate {
  static constexpr const char* name = "DVNegative";
  static constexpr const char* reactiveName = "DVNegativeReactive";
  static float Apply(float v) { return -v; }
};
struct NegateVector {
  static constexpr const char* name = "DVNegativeVector3";
  static constexpr const char* reactiveName = "DVNegativeVector3Reactive";
  static Vec3 Apply(const Vec3& v) { return -v; }
};
// With IEEE floats, 0 gives infinity with the sign of the zero, and no error is raised.
struct Inverse {
  static constexpr const char* name = "DVInverse";
  static constexpr const char* reactiveName = "DVInverseReactive";
  static float Apply(float v) { return 1.0f / v; }
};
// Whole numbers beyond 2^24 may be rounded: 16777217 becomes 16777216.
struct IntToFloat {
  static constexpr const char* name = "DVIntToFloat";
  static constexpr const char* reactiveName = "DVIntToFloatReactive";
  static float Apply(int v) { return static_cast<float>(v); }
};
}  // namespace arithmetic

using DVNegative = DVUnary<float, float, arithmetic::Negate>;
using DVNegativeReactive = DVUnaryReactive<float, float, arithmetic::Negate>;
using DVNegativeVector3 = DVUnary<Vec3, Vec3, arithmetic::NegateVector>;
using DVNegativeVector3Reactive = DVUnaryReactive<Vec3, Vec3, arithmetic::NegateVector>;
using DVInverse = DVUnary<float, float, arithmetic::Inverse>;
using DVInverseReactive = DVUnaryReactive<float, float, arithmetic::Inverse>;
using DVIntToFloat = DVUnary<int, float, arithmetic::IntToFloat>;
using DVIntToFloatReactive = DVUnaryReactive<int, float, arithmetic::IntToFloat>;

/// The remainder with the sign of the value; a divisor of 0 leaves the value, -1 gives 0.
class DVModulo final : public DynamicValue<int> {
 public:
  DV<int> value;
  int modulo = 0;
  // By 3, -7 gives -1 and 7 gives 1; the divisor's sign has no effect, so 7 by -3 is also 1.
  static int Remainder(int v, int d);
  static void Describe(Type<DVModulo>& type);

 protected:
  int _Get(const ContextPtr& context) override;
};

/// Makes a float integral: toward zero through a 32-bit integer, up, or down.
class DVRoundFloat final : public DynamicValue<float> {
 public:
  enum class RoundType { Truncate = 0, Ceil = 1, Floor = 2 };
  DV<float> value;
  RoundType type = RoundType::Truncate;
  // Returns a float in each mode. Only Truncate limits the range, to that of a 32-bit integer; 2.7
  // gives 2 and -2.7 gives -2.
  static float Round(float v, RoundType type);
  static void Describe(Type<DVRoundFloat>& type);

 protected:
  float _Get(const ContextPtr& context) override;
};

}  // namespace tamsel
