/*
 * Registers typed readers, whose template argument decides how a stored value is read: DVMeta
 * converts nothing, so an int 3 reads as 3 through DVMeta<int> but as 0 through DVMeta<float>.
 */
#include "framework/values/kind_registry.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "platform/ui/button.h"

namespace tamsel::framework::kind_registry {

void RegisterReaders() {
  // Readers of meta, resources, stats and context data.
  Kind<DVMeta<bool>>({"DVMetaBool"});
  // Each instantiation has a static view pool of its own, so watching one key as int and as float
  // makes two views.
  Kind<DVMeta<int>>({"DVMetaInt"});
  Kind<DVMeta<float>>({"DVMetaFloat"});
  // MaybeText and Any are the types for which DVMeta can still answer a guid key that is not yet
  // in the member's meta.
  Kind<DVMeta<MaybeText>>({"DVMetaString"});
  Kind<DVMeta<Vec2>>({"DVMetaVector2"});
  Kind<DVMeta<Vec3>>({"DVMetaVector3"});
  Kind<DVMeta<RaycastHit>>({"DVMetaRaycastHit"});
  Kind<DVMeta<Object_>>({"DVMetaGameObject"});
  Kind<DVMeta<TransformRef>>({"DVMetaTransform"});
  Kind<DVMeta<Ref<Button>>>({"DVMetaButton"});
  Kind<DVMeta<Member>>();
  Kind<DVMeta<Any>>();
  Kind<DVMeta<ContextAction>>();
  Kind<DVResource>();
  Kind<DVIV>();
  Kind<DVData<bool>>({"DVDataBool"});
  Kind<DVData<int>>({"DVDataInt"});
  Kind<DVData<float>>({"DVDataFloat"});
  Kind<DVData<MaybeText>>({"DVDataString"});
  Kind<DVData<Member>>({"DVDataHierarchyMember"});
  Kind<DVData<Object_>>();
  Kind<DVData<Any>>();
}

}  // namespace tamsel::framework::kind_registry
