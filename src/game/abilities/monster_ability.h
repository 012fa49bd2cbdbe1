#pragma once

#include <string>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/data/template.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace tamsel {

template <class T>
class Type;
struct WaveConstructionData;

/// One monster ability, the component on an ability template. The wave controller draws the
/// templates into waves by `Type`, `AvailableAtWaveNumber`, `Weight` and `exclusions`; the spawner
/// puts a copy of each under every monster base of the wave, where the component finds the
/// monster's member as the nearest one above it. Most stat changes are the template's own
/// modifiers; a class acts in code where a stat cannot say it.
class MonsterAbility : public Component {
 public:
  enum class AbilityType { None = 0, Helpful = 1, Harmful = 2 };

  Sprite icon;
  /// Abilities never drawn into one wave with this one. The draw reads it both ways, so one side
  /// naming the other is enough.
  std::vector<TemplateRef> exclusions;

  virtual AbilityType Type() const = 0;
  virtual std::string NameKey() const = 0;
  /// The description, one line a modifier, built anew at every read.
  virtual std::string Description() const = 0;
  /// The first wave (1-based) that may draw it.
  virtual int AvailableAtWaveNumber() const { return 1; }
  virtual float Weight() const { return 1; }
  /// Changes the wave being put together; most abilities leave it alone.
  virtual void ApplyWaveModifications(WaveConstructionData&) const {}

  /// The monster's member: the nearest one above this object.
  MemberPtr MonsterHM() const;

  static void Describe(tamsel::Type<MonsterAbility>& type);

 protected:
  /// A description line filled with its numbers, and a plain one.
  template <class... Args>
  static std::string Line(const std::string& key, Args... numbers);
  static std::string Line(const std::string& key);
  static std::string Lines(const std::vector<std::string>& lines);
};

}  // namespace tamsel

#include "services/localisation/text_lookup.h"

namespace tamsel {

template <class... Args>
std::string MonsterAbility::Line(const std::string& key, Args... numbers) {
  return CF::Do(key, numbers...);
}

}  // namespace tamsel
