/*
 * Runs a state machine over a model's clips. Each step takes at most one transition, moves the
 * playing state and the one being faded to forward in time, writes the blended pose to the
 * renderer, and then raises the events passed. Both play positions are held as a state index,
 * seconds and a clip, where a negative index means nothing plays there. Creation starts the first
 * state, while enabling and disabling put the animator on and off the list that the animation
 * phase walks. Game code steers it through declared parameters; a set trigger waits until a
 * transition uses it up or it is reset.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation_system.h"
#include "platform/animation/clip_data.h"
#include "platform/core/error.h"
#include "platform/data/type.h"
#include "platform/model/model_description.h"

namespace tamsel {

// These specialisations stand ahead of the Describe functions because C++ wants a specialisation
// declared before the first use that would instantiate it.
template <>
struct Value<AnimatorState> : RecordValue<AnimatorState> {};
template <>
struct Value<AnimatorCondition> : RecordValue<AnimatorCondition> {};
template <>
struct Value<AnimatorTransition> : RecordValue<AnimatorTransition> {};
template <>
struct Value<AnimatorEvent> : RecordValue<AnimatorEvent> {};

void AnimatorState::DescribeRecord(RecordFields<AnimatorState>& fields) {
  fields.Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed)
      .Field("speedParameter", &AnimatorState::speedParameter);
}

void AnimatorCondition::DescribeRecord(RecordFields<AnimatorCondition>& fields) {
  fields.Field("parameter", &AnimatorCondition::parameter)
      .Field("mode", &AnimatorCondition::mode)
      .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::DescribeRecord(RecordFields<AnimatorTransition>& fields) {
  fields.Field("from", &AnimatorTransition::from)
      .Field("to", &AnimatorTransition::to)
      .Field("when", &AnimatorTransition::when)
      .Field("exitTime", &AnimatorTransition::exitTime)
      .Field("duration", &AnimatorTransition::duration);
}

void AnimatorEvent::DescribeRecord(RecordFields<AnimatorEvent>& fields) {
  fields.Field("state", &AnimatorEvent::state)
      .Field("time", &AnimatorEvent::time)
      .Field("name", &AnimatorEvent::name);
}

void Animator::Describe(Type<Animator>& type) {
  type.Field("states", &Animator::states)
      .Field("transitions", &Animator::transitions)
      .Field("events", &Animator::events)
      .Field("floats", &Animator::floats)
      .Field("bools", &Animator::bools)
      .Field("triggers", &Animator::triggers);
  type.Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("SetBool", &Animator::SetBool)
      .Method("SetFloat", &Animator::SetFloat);
}

// A state without a clip, or with one of no length, counts one second as its length. The result is
// not wrapped: 3 s into a 2 s clip is 1.5, which lets events tell one loop from the next.
float Animator::Playing::NormalizedTime() const {
  float length = clip && clip->length > 0 ? clip->length : 1.0f;
  return time / length;
}

void Animator::Unknown(const char* kind, Name parameter) const {
  throw ArgumentError(Path() + ": no " + kind + " parameter \"" + parameter.Str() + "\"");
}

void Animator::SetTrigger(Name parameter) {
  if (!triggers.Contains(parameter.Str())) Unknown("trigger", parameter);
  // A trigger set twice before it is used is held once, so it drives one transition and not two.
  if (!GetTrigger(parameter)) _pending.push_back(parameter);
}

void Animator::ResetTrigger(Name parameter) {
  if (!triggers.Contains(parameter.Str())) Unknown("trigger", parameter);
  _pending.erase(std::remove(_pending.begin(), _pending.end(), parameter), _pending.end());
}

// An undeclared name reads as false here instead of throwing; Holds makes that check itself.
bool Animator::GetTrigger(Name parameter) const {
  return std::find(_pending.begin(), _pending.end(), parameter) != _pending.end();
}

void Animator::SetBool(Name parameter, bool value) {
  bool* found = bools.Find(parameter);
  if (!found) Unknown("bool", parameter);
  *found = value;
}

bool Animator::GetBool(Name parameter) const {
  const bool* found = bools.Find(parameter);
  if (!found) Unknown("bool", parameter);
  return *found;
}

void Animator::SetFloat(Name parameter, float value) {
  float* found = floats.Find(parameter);
  if (!found) Unknown("float", parameter);
  *found = value;
}

float Animator::GetFloat(Name parameter) const {
  const float* found = floats.Find(parameter);
  if (!found) Unknown("float", parameter);
  return *found;
}

Name Animator::CurrentState() const {
  return _current.state >= 0 ? State(_current.state).name : Name();
}

Name Animator::NextState() const { return _next.state >= 0 ? State(_next.state).name : Name(); }

int Animator::FindState(Name name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool Animator::HasClip(Name clip) const {
  MeshRenderer* renderer = Renderer();
  const ModelDescription* model =
      renderer && renderer->GetDescription() ? renderer->GetDescription().get() : nullptr;
  return model && model->clips.Find(clip);
}

// Builds a play position without touching the animator, so a throw here leaves the state that is
// playing as it was. A clip name is checked only when the model has clips at all; otherwise the
// state just keeps time. A normalised time of 0.5 in a 2 s clip starts at 1 s.
Animator::Playing Animator::Start(int state, float normalizedTime) const {
  Playing playing;
  playing.state = state;
  MeshRenderer* renderer = Renderer();
  if (renderer && renderer->GetDescription() && !State(state).clip.Empty() &&
      !renderer->GetDescription()->clips.Empty()) {
    playing.clip = renderer->GetDescription()->clips.Find(State(state).clip);
    if (!playing.clip) {
      throw ArgumentError(Path() + ": state \"" + State(state).name.Str() + "\" plays clip \"" +
                          State(state).clip.Str() + "\", which the model lacks");
    }
  }
  playing.time =
      normalizedTime * (playing.clip && playing.clip->length > 0 ? playing.clip->length : 1.0f);
  return playing;
}

void Animator::Play(Name state, float normalizedTime) {
  int index = FindState(state);
  if (index < 0) throw ArgumentError(Path() + ": no state \"" + state.Str() + "\"");
  _current = Start(index, normalizedTime);
  _next = Playing{};
  // Posed at once, so the model does not keep the old state's pose until the next step.
  Pose();
}

void Animator::CrossFade(Name state, float seconds) {
  int index = FindState(state);
  if (index < 0) throw ArgumentError(Path() + ": no state \"" + state.Str() + "\"");
  // With no time to fade over, or no state to fade from, this is a plain jump.
  if (seconds <= 0 || _current.state < 0) {
    Play(state);
    return;
  }
  // Replaces any fade in progress: the current state stays the source, and the fade clock starts
  // again from zero.
  _next = Start(index, 0);
  _fade = 0;
  _fadeDuration = seconds;
}

float Animator::SpeedOf(const Playing& playing) const {
  const AnimatorState& state = State(playing.state);
  float speed = state.speed;
  // The parameter multiplies the state's own speed: speed 2 with a parameter of 1.5 plays at 3. A
  // named parameter that is not declared throws.
  if (!state.speedParameter.Empty()) speed *= GetFloat(state.speedParameter);
  return speed;
}

// Only tests; triggers are used up by TakeTransitions once everything holds, so a transition that
// fails on a later condition does not lose them.
bool Animator::Holds(const AnimatorTransition& transition) const {
  if (transition.when.empty() && transition.exitTime < 0) return false;
  // Compared with the unwrapped time, so an exit time of 0.9 stays reached in later loops instead
  // of having to be hit again in each.
  if (transition.exitTime >= 0 && _current.NormalizedTime() < transition.exitTime) return false;
  for (const AnimatorCondition& condition : transition.when) {
    const Name& p = condition.parameter;
    switch (condition.mode) {
      case ConditionMode::If:
      case ConditionMode::IfNot: {
        // When a bool and a trigger share the name, the bool decides.
        bool set = bools.Find(p) ? *bools.Find(p) : GetTrigger(p);
        if (!bools.Find(p) && !triggers.Contains(p.Str())) Unknown("bool or trigger", p);
        if (set != (condition.mode == ConditionMode::If)) return false;
        break;
      }
      case ConditionMode::Greater:
        if (!(GetFloat(p) > condition.threshold)) return false;
        break;
      case ConditionMode::Less:
        if (!(GetFloat(p) < condition.threshold)) return false;
        break;
    }
  }
  return true;
}

// List order is priority: the first transition that holds is taken and the rest wait for a later
// step.
void Animator::TakeTransitions() {
  // One transition a step; while fading, only towards another state than the one faded to.
  for (const AnimatorTransition& transition : transitions) {
    bool fromHere = transition.from.Empty() || transition.from == CurrentState();
    if (!fromHere || (InTransition() && transition.to == NextState())) continue;
    // A fade can be interrupted only by a transition that names no source state.
    if (InTransition() && !transition.from.Empty()) continue;
    if (!Holds(transition)) continue;
    for (const AnimatorCondition& condition : transition.when) {
      if (condition.mode == ConditionMode::If && triggers.Contains(condition.parameter.Str()))
        ResetTrigger(condition.parameter);
    }
    // The new fade leaves from the state that was being faded to, at the time it has reached. This
    // must come before CrossFade, which overwrites _next.
    if (InTransition()) _current = _next;
    CrossFade(transition.to, transition.duration);
    return;
  }
}

void Animator::RaiseEvents(const Playing& playing, float before) {
  float now = playing.NormalizedTime();
  // Time that stood still or ran backwards raises nothing.
  if (now <= before) return;
  const Name state = State(playing.state).name;
  for (const AnimatorEvent& event : events) {
    if (event.state != state) continue;
    // Each crossing of the event's time, in the loops passed this step.
    bool loops = !playing.clip || playing.clip->loop;
    // The first crossing after `before`. For an event at 0.25 and a step from 0.9 to 2.3,
    // floor(0.65) + 1 + 0.25 is 1.25, so it is raised for 1.25 and 2.25.
    float first = std::floor(before - event.time) + 1 + event.time;
    for (float at = first; at <= now; at += 1.0f) {
      if (at <= before) continue;
      if (!loops && at > 1.0f) break;
      onEvent.Invoke(event.name);
      if (!loops) break;
    }
  }
}

void Animator::Advance(float seconds) {
  if (_current.state < 0) return;
  // A model below this object is set up after it, so clips found late are taken here.
  if (!_current.clip) _current.clip = Start(_current.state, 0).clip;
  TakeTransitions();
  // Read after the transition is taken, so a state that has just started is measured from its own
  // start and not from the old state's time.
  float before = _current.NormalizedTime(), nextBefore = _next.NormalizedTime();
  _current.time += seconds * SpeedOf(_current);
  // Copies, because the end of a fade moves _next into _current and a handler may change both
  // before their events are raised.
  Playing current = _current, next;
  if (InTransition()) {
    _next.time += seconds * SpeedOf(_next);
    _fade += seconds;
    next = _next;
    // The target becomes the current state with the time it gathered while fading, so its motion
    // carries on without a restart.
    if (_fade >= _fadeDuration) {
      _current = _next;
      _next = Playing{};
    }
  }
  Pose();
  // Last: a handler may play another state, or destroy the object.
  RaiseEvents(current, before);
  if (next.state >= 0) RaiseEvents(next, nextBefore);
}

void Animator::Pose() {
  MeshRenderer* renderer = Renderer();
  if (!renderer || !renderer->GetSkeleton() || renderer->Pose().Count() < 1) return;
  const Skeleton& skeleton = *renderer->GetSkeleton();
  SkeletonPose& pose = renderer->Pose();
  auto sample = [&](const Playing& playing, std::vector<BonePlacement>& out) {
    if (playing.clip) {
      playing.clip->Sample(playing.time, skeleton, out);
    } else {
      // A clip without tracks gives the rest pose, so a state without a clip can still be faded to
      // or from.
      AnimationClip{}.Sample(0, skeleton, out);
    }
  };
  sample(_current, _a);
  if (InTransition()) {
    sample(_next, _b);
    // The lower bound keeps the division away from zero. At 0.05 s of a 0.1 s fade the weight is
    // 0.5.
    float weight = std::clamp(_fade / std::max(_fadeDuration, 1e-6f), 0.0f, 1.0f);
    for (size_t i = 0; i < _a.size(); ++i) _a[i] = Blend(_a[i], _b[i], weight);
  }
  for (int i = 0; i < pose.Count() && i < static_cast<int>(_a.size()); ++i) {
    pose.SetLocal(i, _a[i].position, _a[i].rotation, _a[i].scale);
  }
}

MeshRenderer* Animator::Renderer() const {
  // While no renderer is held, the search is repeated on each call, so one added after creation is
  // still found.
  if (_renderer) return _renderer.Get();
  return GetComponentInChildren<MeshRenderer>();
}

void Animator::Created() {
  _renderer = GetComponentInChildren<MeshRenderer>();
  // With no states the index stays negative, and Advance does nothing until Play or CrossFade
  // starts one.
  if (!states.empty()) Play(states.front().name);
}

void Animator::Enabled() { AnimationRegistry::Get().animators.Add(this); }

void Animator::Disabled() { AnimationRegistry::Get().animators.Remove(this); }

}  // namespace tamsel
