#pragma once

#include <string>

#include "framework/outcomes/outcome.h"
#include "platform/animation/animator.h"
#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace tamsel {

// Thin steps with which data changes the scene when a trigger fires. Each resolves its target,
// then its value, and applies it once; a run that finds no target evaluates no value. Where a
// target may be left out, the destination member's scene object stands in.

/// The scene object of the context's destination, or none without a context or a destination.
Object* DestinationObject(const ContextPtr& context);

class OLoadScene final : public Outcome {
 public:
  std::string sceneName;
  DV<MaybeText> sceneName_D;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OLoadScene>& type);
};

class OSetActive final : public Outcome {
 public:
  Ref<Object> gameObject;
  DV<Ref<Object>> gameObject_D;
  bool active = false;
  DV<bool> active_D;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetActive>& type);
};

class OSetEnabled final : public Outcome {
 public:
  Ref<Component> behaviour;
  DV<bool> enabled;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetEnabled>& type);
};

/// Sets the engine's time scale; 0 stops game time and every timer that runs on it.
class OSetTimeScale final : public Outcome {
 public:
  float timeScale = 1;
  DV<float> timeScale_D;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetTimeScale>& type);
};

/// Sets the position, or adds to it with `add`; relative to the parent with `local`.
class OSetTransformPosition final : public Outcome {
 public:
  Ref<Object> transform;
  DV<TransformRef> transform_D;
  DV<Vec3> newPosition;
  bool add = false;
  bool local = false;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetTransformPosition>& type);
};

/// Sets the world rotation.
class OSetTransformRotation final : public Outcome {
 public:
  Ref<Object> transform;
  DV<TransformRef> transform_D;
  DV<Quat> newRotation;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetTransformRotation>& type);
};

/// Sets the local scale to the same factor on every axis.
class OSetTransformScaleAll final : public Outcome {
 public:
  Ref<Object> transform;
  DV<TransformRef> transform_D;
  float scale = 1;
  DV<float> scale_D;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetTransformScaleAll>& type);
};

/// Plays one variant of a named sound effect.
class OPlaySound final : public Outcome {
 public:
  std::string sound;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OPlaySound>& type);
};

/// Sets a float parameter of an animator, only while the animator is active and enabled.
class OSetAnimatorFloat final : public Outcome {
 public:
  Ref<Animator> animator;
  DV<Ref<Animator>> animator_D;
  Name parameter;
  float newValue = 0;
  DV<float> newValue_D;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetAnimatorFloat>& type);
};

/// Runs `outcome` once the translations are loaded: at once when they are, else when they come,
/// with the context it was given. Waits run in the order they began; none is tied to a holder.
class OAwaitLocalisation final : public Outcome {
 public:
  OutcomePtr outcome;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OAwaitLocalisation>& type);
};

}  // namespace tamsel
