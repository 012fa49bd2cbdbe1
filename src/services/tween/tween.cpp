/*
 * Moves numbers along a curve once a frame, as a routine on the scene's current Tween component.
 * Tween::Do puts all it needs in one shared State, which the routine advances each time it
 * resumes; TweenPos builds on it by tweening a fraction from 0 to 1 and turning that into
 * movement. A Tween must have been created before a tween with a non-zero duration starts.
 */
#include "services/tween/tween.h"

#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {

Curve& LinearCurve() {
  static Curve curve = Curve::Linear(0, 0, 1, 1);
  return curve;
}

Curve& EaseCurve() {
  // 3u^2 - 2u^3: zero slope at both ends.
  static Curve curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
  return curve;
}

}  // namespace

Ref<Tween> Tween::_instance;

void Tween::Created() { _instance = this; }

const Curve& Tween::Linear() { return LinearCurve(); }
const Curve& Tween::EaseIO() { return EaseCurve(); }
void Tween::SetLinear(Curve curve) { LinearCurve() = std::move(curve); }
void Tween::SetEaseIO(Curve curve) { EaseCurve() = std::move(curve); }

Tween::HandlePtr Tween::Do(float from, float to, float over, const Curve* via,
                           std::function<void(float)> step, std::function<void()> then) {
  if (over == 0) {
    if (step) step(to);
    if (then) then();
    return nullptr;
  }
  Ref<Tween> host = _instance;
  if (!host) throw NullReferenceError("There is no Tween in this scene.");
  auto handle = std::make_shared<Handle>();
  struct State {
    float over, delta, at, prev = 0, t = 0;
    Curve via;
    std::function<void(float)> step;
    std::function<void()> then;
    HandlePtr handle;
    bool waiting = false;
  };
  // The curve is copied, so a later SetLinear or SetEaseIO leaves a running tween unchanged.
  auto state = std::make_shared<State>(State{over, to - from, from, 0, 0, via ? *via : Linear(),
                                             std::move(step), std::move(then), handle});
  host->StartRoutine([state]() -> Wait {
    State& s = *state;
    if (s.t < s.over) {
      // Each step happens at the end of a frame: the first wait is for this one.
      if (!s.waiting) {
        s.waiting = true;
        return Wait::EndOfFrame();
      }
      // A disposed tween ends here without calling `then`.
      if (s.handle->Disposed()) return Wait::Done();
      s.t += Time::Delta();
      float a = s.via.Evaluate(s.t / s.over);
      // Adds the change since the last step: from 10 to 20, a at 0.25 then 0.5 gives 12.5, then
      // 15.
      s.at += a * s.delta - s.prev;
      s.prev = a * s.delta;
      if (s.step) s.step(s.at);
      if (s.t < s.over) return Wait::EndOfFrame();
    }
    if (s.then) s.then();
    return Wait::Done();
  });
  return handle;
}

Tween::HandlePtr TweenPos(Transform& transform, Vec3 to, float over, const Curve* via,
                          std::function<void()> then) {
  Ref<Object> object = transform.GetObject();
  Vec3 delta = to - transform.Position();
  auto travelled = std::make_shared<Vec3>(0);
  return Tween::Do(
      0, 1, over, via,
      [object, delta, travelled](float p) {
        Transform& t = object->transform;
        // Takes back its own last offset before adding the new one: with delta 10, p going from
        // 0.25 to 0.5 adds 5 - 2.5 = 2.5, and outside movement stays.
        t.SetPosition(t.Position() - *travelled + delta * p);
        *travelled = delta * p;
      },
      std::move(then));
}

}  // namespace tamsel
