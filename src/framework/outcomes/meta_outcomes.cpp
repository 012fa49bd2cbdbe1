/*
 * Changes a destination's meta and puts effects and named triggers on it, for outcomes set up in
 * data. Each DoOutcome resolves its settings against the run's context, then hands over to a
 * shared routine such as OSetMeta::Do or HMTemp::Create. A computed setting, the field ending in
 * _D, wins over its literal twin. The Describe methods bind the fields to their data names.
 */
#include "framework/outcomes/meta_outcomes.h"

#include <string>

#include "framework/events/named_trigger.h"
#include "framework/hierarchy/hm_commons.h"
#include "framework/outcomes/o_set_meta.h"
#include "platform/core/error.h"

namespace tamsel {
namespace {

// Returns a reference into the context, so the context must outlive its use. `outcome` only names
// the caller in the error.
const MemberPtr& RequireDest(const ContextPtr& context, const char* outcome) {
  if (!context || !context->dest) {
    throw ArgumentMissingError(std::string(outcome) + " needs a run with a destination.");
  }
  return context->dest;
}

}  // namespace

void OClearMeta::DoOutcome(const ContextPtr& context) {
  HMCommons::ClearMeta(RequireDest(context, "OClearMeta"));
}

void OClearMeta::Describe(Type<OClearMeta>& type) { type.Base<Outcome>(); }

void OForwardMeta::MetaConfig::DescribeRecord(RecordFields<MetaConfig>& fields) {
  fields.Field("key", &MetaConfig::key)
      .Field("ancestor", &MetaConfig::ancestor)
      .Field("skipDVEvaluation", &MetaConfig::skipDVEvaluation);
}

void OForwardMeta::Forward(const ContextPtr& context, const MetaConfig& config) {
  MemberPtr giver = context->src;
  // A missing ancestor is treated like a missing source: the value stays empty and the key is
  // still written.
  if (giver && config.ancestor != 0) giver = giver->GetAncestor(config.ancestor);
  Any value;
  if (giver) {
    if (const AnyValue* entry = giver->Meta().Peek(config.key)) value = (*entry)->Value();
  }
  // The null context means a dynamic value is evaluated without this run's source and destination;
  // the null duration means the write is not temporary.
  OSetMeta::Do(context->dest, config.key, std::move(value), nullptr, nullptr, false,
               config.skipDVEvaluation);
}

void OForwardMeta::DoOutcome(const ContextPtr& context) {
  RequireDest(context, "OForwardMeta");
  // An empty list still counts as present, so it forwards nothing and `keyAncestor` stays unused.
  if (!keyAncestors) {
    Forward(context, keyAncestor);
    return;
  }
  for (const MetaConfig& config : *keyAncestors) Forward(context, config);
}

void OForwardMeta::Describe(Type<OForwardMeta>& type) {
  type.Base<Outcome>()
      .Field("keyAncestor", &OForwardMeta::keyAncestor)
      .Field("keyAncestors", &OForwardMeta::keyAncestors);
}

void OCreateTemp::DoOutcome(const ContextPtr& context) {
  if (!outcomes) return;
  HMTemp::Options options;
  options.duration = ValueOr(duration_D, duration, context);
  // A computed key without text becomes the empty key; it does not fall back to `key`.
  options.key = key_D ? KeyOf(key_D->Get(context)) : key;
  options.overrideCurrent = replaceExisting;
  if (labels_D.empty()) {
    options.labels = labels;
  } else {
    // Read when a new effect is made; a refresh applies no labels and computes none.
    options.labelsFunc = [this, context] {
      std::vector<LabelPath> paths;
      paths.reserve(labels_D.size());
      for (const std::vector<DV<MaybeText>>& parts : labels_D) {
        LabelPath& path = paths.emplace_back();
        path.reserve(parts.size());
        for (const DV<MaybeText>& part : parts) {
          // An unset part keeps its place as an empty name, so three parts give a path of three
          // names.
          path.push_back(part ? KeyOf(part->Get(context)) : Name());
        }
      }
      return paths;
    };
  }
  HMTemp::Create(context, outcomes, std::move(options));
}

void OCreateTemp::Describe(Type<OCreateTemp>& type) {
  type.Base<Outcome>()
      .Field("outcomes", &OCreateTemp::outcomes)
      .Field("duration", &OCreateTemp::duration)
      .Field("duration_D", &OCreateTemp::duration_D)
      .Field("labels", &OCreateTemp::labels)
      .Field("labels_D", &OCreateTemp::labels_D)
      .Field("key", &OCreateTemp::key)
      .Field("key_D", &OCreateTemp::key_D)
      .Field("replaceExisting", &OCreateTemp::replaceExisting);
}

void ODoNamedTrigger::DoOutcome(const ContextPtr& context) {
  ENamedTrigger::Do(trigger, RequireDest(context, "ODoNamedTrigger"));
}

void ODoNamedTrigger::Describe(Type<ODoNamedTrigger>& type) {
  type.Base<Outcome>().Field("trigger", &ODoNamedTrigger::trigger);
}

}  // namespace tamsel
