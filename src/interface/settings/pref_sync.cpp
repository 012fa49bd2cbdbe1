#include "interface/settings/pref_sync.h"

#include <string>

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "platform/host/preferences.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

// Writes the stored value as meta, then stores every value the meta takes, the current one at
// once (so a missing key is stored with its default).
template <class T, class Store>
void Mirror(DisposableBag& bag, const MemberPtr& hm, Name key, T initial, Store store) {
  OSetMeta::Do(hm, key, ValueKind<T>::ToAny(initial));
  auto view = DVMeta<T>::GetOrDefaultReactive(hm, key);
  bag.Add(
      Extensions::SubscribeAndDo(*view.obj, [key, store](const T& value) { store(key, value); }));
  bag.Add(std::move(view).ToDisposable());
}

}  // namespace

int PrefSync::StoredInt(Name key) const {
  int stored = Preferences::GetInt(key.Str(), 0);
  const Vec2* range = intRanges.Find(key);
  if (range && (stored < range->x || stored > range->y)) return 0;
  return stored;
}

void PrefSync::Created() {
  // The host may come later in the build order; its member is made now so that data can read the
  // mirrored values from its first frame.
  for (Object* at = &GetObject(); at && !_hm; at = at->Parent()) {
    if (auto* host = at->GetComponent<HMBehaviour>()) {
      host->SetUpMember();
      _hm = host->hm_Unsafe;
    }
  }
  if (!_hm) return;
  for (Name key : boolPrefs)
    Mirror<bool>(_disp, _hm, key, Preferences::GetInt(key.Str(), 0) == 1,
                 [](Name k, bool v) { Preferences::SetInt(k.Str(), v ? 1 : 0); });
  for (Name key : floatPrefs)
    Mirror<float>(_disp, _hm, key, Preferences::GetFloat(key.Str(), 0),
                  [](Name k, float v) { Preferences::SetFloat(k.Str(), v); });
  for (Name key : intPrefs)
    Mirror<int>(_disp, _hm, key, StoredInt(key),
                [](Name k, int v) { Preferences::SetInt(k.Str(), v); });
  for (Name key : stringPrefs)
    Mirror<MaybeText>(
        _disp, _hm, key, MaybeText(Preferences::GetString(key.Str(), "")),
        [](Name k, const MaybeText& v) { Preferences::SetString(k.Str(), v ? *v : ""); });
}

void PrefSync::Describe(Type<PrefSync>& type) {
  type.Field("boolPrefs", &PrefSync::boolPrefs)
      .Field("floatPrefs", &PrefSync::floatPrefs)
      .Field("intPrefs", &PrefSync::intPrefs)
      .Field("stringPrefs", &PrefSync::stringPrefs)
      .Field("intRanges", &PrefSync::intRanges);
}

}  // namespace tamsel
