/*
 * Holds two components that write a translated text into the `Text` on their own object once and
 * then destroy themselves. `Localise` shows a plain key and waits for `onLoaded`; `LocaliseText`
 * waits for `Ready` and can fill in up to two arguments. Arguments that must be computed first go
 * through an evaluator installed from outside. With `skipAwaitLocalisation` set, both write at
 * once, so the texts must already be there.
 */
#include "services/localisation/localise.h"

#include <memory>
#include <optional>

#include "platform/core/error.h"
#include "platform/core/shared.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "services/localisation/localisation_controller.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

// Made on first use, so an evaluator can be installed even during static initialisation. It stays
// empty until then, which `LocaliseText::Localise` tests for.
LocaliseText::ArgumentEvaluator& Evaluator() {
  static LocaliseText::ArgumentEvaluator evaluator;
  return evaluator;
}

Text& LabelOf(const Component& component) {
  Text* text = component.GetComponent<Text>();
  if (!text) throw NullReferenceError("There is no Text on this object to localise.");
  return *text;
}

// Such an argument has no case in `ToFormatArg`, so it has to be evaluated before the conversion
// or that throws.
bool IsDynamic(const Any& arg) { return arg.Is<std::shared_ptr<Shared>>(); }

FormatArg ToFormatArg(const Any& arg) {
  if (const float* f = arg.Peek<float>()) return *f;
  if (const int* i = arg.Peek<int>()) return *i;
  // `FormatArg` has no double, so the value is narrowed to float.
  if (const double* d = arg.Peek<double>()) return static_cast<float>(*d);
  if (const auto* o = arg.Peek<std::optional<float>>()) return *o;
  if (const std::string* s = arg.Peek<std::string>()) return *s;
  throw ArgumentError("A text shows numbers and texts only; this argument is neither.");
}

}  // namespace

void Localise::Enabled() {
  if (skipAwaitLocalisation) {
    Do();
    return;
  }
  _onLoaded = LocalisationController::onLoaded.Add([this] { Do(); });
  // Remembers that a subscription exists: on the immediate path above none is made, and `Disabled`
  // must not dispose of one.
  _watching = true;
}

void Localise::Disabled() {
  if (_watching) _onLoaded.Dispose();
}

void Localise::Do() {
  LabelOf(*this).text = LC::Do(key);
  Destroy();
}

void Localise::Describe(Type<Localise>& type) {
  type.Field("_key", &Localise::key)
      .Field("_skipAwaitLocalisation", &Localise::skipAwaitLocalisation);
}

void LocaliseText::SetArgumentEvaluator(ArgumentEvaluator evaluator) {
  Evaluator() = std::move(evaluator);
}

void LocaliseText::FirstFrame() {
  if (skipAwaitLocalisation) {
    Localise();
    return;
  }
  // `Ready` throws without a controller, so one must exist by this first frame. A value of false
  // is ignored, and when true arrives the translations are already filled, though `Loaded` is
  // still false.
  _subscriptions.Add(LocalisationController::Ready().Subscribe([this](const bool& ready) {
    if (ready) Localise();
  }));
}

void LocaliseText::Localise() {
  Text& label = LabelOf(*this);
  // One dynamic argument is enough to send both to the evaluator, in a single call. The branches
  // below read whatever `arg1` and `arg2` hold afterwards.
  if (IsDynamic(arg1) || IsDynamic(arg2)) {
    if (!Evaluator()) {
      throw InvalidOperationError("A dynamic argument needs the entity framework to evaluate it.");
    }
    Evaluator()(GetObject(), arg1, arg2);
  }
  // `arg1` decides first: without it the text is shown unformatted, even when `arg2` is set.
  if (!arg1.HasValue()) {
    label.text = LC::Do(key);
  } else if (!arg2.HasValue()) {
    label.text = CF::Do(key, ToFormatArg(arg1));
  } else {
    label.text = CF::Do(key, ToFormatArg(arg1), ToFormatArg(arg2));
  }
  // Reached only when the text was written; an exception above leaves the component in place.
  Destroy();
}

void LocaliseText::Describe(Type<LocaliseText>& type) {
  type.Field("key", &LocaliseText::key)
      .Field("arg1", &LocaliseText::arg1)
      .Field("arg2", &LocaliseText::arg2)
      .Field("skipAwaitLocalisation", &LocaliseText::skipAwaitLocalisation);
}

}  // namespace tamsel
