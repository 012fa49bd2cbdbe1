/*
 * Runs the registration of each framework folder and installs the evaluator that resolves a
 * label's two dynamic arguments.
 */
#include "framework/register_types.h"

#include "framework/extensions.h"
#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"
#include "services/localisation/localise.h"

namespace tamsel::framework {

void RegisterTypes() {
  RegisterHierarchyTypes();
  RegisterEventTypes();
  RegisterOutcomeTypes();
  RegisterValueTypes();
}

void ConnectServices() {
  LocaliseText::SetArgumentEvaluator([](Object& label, Any& arg1, Any& arg2) {
    // One context for both arguments: the label's member acting on itself.
    MemberPtr member = Extensions::GetHM(&label);
    ContextPtr context = Context::Make(member, member);
    for (Any* arg : {&arg1, &arg2}) {
      // An argument that holds no dynamic value stays as it is; one that does is overwritten in
      // place with its result.
      if (auto value = arg->Or<std::shared_ptr<IDynamicValue>>(nullptr))
        *arg = value->GetAsObject(context);
    }
  });
}

}  // namespace tamsel::framework
