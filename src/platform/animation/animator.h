#pragma once

#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/core/callbacks.h"
#include "platform/core/name.h"
#include "platform/core/ordered_map.h"
#include "platform/data/ordered.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace tamsel {

template <class T>
class Type;
template <class T>
class RecordFields;

/// A state plays one clip of the model, at `speed` times the float parameter `speedParameter`
/// when that is named (an attack that keeps pace with its hero's attack speed).
struct AnimatorState {
  static constexpr const char* RecordName = "an animator state";
  Name name;
  Name clip;  // none: the state only keeps time, over one second
  float speed = 1;
  Name speedParameter;

  static void DescribeRecord(RecordFields<AnimatorState>& fields);
};

enum class ConditionMode { If, IfNot, Greater, Less };

/// `If` holds for a set bool or a pending trigger, `IfNot` for the opposite; `Greater` and `Less`
/// compare a float parameter with `threshold`.
struct AnimatorCondition {
  static constexpr const char* RecordName = "an animator condition";
  Name parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;

  static void DescribeRecord(RecordFields<AnimatorCondition>& fields);
};

/// Leaves `from` (none: any state but `to`'s own cross-fade) for `to` once every condition holds
/// and, when `exitTime` is 0 or more, the state has played that far (normalised). A transition
/// must have a condition or an exit time. Triggers it tests are used up when it is taken.
struct AnimatorTransition {
  static constexpr const char* RecordName = "an animator transition";
  Name from;
  Name to;
  std::vector<AnimatorCondition> when;
  float exitTime = -1;
  float duration = 0.1f;  // seconds of cross-fade

  static void DescribeRecord(RecordFields<AnimatorTransition>& fields);
};

/// Raised when a state's clip passes a normalised time, once each loop.
struct AnimatorEvent {
  static constexpr const char* RecordName = "an animator event";
  Name state;
  float time = 0;
  Name name;

  static void DescribeRecord(RecordFields<AnimatorEvent>& fields);
};

/// Moves a model's bones by a small state machine over its clips, driven by parameters that game
/// code sets. It runs in the engine's animation phase and needs no screen: its parameters, state
/// and time can be read in a test. The clips are those of the model of the `MeshRenderer` on its
/// object or below; without one it still keeps states and time.
class Animator final : public Component {
 public:
  std::vector<AnimatorState> states;  // the first is where it starts
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimatorEvent> events;
  OrderedMap<Name, float> floats;
  OrderedMap<Name, bool> bools;
  OrderedSet triggers;
  /// Raised with an event's name; game code may react in any way, even by destroying the object.
  Callbacks<Name> onEvent;

  void SetTrigger(Name parameter);
  void ResetTrigger(Name parameter);
  bool GetTrigger(Name parameter) const;  // whether it is set and not yet used up
  void SetBool(Name parameter, bool value);
  bool GetBool(Name parameter) const;
  void SetFloat(Name parameter, float value);
  float GetFloat(Name parameter) const;

  Name CurrentState() const;
  /// How far the current state has played, in clip lengths: 1.5 is halfway into its second loop.
  float NormalizedTime() const { return _current.NormalizedTime(); }
  bool InTransition() const { return _next.state >= 0; }
  /// The state being faded to; none outside a transition.
  Name NextState() const;
  /// Jumps to a state at once, at a normalised time.
  void Play(Name state, float normalizedTime = 0);
  /// Fades to a state over `seconds`.
  void CrossFade(Name state, float seconds);
  /// Whether a clip of that name is known, for checks.
  bool HasClip(Name clip) const;

  /// One step of the animation phase.
  void Advance(float seconds);

  void Created() override;
  void Enabled() override;
  void Disabled() override;

  static void Describe(Type<Animator>& type);

 private:
  struct Playing {
    int state = -1;
    float time = 0;  // seconds into the state, before wrapping
    const AnimationClip* clip = nullptr;
    float NormalizedTime() const;
  };

  int FindState(Name name) const;
  const AnimatorState& State(int index) const { return states[index]; }
  Playing Start(int state, float normalizedTime) const;
  float SpeedOf(const Playing& playing) const;
  bool Holds(const AnimatorTransition& transition) const;
  void TakeTransitions();
  void Pose();
  void RaiseEvents(const Playing& playing, float before);
  [[noreturn]] void Unknown(const char* kind, Name parameter) const;

  MeshRenderer* Renderer() const;

  Playing _current, _next;
  float _fade = 0, _fadeDuration = 0;
  std::vector<Name> _pending;  // triggers set and not yet used up
  std::vector<BonePlacement> _a, _b;
  Ref<MeshRenderer> _renderer;
};

}  // namespace tamsel
