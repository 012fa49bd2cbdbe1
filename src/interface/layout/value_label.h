#pragma once

#include <string>

#include "platform/core/disposable.h"
#include "platform/core/name.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// A heads-up number: a resource or meta value of the Patron or of the game member, kept live in a
/// label. With a format key its text is that key's format of the value, else the whole number.
class ValueLabel final : public Component {
 public:
  enum class Source { Patron, Game };
  enum class Kind { Resource, Meta };

  Ref<Text> label;
  Source source = Source::Patron;
  Kind kind = Kind::Resource;
  Name key;
  std::string formatKey;
  /// Added before showing: the wave index shows as the wave the player counts from 1.
  float offset = 0;

  void FirstFrame() override;
  void Destroyed() override { _watches.Dispose(); }

  static void Describe(Type<ValueLabel>& type);

 private:
  void Show(float value);

  DisposableBag _watches;
};

/// Feeds the Patron's population and its maximum to the `PopulationCounter` on its object.
class PopulationFeed final : public Component {
 public:
  void FirstFrame() override;
  void Destroyed() override { _watches.Dispose(); }

  static void Describe(Type<PopulationFeed>& type) { (void)type; }

 private:
  DisposableBag _watches;
};

}  // namespace tamsel
