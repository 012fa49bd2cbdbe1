/*
 * Keeps interface numbers in step with values held on game members. ValueLabel follows one
 * resource or meta value of the Patron or the game and writes it as text through Show.
 * PopulationFeed follows the Patron's population and its maximum, and passes each on to the
 * PopulationCounter on the same object. Both subscribe in FirstFrame and keep the subscriptions
 * and their views in _watches.
 */
#include "interface/layout/value_label.h"

#include <cmath>

#include "framework/extensions.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "platform/core/number_text.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {

void ValueLabel::FirstFrame() {
  // Comes before the members are read; when the chosen one is still null, the label keeps its text
  // and follows nothing.
  TamselGameController::EnsureAwake();
  MemberPtr member = source == Source::Patron ? Patron::HM() : TamselGameController::HM();
  if (!member) return;
  auto show = [this](float value) { Show(value); };
  if (kind == Kind::Resource) {
    auto view = DVResource::GetOrDefaultReactive(member, key);
    _watches.Add(Extensions::SubscribeAndDo(*view.obj, [show](const float& v) { show(v); }));
    _watches.Add(std::move(view).ToDisposable());
  } else {
    // Meta numbers are ints ("waveNumber") or floats; either shows.
    auto ints = DVMeta<int>::GetOrDefaultReactive(member, key);
    auto floats = DVMeta<float>::GetOrDefaultReactive(member, key);
    _watches.Add(Extensions::SubscribeAndDo(*ints.obj,
                                            [show](const int& v) { show(static_cast<float>(v)); }));
    _watches.Add(Extensions::SubscribeAndDo(*floats.obj, [show](const float& v) {
      // Both views follow the same key, so a zero from this one must not replace the int view's
      // number: with an int of 7 the label stays at 7.
      if (v != 0) show(v);
    }));
    _watches.Add(std::move(ints).ToDisposable());
    _watches.Add(std::move(floats).ToDisposable());
  }
}

void ValueLabel::Show(float value) {
  if (!label) return;
  // The format gets the value unrounded. Without a key, or before the texts are loaded, the plain
  // number is rounded down: 7.9 shows as 7.
  if (!formatKey.empty() && LocalisationController::Loaded())
    label->text = CF::Do(formatKey, value);
  else
    label->text = NumberText(std::floor(value));
}

void PopulationFeed::FirstFrame() {
  auto* counter = GetObject().GetComponent<PopulationCounter>();
  const MemberPtr& patron = Patron::HM();
  if (!counter || !patron) return;
  auto used = DVResource::GetOrDefaultReactive(patron, Name("population"));
  // Capturing patron copies the pointer, although the local is a reference, so the callback does
  // not depend on the original variable.
  _watches.Add(Extensions::SubscribeAndDo(*used.obj, [counter, patron](const float& value) {
    // The counter takes its numbers from a context, so each one is wrapped under the name its
    // method is given here: "resourceValue" for the amount used, "metaValue" for the maximum.
    auto context = Context::Make(patron, patron);
    context->Data()[Name("resourceValue")] = Any(value);
    counter->UpdatePopulation(context);
  }));
  _watches.Add(std::move(used).ToDisposable());
  auto max = DVMeta<float>::GetOrDefaultReactive(patron, Name("maxCalculated_population"));
  _watches.Add(Extensions::SubscribeAndDo(*max.obj, [counter, patron](const float& value) {
    auto context = Context::Make(patron, patron);
    context->Data()[Name("metaValue")] = Any(value);
    counter->UpdateMaxPopulation(context);
  }));
  _watches.Add(std::move(max).ToDisposable());
}

void ValueLabel::Describe(Type<ValueLabel>& type) {
  type.Field("label", &ValueLabel::label)
      .Field("source", &ValueLabel::source)
      .Field("kind", &ValueLabel::kind)
      .Field("key", &ValueLabel::key)
      .Field("formatKey", &ValueLabel::formatKey);
}

}  // namespace tamsel
