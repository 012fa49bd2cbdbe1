#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/outcome.h"
#include "platform/scene/object.h"

namespace tamsel {

/// Runs an outcome on one other member: the one `hm_D` computes when set (none runs nothing),
/// else the member of the host `hmBehaviour`. The run's context keeps the source and comes from
/// the received one.
class OPickHM final : public Outcome {
 public:
  Ref<HMBehaviour> hmBehaviour;
  DV<MemberPtr> hm_D;
  OutcomePtr outcome;

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OPickHM>& type);
};

/// Runs an outcome once for each member of a set computed once, in the set's order, each with its
/// own context whose destination is that member.
class OPickHMs final : public Outcome {
 public:
  DV<MaybeMembers> hms;
  OutcomePtr outcome;

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OPickHMs>& type);
};

/// Destroys every member carrying a label path, and again those that come to carry it while the
/// destructions run, until none does.
class ODestroyRecursive final : public Outcome {
 public:
  LabelPath label;
  std::vector<DV<MaybeText>> label_D;  // each part computed on the run's context, when set

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<ODestroyRecursive>& type);

  static void Do(const LabelPath& path);

 private:
  /// Destroys what `query` finds, asking again after each pass until a pass destroys nothing.
  static void DestroyAll(const std::function<MemberSet()>& query);
};

/// Destroys a scene object: `gameObject_D`'s, else `gameObject`, else the destination's; failing
/// those, the one that a trigger without a member left in the context's "triggerGameObject".
class ODestroyGameObject final : public Outcome {
 public:
  Ref<Object> gameObject;
  DV<Ref<Object>> gameObject_D;

  static const Name TriggerGameObject;

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<ODestroyGameObject>& type);
};

/// The game's one way to log: "Log: <runs>  |  <game seconds>  >>  <message>", where a dynamic
/// value as the message is evaluated on the context first.
class ODebug final : public Outcome {
 public:
  Any message;

  using Sink = std::function<void(std::string_view line)>;
  /// Where lines go; standard output by default. Returns the previous sink.
  static Sink SetSink(Sink sink);

  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<ODebug>& type);

 private:
  int _count = 0;
};

/// A value as the log shows it; the empty text for none.
std::string DebugText(const Any& value);

}  // namespace tamsel
