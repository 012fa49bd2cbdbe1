#pragma once

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/callbacks.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

class Context;
class Text;

/// The figure the player defends and the holder of the player's economy. Its member carries
/// "gold", "patronLife" and "population", the population maximum and the element levels; placed
/// heroes are made under its object.
class Patron final : public Component {
 public:
  static Patron* Instance() { return _instance; }
  /// Kept after the scene unloads, until the next Patron's set-up.
  static const MemberPtr& HM() { return _hm; }
  static bool Ready() { return _instance && _instance->_ready; }
  /// The resources on the Patron's member.
  static inline const Name Gold{"gold"}, Life{"patronLife"}, Population{"population"};
  /// Raised once the starting values are written.
  static inline Callbacks<> onReady;

  void Created() override;
  void Destroyed() override;

  static void Describe(Type<Patron>& type) {}

 private:
  static inline Patron* _instance = nullptr;
  static inline MemberPtr _hm;
  bool _ready = false;
};

/// The small text of used and maximum population.
class PopulationCounter final : public Component {
 public:
  Ref<Text> counterText;

  void FirstFrame() override;
  /// Bound to a change of the Patron's "population": reads "resourceValue".
  void UpdatePopulation(const std::shared_ptr<Context>& context);
  /// Bound to a change of "maxCalculated_population": reads "metaValue".
  void UpdateMaxPopulation(const std::shared_ptr<Context>& context);

  static void Describe(Type<PopulationCounter>& type);

 private:
  void Show();

  float _population = 0;
  float _maxPopulation = 0;
};

}  // namespace tamsel
