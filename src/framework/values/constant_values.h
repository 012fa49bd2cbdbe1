#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/values/dynamic_value.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"

namespace tamsel {

/// A data error of a node: a child that must be there is not.
template <class N>
const N& Required(const N& child, const char* where) {
  if (!child) throw ArgumentMissingError(std::string(where) + " has no value to evaluate.");
  return child;
}

/// A literal.
template <class T>
class DVConstant final : public DynamicValue<T> {
 public:
  T value{};
  DVConstant() = default;
  explicit DVConstant(T v) : value(std::move(v)) {}
  static void Describe(Type<DVConstant>& type) {
    NameGeneric<DVConstant, T>(type, "DVConstant").template Base<DynamicValue<T>>();
    type.Field("value", &DVConstant::value);
  }

 protected:
  T _Get(const ContextPtr&) override { return value; }
};

/// A literal, or a reactive value given by code that every live evaluation passes through.
template <class T>
class DVConstantReactive final : public DynamicValueReactive<T> {
 public:
  T value_Unsafe{};
  std::shared_ptr<const ReadOnlyReactive<T>> value_Propunsafe;
  static void Describe(Type<DVConstantReactive>& type) {
    NameGeneric<DVConstantReactive, T>(type, "DVConstantReactive")
        .template Base<DynamicValueReactive<T>>();
    type.Field("value_Unsafe", &DVConstantReactive::value_Unsafe);
  }

 protected:
  T _Get(const ContextPtr&) override {
    return value_Propunsafe ? value_Propunsafe->Value() : value_Unsafe;
  }
  ReactiveShare<T> _GetReactive(const ContextPtr&) override {
    if (value_Propunsafe) return live::PassThrough<T>(value_Propunsafe);
    return live::Snapshot<T>(value_Unsafe);
  }
};

/// A value that code supplies; `funcWithContext` wins over `func`.
template <class T>
class DVFunc final : public DynamicValue<T> {
 public:
  std::function<T()> func;
  std::function<T(const ContextPtr&)> funcWithContext;
  static void Describe(Type<DVFunc>& type) {
    NameGeneric<DVFunc, T>(type, "DVFunc").template Base<DynamicValue<T>>();
  }

 protected:
  T _Get(const ContextPtr& context) override {
    if (funcWithContext) return funcWithContext(context);
    return Required(func, "DVFunc")();
  }
};

/// A live value that code supplies as a share, handed on to the caller unchanged.
template <class T>
class DVFuncReactive final : public DynamicValueReactive<T> {
 public:
  std::function<ReactiveShare<T>()> func;
  std::function<ReactiveShare<T>(const ContextPtr&)> funcWithContext;
  static void Describe(Type<DVFuncReactive>& type) {
    NameGeneric<DVFuncReactive, T>(type, "DVFuncReactive").template Base<DynamicValueReactive<T>>();
  }

 protected:
  T _Get(const ContextPtr& context) override {
    ReactiveShare<T> share = _GetReactive(context);  // released on every way out
    return share.obj->Value();
  }
  ReactiveShare<T> _GetReactive(const ContextPtr& context) override {
    ReactiveShare<T> share =
        funcWithContext ? funcWithContext(context) : Required(func, "DVFuncReactive")();
    if (!share || !share.obj)
      throw ArgumentMissingError("DVFuncReactive's function gave no share.");
    return share;
  }
};

/// Calls the function that a child computes; no function gives the empty result.
template <class T>
class DVDFunc final : public DynamicValue<T> {
 public:
  DV<std::function<T()>> func;
  static void Describe(Type<DVDFunc>& type) {
    NameGeneric<DVDFunc, T>(type, "DVDFunc").template Base<DynamicValue<T>>();
    type.Field("func", &DVDFunc::func);
  }

