/*
 * Outcomes that re-aim, destroy or log. OPickHM and OPickHMs derive a context for each chosen
 * member and run an inner outcome on it, the two destroyers remove members by label or a single
 * scene object, and ODebug numbers its messages and sends them to a replaceable sink. Besides
 * ODebug's count and the shared sink, running them changes no state of their own.
 */
#include "framework/outcomes/member_outcomes.h"

#include <cstdio>

#include "platform/core/number_text.h"
#include "platform/core/type_name.h"
#include "platform/scene/time.h"

namespace tamsel {

// ---- picking members

void OPickHM::DoOutcome(const ContextPtr& context) {
  if (!outcome) return;
  MemberPtr picked;
  if (hm_D) {
    picked = hm_D->Get(context);
  } else if (HMBehaviour* host = hmBehaviour.Get()) {
    picked = host->hm_Unsafe;
  }
  if (!picked) return;
  // A missing context is allowed here and gives the new one a null source.
  outcome->DoOutcome(Context::Make(context ? context->src : nullptr, picked, context));
}

void OPickHM::Describe(Type<OPickHM>& type) {
  type.Base<Outcome>()
      .Field("hmBehaviour", &OPickHM::hmBehaviour)
      .Field("hm_D", &OPickHM::hm_D)
      .Field("outcome", &OPickHM::outcome);
}

void OPickHMs::DoOutcome(const ContextPtr& context) {
  if (!outcome || !hms) return;
  MaybeMembers members = hms->Get(context);
  // No set ends the run here, while an empty one just loops zero times.
  if (!members) return;
  MemberPtr source = context ? context->src : nullptr;
  for (const MemberPtr& member : *members) {
    outcome->DoOutcome(Context::Make(source, member, context));
  }
}

void OPickHMs::Describe(Type<OPickHMs>& type) {
  type.Base<Outcome>().Field("hms", &OPickHMs::hms).Field("outcome", &OPickHMs::outcome);
}

// ---- destroying

void ODestroyRecursive::Do(const LabelPath& path) {
  DestroyAll([&path] { return HierarchyMember::QueryLabel(path); });
}

void ODestroyRecursive::DestroyAll(const std::function<MemberSet()>& query) {
  // A member keeps its labels until its own destruction is over, so a query may find members
  // already on their way out; a pass that finds nothing else ends the loop.
  for (;;) {
    bool destroyedAny = false;
    for (const MemberPtr& member : query()) {
      // Also covers a member that an earlier destruction in this pass took along. It must not
      // count as progress, or members still on their way out would keep the loop going. If a first
      // pass destroys three and a fourth appears, the second destroys it and the third ends the
      // loop.
      if (member->Destroyed()) continue;
      member->Destroy();
      destroyedAny = true;
    }
    if (!destroyedAny) return;
  }
}

void ODestroyRecursive::DoOutcome(const ContextPtr& context) {
  // Any computed part makes label_D replace the fixed label entirely.
  if (label_D.empty()) {
    Do(label);
    return;
  }
  // The parts are asked afresh at each query, and only as far as the walk gets.
  DestroyAll([this, &context] { return HierarchyMember::QueryLabel(label_D, context); });
}

void ODestroyRecursive::Describe(Type<ODestroyRecursive>& type) {
  type.Base<Outcome>()
      .Field("label", &ODestroyRecursive::label)
      .Field("label_D", &ODestroyRecursive::label_D);
}

const Name ODestroyGameObject::TriggerGameObject("triggerGameObject");

void ODestroyGameObject::DoOutcome(const ContextPtr& context) {
  Object* target = gameObject_D ? gameObject_D->Get(context).Get() : gameObject.Get();
  // A set gameObject_D shuts out both gameObject and the destination: if it yields nothing, only
  // the trigger's object is left to try.
  if (!target && !gameObject_D && context && context->dest) target = &context->dest->GameObject();
  // An object already on its way out is still there: destroying it again does nothing, and the
  // trigger's own object is only the fallback for having no object at all.
  if (target) {
    target->Destroy();
    return;
  }
  if (!context) return;
  if (Object* left = context->Get(TriggerGameObject).Or(Ref<Object>()).Get()) left->Destroy();
}

void ODestroyGameObject::Describe(Type<ODestroyGameObject>& type) {
  type.Base<Outcome>()
      .Field("gameObject", &ODestroyGameObject::gameObject)
      .Field("gameObject_D", &ODestroyGameObject::gameObject_D);
}

// ---- logging

namespace {
// Built on first use and shared by every ODebug. The default flushes after each line, so output
// does not wait in the buffer.
ODebug::Sink& CurrentSink() {
  static ODebug::Sink sink = [](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  };
  return sink;
}
}  // namespace

ODebug::Sink ODebug::SetSink(Sink sink) {
  // The old sink is moved out before the new one goes in. An empty sink turns output off, since
  // DoOutcome tests for it.
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

// Tries the stored types one by one: text and names come out as they are, numbers through
// NumberText, shared objects as their type's name, and a value of another type as "?".
std::string DebugText(const Any& value) {
  if (!value.HasValue()) return "";
  if (const auto* text = value.Peek<std::string>()) return *text;
  if (const auto* name = value.Peek<Name>()) return name->Str();
  if (const auto* number = value.Peek<float>()) return NumberText(*number);
  if (const auto* number = value.Peek<double>()) return NumberText(*number);
  if (const auto* number = value.Peek<int>()) return NumberText(*number);
  if (const auto* flag = value.Peek<bool>()) return *flag ? "True" : "False";
  if (auto object = value.Or(std::shared_ptr<Shared>())) {
    const Shared& shown = *object;
    return TypeName(typeid(shown));
  }
  return "?";
}

void ODebug::DoOutcome(const ContextPtr& context) {
  Any shown = message;
  // A message that is itself a dynamic value is replaced by its result; other messages are shown
  // as stored.
  if (auto dynamic = message.Or(std::shared_ptr<IDynamicValue>())) {
    shown = dynamic->GetAsObject(context);
  }
  std::string text = DebugText(shown);
  // Counts runs per outcome, and goes up even when no sink is set.
  ++_count;
  std::string line =
      "Log: " + std::to_string(_count) + "  |  " + NumberText(Time::Now()) + "  >>  " + text;
  if (CurrentSink()) CurrentSink()(line);
}

void ODebug::Describe(Type<ODebug>& type) {
  type.Base<Outcome>().Field("message", &ODebug::message);
}

}  // namespace tamsel
