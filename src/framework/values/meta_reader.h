#pragma once

#include <memory>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/scene_statics.h"
#include "framework/values/dynamic_value.h"

namespace tamsel {

/// The key a reader uses: `key_D`'s text when set, else `key`.
inline Name KeyOf(const DV<MaybeText>& dynamic, Name literal, const ContextPtr& context) {
  if (!dynamic) return literal;
  MaybeText text = dynamic->Get(context);
  return text ? Name(*text) : Name();
}

/// A pool entry of the typed meta views: one member, by its serial (0 for none), and one key. A
/// member made where a gone one lay has a serial of its own, so it never meets the gone one's view.
struct MetaViewKey {
  uint64_t member;
  Name key;
  bool operator==(const MetaViewKey& other) const {
    return member == other.member && key == other.key;
  }
};
struct MetaViewKeyHash {
  size_t operator()(const MetaViewKey& k) const {
    return std::hash<uint64_t>()(k.member) * 0x9E3779B1u ^ k.key.Id();
  }
};

/// Reads a meta key of the context's destination as a T. A missing member, an absent key and a
/// value of another type all read as T's empty value; nothing is converted.
template <class T>
class DVMeta final : public DynamicValueReactive<T> {
 public:
  using View = std::shared_ptr<const ReadOnlyReactive<T>>;
  using Pool = SharedPool<MetaViewKey, View, MetaViewKeyHash>;

  Name key;
  DV<MaybeText> key_D;

  /// The value of `key` on `hm`, or with `recursive` on its nearest ancestor that holds the key.
  /// A present key ends the walk, even when its value is not a T.
  static T GetOrDefault(const MemberPtr& hm, Name key, bool recursive) {
    for (MemberPtr at = hm; at;) {
      MetaPool& meta = at->Meta();
      if (const AnyValue* entry = meta.Peek(key)) return ValueKind<T>::FromAny((*entry)->Value());
      if (key == GuidKey()) {
        Any guid;
        {
          Share<AnyValue> share = meta.Get(key);
          guid = share.obj->Value();
        }
        if (guid.Is<std::string>() && IsText()) return ValueKind<T>::FromAny(guid);
      }
      if (!recursive) break;
      at = at->HierarchyParent();
    }
    return T{};
  }

  /// A share of the one view of (`hm`, `key`) as a T that all watchers share; it follows the
  /// member's own meta entry, which it keeps while watched.
  [[nodiscard]] static ReactiveShare<T> GetOrDefaultReactive(const MemberPtr& hm, Name key) {
    std::shared_ptr<Pool> pool = ViewPool();
    Share<View> share = pool->GetOrMake(MetaViewKey{hm ? hm->Serial() : 0, key},
                                        [&](DisposableBag& bag) { return MakeView(hm, key, bag); });
    ReactiveShare<T> out(std::move(share.obj));
    // The share releases into the pool it came from, also after a scene unload replaced it.
    out.ExtraDisposables().Add(std::move(share).ToDisposable());
    out.ExtraDisposables().Add(Disposable([pool] {}));
    return out;
  }

  /// This T's pool, built at first use and dropped at every scene unload.
  static std::shared_ptr<Pool> ViewPool() {
    static std::shared_ptr<Pool> pool;
    ResetAtSceneUnload(&pool, [] { pool.reset(); });
    if (!pool) pool = MakePool();
    return pool;
  }

  static void Describe(Type<DVMeta>& type) {
    NameGeneric<DVMeta, T>(type, "DVMeta").template Base<DynamicValueReactive<T>>();
    type.Field("key", &DVMeta::key).Field("key_D", &DVMeta::key_D);
  }

 protected:
  T _Get(const ContextPtr& context) override {
    return GetOrDefault(context->dest, KeyOf(key_D, key, context), false);
  }
  ReactiveShare<T> _GetReactive(const ContextPtr& context) override {
    return GetOrDefaultReactive(context->dest, KeyOf(key_D, key, context));
  }

 private:
  static Name GuidKey() {
    static const Name guid("guid");
    return guid;
  }
  static constexpr bool IsText() { return std::is_same_v<T, MaybeText> || std::is_same_v<T, Any>; }

  static std::shared_ptr<Pool> MakePool() {
    auto pool = std::make_shared<Pool>();
    pool->destroyer() = [](const View&) { return true; };
    return pool;
  }

  /// The view of `hm`'s `key`: it holds a share of the member's meta entry in the pool entry's bag,
  /// and no pointer to the member itself.
  static View MakeView(const MemberPtr& hm, Name key, DisposableBag& bag) {
    if (!hm) return std::make_shared<ReactiveValue<T>>(T{});
    Share<AnyValue> meta = hm->Meta().Get(key);
    auto view = std::make_shared<ReactiveValue<T>>(ValueKind<T>::FromAny(meta.obj->Value()));
    std::weak_ptr<ReactiveValue<T>> weak = view;
    bag.Add(meta.obj->SubscribeChanges([weak](const Any& value) {
      if (auto target = weak.lock()) target->Set(ValueKind<T>::FromAny(value));
    }));
    bag.Add(std::move(meta).ToDisposable());
    return view;
  }
};

}  // namespace tamsel
