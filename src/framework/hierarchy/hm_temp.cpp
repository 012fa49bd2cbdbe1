/*
 * Runs effects that last for a time on a destination. Creation either refreshes the effect active
 * under the same destination and key or makes a new one, which may be laid over the old. A shared
 * map holds the top of each such stack, and the effects link to their neighbours. Start runs its
 * outcomes in order and only then watches duration and condition, either of which can end the
 * effect. Ending runs the stop outcomes, repairs the links and lets the effect below play again.
 * One variant supplies outcomes that manage a copied scene object.
 */
#include "framework/hierarchy/hm_temp.h"

#include <unordered_map>

#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/required.h"
#include "framework/scene_statics.h"
#include "platform/core/error.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

struct StackKey {
  uint64_t dest;  // the destination's serial, 0 for none
  Name key;
  bool operator==(const StackKey& other) const { return dest == other.dest && key == other.key; }
};
struct StackKeyHash {
  size_t operator()(const StackKey& k) const {
    return std::hash<uint64_t>()(k.dest) ^ k.key.Id() * 0x9E3779B1u;
  }
};
uint64_t SerialOf(const MemberPtr& member) { return member ? member->Serial() : 0; }

/// The top effect of each (destination, key). Looked up, never walked.
using ActiveTemps = std::unordered_map<StackKey, std::shared_ptr<HMTemp>, StackKeyHash>;

ActiveTemps& Active() {
  static ActiveTemps active;
  // The map is static and would otherwise carry effects of an unloaded scene into the next,
  // keeping them alive and findable.
  ResetAtSceneUnload(&active, [] { HMTemp::ClearActiveTemps(); });
  return active;
}

std::shared_ptr<HMTemp> FindActive(const MemberPtr& dest, Name key) {
  // Effects without a key do not stack, so no earlier one is found.
  if (key.Empty()) return nullptr;
  ActiveTemps& active = Active();
  auto found = active.find(StackKey{SerialOf(dest), key});
  return found == active.end() ? nullptr : found->second;
}

const Name kDest("dest");

}  // namespace

void HMTempOutcomes::Describe(Type<HMTempOutcomes>& type) {
  type.Field("beforeStart", &HMTempOutcomes::beforeStart)
      .Field("play", &HMTempOutcomes::play)
      .Field("afterStart", &HMTempOutcomes::afterStart)
      .Field("refreshed", &HMTempOutcomes::refreshed)
      .Field("beforeStop", &HMTempOutcomes::beforeStop)
      .Field("pause", &HMTempOutcomes::pause)
      .Field("afterStop", &HMTempOutcomes::afterStop);
}

void HMTemp::ClearActiveTemps() { Active().clear(); }

std::shared_ptr<HMTemp> HMTemp::Create(const ContextPtr& context, HMTempOutcomesPtr outcomes,
                                       Options options) {
  if (!context || !context->src) return nullptr;
  MemberPtr dest = context->dest;
  if (!dest || dest->Destroyed()) return nullptr;
  if (!outcomes) throw ArgumentMissingError("A temporary effect needs its outcomes.");

  std::shared_ptr<HMTemp> active = FindActive(dest, options.key);
  // A refresh keeps the active effect and uses only the new duration; new outcomes, condition,
  // categories and labels are ignored.
  if (active && !options.overrideCurrent) {
    if (options.duration) {
      // Restarted first, since for the same duration object SetDuration returns at once and the
      // existing watch goes on.
      options.duration->Restart(Context::Make(active, dest, context));
      active->SetDuration(options.duration);
    }
    // A refresh whose duration ended the effect at once leaves it ended.
    if (active->_hasStopped) return active;
    active->Do(active->_lifecycle->refreshed);
    active->onRefreshed.Invoke();
    return active;
  }

  ReactiveShare<bool> condition;
  if (options.conditionFunc) {
    condition = options.conditionFunc(dest);
    // A condition that is already false gives no effect, and nothing has been linked yet that
    // would need undoing.
    if (condition && !condition.obj->Value()) return nullptr;  // the share goes here
  }

  auto temp = std::make_shared<HMTemp>();
  temp->SetHierarchyParent(context->src);
  temp->categories = options.categories ? options.categories : context->src->categories;
  temp->_lifecycle = std::move(outcomes);
  temp->Key = options.key;
  temp->_condition = std::move(condition);
  temp->Dest()->Set(dest);
  if (options.labelsFunc) options.labels = options.labelsFunc();
  if (!options.labels.empty()) temp->ApplyLabels(std::move(options.labels));

  if (active) {
    // Linked before the pause, because a pause outcome may check for a successor and keep the
    // shared object for it.
    active->OverriddenBy = temp;
    temp->Overrides = active;
    active->SetPlaying(false);
  }
  if (!options.key.Empty()) Active()[StackKey{SerialOf(dest), options.key}] = temp;
  if (options.duration) {
    options.duration->Restart(Context::Make(temp, dest, context));
    // Only stored here, as the effect has not started; Start begins the watch.
    temp->SetDuration(options.duration);
  }
  temp->HostEnabled();
  return temp;
}

