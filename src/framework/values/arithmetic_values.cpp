/*
 * Evaluates the arithmetic nodes: lists are first turned into plain values, in list order, and
 * then folded by a sum or a product. The plain and the live float kinds share the fold functions,
 * so their arithmetic is the same. An absent list counts as 0 for the float and integer kinds,
 * while the vector sum refuses it. Remainder and Round need no context and settle the edge cases
 * in which the built-in operations would be undefined.
 */
#include "framework/values/arithmetic_values.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tamsel {
namespace {

// Evaluates every entry before anything is folded. A null entry throws and names `where`, so a
// partly filled list gives no partial result.
template <class T>
std::vector<T> Evaluate(const std::vector<DV<T>>& list, const ContextPtr& context,
                        const char* where) {
  std::vector<T> values;
  values.reserve(list.size());
  for (const DV<T>& entry : list) values.push_back(Required(entry, where)->Get(context));
  return values;
}
template <class T>
std::vector<T> Evaluate(const std::vector<DVR<T>>& list, const ContextPtr& context,
                        const char* where) {
  std::vector<T> values;
  values.reserve(list.size());
  for (const DVR<T>& entry : list) values.push_back(Required(entry, where)->Get(context));
  return values;
}

}  // namespace

float SumOf(const std::vector<float>& values) {
  // In float, 16777216 + 1 + 1 would stay at 16777216, as each 1 is lost to rounding; in double it
  // reaches 16777218, which the final cast keeps.
  double total = 0;
  for (float value : values) total += value;
  return static_cast<float>(total);
}

float ProductOf(const std::vector<float>& values) {
  float product = 1;
  for (float value : values) product *= value;
  return product;
}

void DVAdd::Describe(Type<DVAdd>& type) {
  NameKind(type, "DVAdd").Base<DynamicValue<float>>().Field("numbers", &DVAdd::numbers);
}
float DVAdd::_Get(const ContextPtr& context) {
  return numbers ? SumOf(Evaluate(*numbers, context, "DVAdd")) : 0.0f;
}

void DVAddInt::Describe(Type<DVAddInt>& type) {
  NameKind(type, "DVAddInt").Base<DynamicValue<int>>().Field("numbers", &DVAddInt::numbers);
}
int DVAddInt::_Get(const ContextPtr& context) {
  if (!numbers) return 0;
  int total = 0;
  for (int value : Evaluate(*numbers, context, "DVAddInt")) {
    // Each partial sum must fit: 2147483647, 1, -1 throws at the second entry although the full
    // sum would fit.
    if (__builtin_add_overflow(total, value, &total)) {
      throw std::overflow_error("DVAddInt: the sum leaves the range of a 32-bit integer.");
    }
  }
  return total;
}

void DVAddVector3::Describe(Type<DVAddVector3>& type) {
  NameKind(type, "DVAddVector3")
      .Base<DynamicValue<Vec3>>()
      .Field("vectors", &DVAddVector3::vectors);
}
Vec3 DVAddVector3::_Get(const ContextPtr& context) {
  Vec3 total(0);
  for (const Vec3& value : Evaluate(*Required(vectors, "DVAddVector3"), context, "DVAddVector3")) {
    total += value;
  }
  return total;
}

void DVAddReactive::Describe(Type<DVAddReactive>& type) {
  NameKind(type, "DVAddReactive")
      .Base<DynamicValueReactive<float>>()
      .Field("numbers_Propunsafe", &DVAddReactive::numbers_Propunsafe);
}
float DVAddReactive::_Get(const ContextPtr& context) {
  return numbers_Propunsafe ? SumOf(Evaluate(*numbers_Propunsafe, context, "DVAddReactive")) : 0.0f;
}
ReactiveShare<float> DVAddReactive::_GetReactive(const ContextPtr& context) {
  return live::Folded<float, float>(numbers_Propunsafe ? &*numbers_Propunsafe : nullptr, context,
                                    0.0f, 0.0f, SumOf);
}

void DVMult::Describe(Type<DVMult>& type) {
  NameKind(type, "DVMult").Base<DynamicValue<float>>().Field("numbers", &DVMult::numbers);
}
float DVMult::_Get(const ContextPtr& context) {
  return numbers ? ProductOf(Evaluate(*numbers, context, "DVMult")) : 0.0f;
}

void DVMultReactive::Describe(Type<DVMultReactive>& type) {
  NameKind(type, "DVMultReactive")
      .Base<DynamicValueReactive<float>>()
      .Field("numbers_Propunsafe", &DVMultReactive::numbers_Propunsafe);
}
float DVMultReactive::_Get(const ContextPtr& context) {
  return numbers_Propunsafe ? ProductOf(Evaluate(*numbers_Propunsafe, context, "DVMultReactive"))
                            : 0.0f;
}
ReactiveShare<float> DVMultReactive::_GetReactive(const ContextPtr& context) {
  // The 0 and the 1 match what _Get gives for an absent list and for an empty one.
  return live::Folded<float, float>(numbers_Propunsafe ? &*numbers_Propunsafe : nullptr, context,
                                    0.0f, 1.0f, ProductOf);
}

int DVModulo::Remainder(int v, int d) {
  // Dividing an integer by 0 is undefined, so the value passes through instead.
  if (d == 0) return v;
  if (d == -1) return 0;  // also keeps the smallest integer by -1 from overflowing
  return v % d;           // truncated toward zero, so the sign follows v
}
void DVModulo::Describe(Type<DVModulo>& type) {
  NameKind(type, "DVModulo")
      .Base<DynamicValue<int>>()
      .Field("value", &DVModulo::value)
      .Field("modulo", &DVModulo::modulo);
}
int DVModulo::_Get(const ContextPtr& context) {
  return Remainder(Required(value, "DVModulo")->Get(context), modulo);
}

float DVRoundFloat::Round(float v, RoundType type) {
  switch (type) {
    case RoundType::Truncate: {
      // Converting NaN or a number outside the int range to int is undefined, so these cases are
      // settled before the cast.
      if (std::isnan(v)) return 0.0f;
      constexpr float low = -2147483648.0f;  // 2^31 as a float is the bound above
      if (v <= low) return low;
      // The largest int has no exact float, so the result is 2147483648, the nearest one.
      if (v >= 2147483648.0f) return static_cast<float>(std::numeric_limits<int>::max());
      return static_cast<float>(static_cast<int>(v));  // a fraction of either sign gives +0
    }
    case RoundType::Ceil:
      return std::ceil(v);
    // Covers Floor and any number outside the enum. Like Ceil it skips the integer step, so NaN
    // and large values pass through; -2.5 gives -3 here but -2 by Ceil or Truncate.
    default:
      return std::floor(v);
  }
}
void DVRoundFloat::Describe(Type<DVRoundFloat>& type) {
  NameKind(type, "DVRoundFloat")
      .Base<DynamicValue<float>>()
      .Field("value", &DVRoundFloat::value)
      .Field("type", &DVRoundFloat::type);
}
float DVRoundFloat::_Get(const ContextPtr& context) {
  return Round(Required(value, "DVRoundFloat")->Get(context), type);
}

}  // namespace tamsel
