/*
 * Evaluates and names the boolean conjunction and negation nodes, where a plain read stops at the
 * first false child, while a live read goes through live::Folded or live::Mapped and leaves the
 * children's shares owned by the returned share.
 */
#include "framework/values/logic_values.h"

namespace tamsel {

void DVAnd::Describe(Type<DVAnd>& type) {
  NameKind(type, "DVAnd").Base<DynamicValue<bool>>().Field("conditions", &DVAnd::conditions);
}

bool DVAnd::_Get(const ContextPtr& context) {
  for (const DV<bool>& condition : *Required(conditions, "DVAnd")) {
    if (!condition || !condition->Get(context)) return false;
  }
  return true;
}

void DVAndReactive::Describe(Type<DVAndReactive>& type) {
  NameKind(type, "DVAndReactive")
      .Base<DynamicValueReactive<bool>>()
      .Field("conditions_Propunsafe", &DVAndReactive::conditions_Propunsafe);
}

bool DVAndReactive::_Get(const ContextPtr& context) {
  for (const DVR<bool>& condition : *Required(conditions_Propunsafe, "DVAndReactive")) {
    // A null entry goes through Required here, whereas DVAnd counts it as false.
    if (!Required(condition, "DVAndReactive's entry")->Get(context)) return false;
  }
  return true;
}

ReactiveShare<bool> DVAndReactive::_GetReactive(const ContextPtr& context) {
  const auto& list = Required(conditions_Propunsafe, "DVAndReactive");
  // Every entry is watched, even behind a false one: with {false, true}, a push of the second
  // refolds the list and finds false again.
  return live::Folded<bool, bool>(&*list, context, true, true, [](const std::vector<bool>& v) {
    for (bool value : v) {
      if (!value) return false;
    }
    return true;
  });
}

void DVNot::Describe(Type<DVNot>& type) {
  NameKind(type, "DVNot").Base<DynamicValue<bool>>().Field("value", &DVNot::value);
}

void DVNotReactive::Describe(Type<DVNotReactive>& type) {
  NameKind(type, "DVNotReactive")
      .Base<DynamicValueReactive<bool>>()
      .Field("value_Propunsafe", &DVNotReactive::value_Propunsafe);
}

ReactiveShare<bool> DVNotReactive::_GetReactive(const ContextPtr& context) {
  // Without an input nothing can push a change, so a fixed value is enough; true agrees with _Get.
  if (!value_Propunsafe) return live::Snapshot(true);
  return live::Mapped<bool, bool>(value_Propunsafe->GetReactive(context),
                                  [](bool value) { return !value; });
}

}  // namespace tamsel