void HMTemp::SetDuration(DurationPtr duration) {
  if (duration == _duration) return;
  _duration = std::move(duration);
  if (_hasStarted && !_hasStopped) WatchDuration();
}

void HMTemp::WatchDuration() {
  _durationDisp.Dispose();
  if (!_duration) return;
  // Held weakly: the effect owns this subscription, and a strong pointer in it would keep the
  // effect alive through itself.
  std::weak_ptr<HMTemp> weak = SelfTemp();
  _durationDisp = _duration->Elapsed()->Subscribe([weak](const bool& elapsed) {
    if (!elapsed) return;
    if (auto self = weak.lock()) self->Destroy();
  });
}

const ContextPtr& HMTemp::Ctx() {
  if (!_ctx) _ctx = Context::Make(Self(), Dest()->Value());
  return _ctx;
}

void HMTemp::Do(const OutcomePtr& outcome) {
  if (outcome) outcome->DoOutcome(Ctx());
}

void HMTemp::SetPlaying(bool playing) {
  if (playing == _playing) return;
  if (playing) {
    Do(_lifecycle->play);
    onPlay.Invoke();
  } else {
    Do(_lifecycle->pause);
    onPause.Invoke();
  }
  _playing = playing;
}

void HMTemp::HostEnabled() {
  HMAttached::HostEnabled();
  if (_hasStarted) {
    // A started effect resumes when its host comes back, unless another lies over it.
    if (!_hasStopped) SetPlaying(_playing || !OverriddenBy);
    return;
  }
  Start();
}

// The duration is watched only once the start has run: one that has already elapsed then ends the
// effect at once, instead of ending it before its start outcomes and leaving the effect on. Each
// step checks whether the one before ended the effect, so no start outcome runs after its stop.
void HMTemp::Start() {
  // Outcomes and events may end the effect, and this keeps the object alive until the method
  // returns.
  std::shared_ptr<HMTemp> keep = SelfTemp();
  _hasStarted = true;
  EnsureBehaviourConnection();
  Do(_lifecycle->beforeStart);
  onBeforeStart.Invoke();
  if (_hasStopped) return;
  // A start outcome may already have put another effect on top; this one then starts without
  // playing.
  SetPlaying(_playing || !OverriddenBy);
  if (_hasStopped) return;
  Do(_lifecycle->afterStart);
  onAfterStart.Invoke();
  if (_hasStopped) return;
  WatchDuration();
  if (_hasStopped || !_condition) return;
  std::weak_ptr<HMTemp> weak = keep;
  _condition.ExtraDisposables().Add(_condition.obj->Subscribe([weak](const bool& holds) {
    if (holds) return;
    if (auto self = weak.lock()) self->Destroy();
  }));
}

void HMTemp::HostDisabled() {
  // Pauses without stopping: duration and condition are still watched and can end the effect
  // meanwhile.
  if (!_hasStopped) SetPlaying(false);
}

