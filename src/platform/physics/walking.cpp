#include "platform/physics/walking.h"

#include <algorithm>
#include <cmath>

#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {

Walking* g_walking = nullptr;

bool AgentsByCreation(const Agent* a, const Agent* b) {
  return a->CreationOrder() < b->CreationOrder();
}

Vec3 Flat(const Vec3& v) { return Vec3(v.x, 0, v.z); }

}  // namespace

Walking::Walking() {
  g_walking = this;
  if (!Scene::Exists()) return;
  for (Agent* agent : Scene::Active().FindComponents<Agent>()) {
    if (agent->IsActiveAndEnabled() && agent->WasCreated()) Register(*agent);
  }
}

Walking::~Walking() {
  for (Agent* agent : _agents) agent->_registered = false;
  if (g_walking == this) g_walking = nullptr;
}

void Walking::FindClosePairs() {
  size_t count = _agents.size();
  _close.clear();
  float widest = 0;
  bool finite = true;
  for (size_t i = 0; i < count; ++i) {
    widest = std::max(widest, std::abs(_agents[i]->radius));
    finite &= std::isfinite(_positions[i].x) && std::isfinite(_positions[i].z) &&
              std::isfinite(_agents[i]->radius);
  }
  if (!finite) {
    // A grid needs numbers: fall back to every pair.
    for (uint32_t i = 0; i < count; ++i) {
      for (uint32_t j = i + 1; j < count; ++j) _close.push_back({i, j});
    }
    return;
  }
  if (count < 2 || widest <= 0) return;
  // A grid on the ground with cells as wide as the two widest agents' reach, so that agents that
  // touch share a cell or sit in neighbouring ones; coarser when the crowd is spread thin.
  float reach = 2 * widest;
  Vec2 lo(_positions[0].x, _positions[0].z), hi = lo;
  for (size_t i = 1; i < count; ++i) {
    lo = glm::min(lo, Vec2(_positions[i].x, _positions[i].z));
    hi = glm::max(hi, Vec2(_positions[i].x, _positions[i].z));
  }
  // A little over the reach, so that rounding cannot put a touching pair two cells apart.
  float cell = reach * 1.001f;
  int columns = 1, rows = 1;
  const double budget = std::max<double>(64, 4.0 * static_cast<double>(count));
  for (;;) {
    columns = static_cast<int>(std::min(1e6f, std::floor((hi.x - lo.x) / cell))) + 1;
    rows = static_cast<int>(std::min(1e6f, std::floor((hi.y - lo.y) / cell))) + 1;
    if (static_cast<double>(columns) * rows <= budget) break;
    cell *= 1.5f;
  }
  auto column = [&](size_t i) {
    return std::min(columns - 1, static_cast<int>((_positions[i].x - lo.x) / cell));
  };
  auto row = [&](size_t i) {
    return std::min(rows - 1, static_cast<int>((_positions[i].z - lo.y) / cell));
  };
  // Counting sort into the cells, each agent's slot in its cell in slot order.
  _cellStart.assign(static_cast<size_t>(columns) * rows + 1, 0u);
  _cellOf.resize(count);
  for (size_t i = 0; i < count; ++i) {
    _cellOf[i] = static_cast<uint32_t>(row(i) * columns + column(i));
    ++_cellStart[_cellOf[i] + 1];
  }
  for (size_t c = 1; c < _cellStart.size(); ++c) _cellStart[c] += _cellStart[c - 1];
  _byCell.resize(count);
  _fill.assign(_cellStart.begin(), _cellStart.end() - 1);
  for (uint32_t i = 0; i < count; ++i) _byCell[_fill[_cellOf[i]]++] = i;

  for (uint32_t i = 0; i < count; ++i) {
    int x = static_cast<int>(_cellOf[i] % static_cast<uint32_t>(columns));
    int z = static_cast<int>(_cellOf[i] / static_cast<uint32_t>(columns));
    for (int dz = std::max(0, z - 1); dz <= std::min(rows - 1, z + 1); ++dz) {
      for (int dx = std::max(0, x - 1); dx <= std::min(columns - 1, x + 1); ++dx) {
        size_t c = static_cast<size_t>(dz) * columns + dx;
        for (uint32_t k = _cellStart[c]; k < _cellStart[c + 1]; ++k) {
          uint32_t j = _byCell[k];
          if (j <= i) continue;
          // Only the pairs that overlap now.
          Vec3 between = Flat(_positions[j] - _positions[i]);
          float touch = _agents[i]->radius + _agents[j]->radius;
          if (glm::dot(between, between) < touch * touch) _close.push_back({i, j});
        }
      }
    }
  }
  // In the order of the plain double loop, so that the pushes add up to the same last bit.
  std::sort(_close.begin(), _close.end());
}

