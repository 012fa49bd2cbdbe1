#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace tamsel {
class HeadlessHost;
class HeroBase;
class ItemInstance;
class Object;
}  // namespace tamsel

namespace tamsel::testing {

/// A careless player: from the title it presses Play and then, frame after frame, presses, taps,
/// drags, holds, turns the wheel, pinches, resizes the window, pauses, changes the speed, leaves
/// for the title and comes back, mostly on the widgets that would answer and on the heroes and
/// the meadow beside the road, now and then anywhere. It is given gold and items so that it can
/// buy, equip and sell. After every frame it checks what must hold whatever the player does, and
/// stops at the first break with the seed, the frame and its last actions.
class Monkey {
 public:
  struct Hooks {
    HeadlessHost* host = nullptr;
    /// Runs one frame of `seconds`.
    std::function<void(float seconds)> step;
    /// The errors the engine reported since the last call.
    std::function<std::vector<std::string>()> takeReports;
    /// A phone's player: every press is a finger, the screen is a phone's, there is no wheel.
    bool byTouchAlone = false;
  };

  /// What a run went through, for the report.
  struct Tally {
    long frames = 0;
    long actions = 0;
    int runs = 0;                // game scenes entered
    int exits = 0;               // confirmed exits to the title
    int gamesOver = 0;           // runs lost
    int summons = 0;             // heroes that came to stand
    int itemsGiven = 0;          // copies put in the storage by the test
    int itemsGivenByFinger = 0;  // copies a finger carried onto a hero that took them
    int highestWave = 0;
  };

  Monkey(uint64_t seed, Hooks hooks);
  ~Monkey();

  /// Plays until `frames` frames have passed; gives the first broken rule, or empty.
  std::string Play(long frames);

  const Tally& Counts() const { return _tally; }

 private:
  struct Stop : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // One frame and the checks after it; throws Stop at a break.
  void Frame();
  void Frames(int count);
  void Check();
  [[noreturn]] void Fail(const std::string& what);
  void Note(const std::string& action);

  // The actions.
  void Act();
  void ActOnTitle();
  // The primary button by mouse or, with `_finger`, as a browser reports the first finger.
  void MoveTo(Vec2 at);
  void Down(Vec2 at);
  void Up(Vec2 at);
  void Tap(Vec2 at, int holdFrames = 0);
  void Drag(Vec2 from, Vec2 to, int steps, int holdAtEnd);
  void DragTile();
  // After the release of a copy carried to `to`, where `hovered` was the interface's hovered hero
  // before the lift: it is headed for the hero under the point, and given to it once confirmed.
  void CheckDrop(Vec2 to, const std::shared_ptr<ItemInstance>& copy, HeroBase* hovered);
  void CheckGiven(const std::shared_ptr<ItemInstance>& copy);
  void CheckGiven(const std::shared_ptr<ItemInstance>& copy, HeroBase* hero);
  void Summon();
  void Wheel();
  void Pinch();
  void Resize();
  void UseMenu();
  void TopUpGold();
  void GiveItem();

  // Where to aim.
  Vec2 AnyPoint();
  bool WidgetPoint(Vec2& at, std::string* name = nullptr);
  bool HeroPoint(Vec2& at);
  bool FieldPoint(Vec2& at);
  Vec2 Aim();
  bool Click(const std::string& path);

  // Random draws of the monkey's own, apart from the game's.
  float Uniform(float from, float to);
  int Int(int from, int to);  // both ends included
  bool Chance(float p);

  uint64_t _seed;
  Hooks _hooks;
  std::mt19937_64 _rng;
  Tally _tally;
  long _budget = 0;
  std::deque<std::string> _recent;
  int _loads = 0;
  int _checkedLoads = -1;
  bool _wasGameOver = false;
  bool _stingy = false;
  bool _finger = false, _down = false;
  // The hero a copy was last dropped on, until the drop is confirmed or cancelled.
  Ref<HeroBase> _dropTarget;
  /// The copies seen in a place at the last check, to tell a lost copy from a sold one.
  std::vector<std::weak_ptr<ItemInstance>> _seen;
  size_t _heroesSeen = 0;
  Disposable _onLoaded;
};

}  // namespace tamsel::testing