 protected:
  T _Get(const ContextPtr& context) override {
    std::function<T()> f = Required(func, "DVDFunc")->Get(context);
    return f ? f() : T{};
  }
};

/// The first result of its child, kept for the node's life whatever the later contexts are.
template <class T>
class DVCache final : public DynamicValue<T> {
 public:
  DV<T> val;
  static void Describe(Type<DVCache>& type) {
    NameGeneric<DVCache, T>(type, "DVCache").template Base<DynamicValue<T>>();
    type.Field("val", &DVCache::val);
  }

 protected:
  T _Get(const ContextPtr& context) override {
    if (!_cacheFetched) {
      _cache = Required(val, "DVCache")->Get(context);
      _cacheFetched = true;
    }
    return _cache;
  }

 private:
  bool _cacheFetched = false;
  T _cache{};
};

/// A plain value offered where a live one is wanted: the live form is the value at the call.
template <class T>
class DVNonReactive final : public DynamicValueReactive<T> {
 public:
  DV<T> value;
  static void Describe(Type<DVNonReactive>& type) {
    NameGeneric<DVNonReactive, T>(type, "DVNonReactive").template Base<DynamicValueReactive<T>>();
    type.Field("value", &DVNonReactive::value);
  }

 protected:
  T _Get(const ContextPtr& context) override {
    return Required(value, "DVNonReactive")->Get(context);
  }
  ReactiveShare<T> _GetReactive(const ContextPtr& context) override {
    return live::Snapshot<T>(_Get(context));
  }
};

/// The child's value as an untyped one.
template <class T>
class DVCastToObject final : public DynamicValue<Any> {
 public:
  DV<T> value;
  static void Describe(Type<DVCastToObject>& type) {
    NameGeneric<DVCastToObject, T>(type, "DVCastToObject").template Base<DynamicValue<Any>>();
    type.Field("value", &DVCastToObject::value);
  }

 protected:
  Any _Get(const ContextPtr& context) override {
    return ValueKind<T>::ToAny(Required(value, "DVCastToObject")->Get(context));
  }
};

template <class T>
class DVCastToObjectReactive final : public DynamicValueReactive<Any> {
 public:
  DVR<T> value;
  static void Describe(Type<DVCastToObjectReactive>& type) {
    NameGeneric<DVCastToObjectReactive, T>(type, "DVCastToObjectReactive")
        .template Base<DynamicValueReactive<Any>>();
    type.Field("value", &DVCastToObjectReactive::value);
  }

 protected:
  Any _Get(const ContextPtr& context) override {
    return ValueKind<T>::ToAny(Required(value, "DVCastToObjectReactive")->Get(context));
  }
  ReactiveShare<Any> _GetReactive(const ContextPtr& context) override {
    return live::Mapped<Any, T>(Required(value, "DVCastToObjectReactive")->GetReactive(context),
                                [](const T& v) { return ValueKind<T>::ToAny(v); });
  }
};

/// The text of a value in the fixed culture of the game's number texts.
std::string TextOf(const Any& value);
template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
    return NumberText(value);
  } else {
    return TextOf(ValueKind<T>::ToAny(value));
  }
}

template <class T>
class DVStringFrom final : public DynamicValue<MaybeText> {
 public:
  DV<T> value;
  static void Describe(Type<DVStringFrom>& type) {
    NameGeneric<DVStringFrom, T>(type, "DVStringFrom").template Base<DynamicValue<MaybeText>>();
    type.Field("value", &DVStringFrom::value);
  }

 protected:
  MaybeText _Get(const ContextPtr& context) override {
    return TextOf(Required(value, "DVStringFrom")->Get(context));
  }
};

/// Joins texts without a separator; an absent entry adds nothing, an absent list gives no text.
class DVConcat final : public DynamicValue<MaybeText> {
 public:
  DVList<MaybeText> strings;
  static void Describe(Type<DVConcat>& type);

 protected:
  MaybeText _Get(const ContextPtr& context) override;
};

}  // namespace tamsel
