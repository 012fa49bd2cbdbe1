#pragma once

#include <functional>
#include <string>

#include "platform/core/any.h"
#include "platform/core/disposable.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

/// Gives the `Text` on its object the translation of `key` once the language has loaded, then
/// removes itself. It waits for `onLoaded` unless told not to, so one enabled after the load keeps
/// its text: that raise happens once a process.
class Localise final : public Component {
 public:
  std::string key;  // data spells these two "_key" and "_skipAwaitLocalisation"
  bool skipAwaitLocalisation = false;

  void Enabled() override;
  void Disabled() override;
  /// Shows the translation and removes the component.
  void Do();

  static void Describe(Type<Localise>& type);

 private:
  bool _watching = false;
  Disposable _onLoaded;
};

/// Gives the `Text` on its object the translation of `key`, or that text filled with `arg1` and
/// `arg2`, when the language is ready (at once when it already is), then removes itself. An
/// argument is a number, a text, or a dynamic value evaluated once for the label's own member.
class LocaliseText final : public Component {
 public:
  std::string key;
  Any arg1;
  Any arg2;  // used only with arg1
  bool skipAwaitLocalisation = false;

  /// Evaluates, in place and with one context, each argument that holds a dynamic value. The
  /// entity framework, which owns dynamic values, installs it at start; until then such an
  /// argument cannot be shown.
  using ArgumentEvaluator = std::function<void(Object& label, Any& arg1, Any& arg2)>;
  static void SetArgumentEvaluator(ArgumentEvaluator evaluator);

  void FirstFrame() override;
  /// Shows the text and removes the component.
  void Localise();

  static void Describe(Type<LocaliseText>& type);

 private:
  DisposableBag _subscriptions;
};

}  // namespace tamsel