Walking& Walking::Current() {
  if (!g_walking) throw InvalidOperationError("There is no walking system: add one to the engine.");
  return *g_walking;
}

bool Walking::Exists() { return g_walking != nullptr; }

void Walking::Register(Agent& agent) {
  if (agent._registered) return;
  agent._registered = true;
  _agents.insert(std::upper_bound(_agents.begin(), _agents.end(), &agent, AgentsByCreation),
                 &agent);
}

void Walking::Unregister(Agent& agent) {
  if (!agent._registered) return;
  agent._registered = false;
  _agents.erase(std::find(_agents.begin(), _agents.end(), &agent));
}

void Walking::Walk() {
  float dt = Time::Delta();
  if (dt <= 0 || _agents.empty()) return;
  size_t count = _agents.size();
  _positions.resize(count);
  _pushes.assign(count, Vec3(0));
  for (size_t i = 0; i < count; ++i) _positions[i] = _agents[i]->GetTransform().Position();

  // Pushes, from where everyone stands now. Two on one spot part along the first one's right.
  float share = 0.5f * std::min(1.0f, SeparationRate * dt);
  FindClosePairs();
  for (auto [i, j] : _close) {
    Vec3 between = Flat(_positions[j] - _positions[i]);
    float reach = _agents[i]->radius + _agents[j]->radius;
    float distance2 = glm::dot(between, between);
    if (distance2 >= reach * reach) continue;
    float distance = std::sqrt(distance2);
    Vec3 away;
    if (distance > 1e-4f) {
      away = between / distance;
    } else {
      away = _agents[i]->GetTransform().Right();
      away = glm::length(Flat(away)) > 1e-4f ? glm::normalize(Flat(away)) : Vec3(1, 0, 0);
    }
    Vec3 push = away * ((reach - distance) * share);
    _pushes[i] -= push;
    _pushes[j] += push;
  }

  for (size_t i = 0; i < count; ++i) {
    Agent& agent = *_agents[i];
    Transform& transform = agent.GetTransform();
    Vec3 position = _positions[i];
    Vec3 push = _pushes[i];
    if (agent._hasPath && !agent.isStopped) {
      Vec3 toGo = agent._destination - position;
      float distance = glm::length(toGo);
      float left = distance - std::max(agent.stoppingDistance, 0.0f);
      Vec3 direction = distance > 0 ? toGo / distance : Vec3(0);
      float step = agent.speed * dt;
      if (step >= left - 1e-5f) {
        // Land on the point itself, not on a sum that rounding moved.
        if (left > 0) {
          position = agent.stoppingDistance > 0
                         ? agent._destination - direction * agent.stoppingDistance
                         : agent._destination;
        }
        agent.ResetPath();
      } else {
        position += direction * step;
        agent._velocity = direction * agent.speed;
        // Only the sideways part of a push: it should not hold an agent back or hurry it on.
        Vec3 ahead = Flat(direction);
        if (glm::length(ahead) > 1e-4f) {
          ahead = glm::normalize(ahead);
          push -= ahead * glm::dot(push, ahead);
          if (agent.updateRotation) {
            transform.SetRotation(
                RotateTowards(transform.Rotation(), LookRotation(ahead), agent.angularSpeed * dt));
          }
        }
      }
    } else {
      agent._velocity = Vec3(0);
    }
    if (position != _positions[i] || push != Vec3(0)) transform.SetPosition(position + push);
  }
}

}  // namespace tamsel
