#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/disposable.h"
#include "platform/core/math.h"

namespace tamsel {
class HeroBase;
class HeroData;
}  // namespace tamsel

namespace tamsel::testing {

/// A plain player who keeps to the rules of a run: summons offers beside the road by dragging
/// them there (and cancels where the game says no), buys Fire levels, upgrades heroes as soon as
/// the game lets them, puts items from the storage on heroes with a free slot and drinks juices.
/// It acts through the same operations the interface calls, one decision round at a time.
class ScriptedPlayer {
 public:
  /// `step` runs one frame of the engine.
  explicit ScriptedPlayer(std::function<void()> step);
  ~ScriptedPlayer();

  /// One round of decisions: items, then gold, then the start of a wave whose countdown runs.
  void Act();

  /// What the run has seen so far.
  int Kills() const { return _kills; }
  /// The hero types fielded, by the stem of their name key.
  const std::set<std::string>& TypesFielded() const { return _types; }
  /// The highest upgrade tier fielded, counted from 0.
  int HighestTier() const { return _highestTier; }

 private:
  struct Spot {
    Vec3 position;
    float coverage;
  };

  void UseItems();
  bool Summon();
  bool Upgrade();
  bool BuyElementLevel();
  void StartWaveWhenCleared();
  /// Drags the offer at `index` to `spot` and confirms where the game allows it.
  bool PlaceOffer(size_t index, const Vec3& spot);
  void Note(HeroBase& base);
  std::vector<HeroBase*> Heroes() const;
  void MakeSpots();

  std::function<void()> _step;
  std::vector<Spot> _spots;       // beside the road, best first
  std::vector<Vec3> _refused;     // spots the game refused
  std::vector<MemberPtr> _known;  // heroes whose kills are counted
  DisposableBag _watches;
  std::set<std::string> _types;
  int _kills = 0;
  int _highestTier = 0;
};

/// The stem of a tier's name key, which names its hero type ("heroName_archer" for every archer).
std::string TypeOf(const HeroData& tier);

}  // namespace tamsel::testing
