#pragma once

#include <vector>

#include "platform/physics/agent.h"
#include "platform/scene/engine.h"

namespace tamsel {

/// Moves every enabled agent in its `Walk` turn of the frame, by game time: nothing moves while
/// the time scale is 0. Agents are handled in the order they were made, and their pushes on each
/// other are worked out from where all of them stood before any moved.
class Walking final : public EngineSystem {
 public:
  /// The share of an overlap between two agents that they close in a second.
  static constexpr float SeparationRate = 2.0f;

  Walking();
  ~Walking() override;
  static Walking& Current();
  static bool Exists();

  void Walk() override;

 private:
  friend class Agent;
  void Register(Agent& agent);
  void Unregister(Agent& agent);
  /// Fills `_close` with the pairs of agents that may overlap: all that touch, and every pair
  /// when a position is not a number.
  void FindClosePairs();

  std::vector<Agent*> _agents;  // in creation order
  std::vector<Vec3> _positions, _pushes;
  std::vector<uint32_t> _byCell;                      // agents by cell of the ground grid
  std::vector<uint32_t> _cellStart, _cellOf, _fill;   // that grid's cells, and each agent's
  std::vector<std::pair<uint32_t, uint32_t>> _close;  // pairs that may touch, in slot order
};

}  // namespace tamsel