void HMTemp::Destroy() {
  if (Destroyed()) return;
  if (_hasStopped) {
    // Reached again while its stop outcomes run, by a cascade they started: the member goes now,
    // or that cascade would wait for it for ever; the stop under way still finishes its links.
    HMAttached::Destroy();
    return;
  }
  std::shared_ptr<HMTemp> keep = SelfTemp();
  if (_hasStarted) {
    // Set before the stop outcomes, so that a nested call takes the branch above and they run
    // once.
    _hasStopped = true;
    _durationDisp.Dispose();
    _condition.Dispose();
    if (!HMBehaviour::ApplicationQuiting) {
      Do(_lifecycle->beforeStop);
      onBeforeStop.Invoke();
      SetPlaying(false);
      Do(_lifecycle->afterStop);
      onAfterStop.Invoke();
    }
    // With A below B below C, ending B links C to A and leaves C in the map, so nothing resumes.
    // Ending C finds it in the map, puts B there and plays it; ending the last one erases the
    // entry.
    std::shared_ptr<HMTemp> above = OverriddenBy, below = Overrides;
    if (above) above->Overrides = below;
    if (!Key.Empty()) {
      if (below) below->OverriddenBy = above;
      MemberPtr dest = Dest()->Value();
      ActiveTemps& active = Active();
      auto found = active.find(StackKey{SerialOf(dest), Key});
      if (found != active.end() && found->second == keep) {
        if (below) {
          found->second = below;
          below->SetPlaying(true);
        } else {
          active.erase(found);
        }
      }
    }
    // A stopped effect lets go of its neighbours and its context, which point back at it.
    OverriddenBy = nullptr;
    Overrides = nullptr;
  }
  HMAttached::Destroy();
  _ctx = nullptr;
}

std::shared_ptr<HMTemp> HMTemp::CreateGameObject(const ContextPtr& context,
                                                 const Template& gameObject, Options options,
                                                 bool dontPassCategories,
                                                 Instantiated instantiated) {
  if (gameObject.Root().ActiveSelf()) {
    throw InvalidOperationError("The template \"" + gameObject.Name() +
                                "\" of a temporary effect must be stored inactive.");
  }
  // Kept by address in the play outcome, so the template must outlive the effect.
  const Template* source = &gameObject;
  bool overrideCurrent = options.overrideCurrent;
  // May be null; Create then returns before the play outcome could use it.
  MemberPtr dest = context ? context->dest : nullptr;
  auto outcomes = std::make_shared<HMTempOutcomes>();

  auto play = std::make_shared<OAction>();
  play->call = [source, overrideCurrent, dontPassCategories, instantiated,
                dest](const ContextPtr& ctx) {
    auto temp = std::static_pointer_cast<HMTemp>(ctx->src);
    // An effect laid over another takes its object instead of making a second one.
    if (temp->Overrides) {
      temp->_managedGameObject = temp->Overrides->_managedGameObject;
      return;
    }
    Object& instance = Instantiate(*source, &dest->GameObject());
    temp->_managedGameObject = &instance;
    MemberPtr member;
    if (HMBehaviour* host = instance.GetComponent<HMBehaviour>()) {
      // Without overriding, the object belongs to one effect, which becomes its host's member.
      // With overriding the object can pass between effects, so the host has a member of its own.
      if (!overrideCurrent) {
        host->hm_Unsafe = temp;
      } else {
        if (!host->hm_Unsafe) host->hm_Unsafe = std::make_shared<HMAttached>();
        host->skipSettingParent_Unsafe = true;
      }
      member = host->hm_Unsafe;
      if (!dontPassCategories && temp->categories && member->categories != temp->categories) {
        if (member->categories) {
          for (Name name : temp->categories->Names()) member->categories->Add(name);
        } else {
          member->categories = temp->categories;
        }
      }
      OSetMeta::Do(member, kDest, Any(dest));
      if (auto attached = std::dynamic_pointer_cast<HMAttached>(member)) {
        if (attached->Dest()->Value() != dest) attached->Dest()->Set(dest);
      }
      host->skipSettingBehaviour_Unsafe = true;
    }
    if (instantiated) instantiated(temp, member, instance);
    // Activated last, since the host's set-up reads the member and the skip flags chosen above.
    instance.SetActive(true);
  };
  outcomes->play = play;

  auto refreshed = std::make_shared<OAction>();
  refreshed->call = [](const ContextPtr& ctx) {
    auto temp = std::static_pointer_cast<HMTemp>(ctx->src);
    if (Object* instance = temp->_managedGameObject.Get()) required::ParticlesRefreshed(*instance);
  };
  outcomes->refreshed = refreshed;

  auto pause = std::make_shared<OAction>();
  pause->call = [](const ContextPtr& ctx) {
    auto temp = std::static_pointer_cast<HMTemp>(ctx->src);
    // When overridden, the object is left for the effect above; otherwise pausing destroys it,
    // whether the effect ends or its host is disabled.
    if (temp->OverriddenBy) return;
    if (Object* instance = temp->_managedGameObject.Get()) instance->Destroy();
  };
  outcomes->pause = pause;

  return Create(context, std::move(outcomes), std::move(options));
}

}  // namespace tamsel
