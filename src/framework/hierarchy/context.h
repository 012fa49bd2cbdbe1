#pragma once

#include <memory>

#include "platform/core/any.h"
#include "platform/core/name.h"
#include "platform/core/ordered_map.h"
#include "platform/core/shared.h"

namespace tamsel {

class HierarchyMember;
class Context;
using ContextPtr = std::shared_ptr<Context>;
using ContextData = OrderedMap<Name, Any>;

/// The one argument record of events, outcomes and dynamic values: the acting member (`src`), the
/// acted-upon one (`dest`), the context this one was derived from, and named values. Mutable and
/// shared: whoever holds it sees later changes.
class Context final : public Shared {
 public:
  std::shared_ptr<HierarchyMember> src;
  std::shared_ptr<HierarchyMember> dest;
  ContextPtr from;
  std::shared_ptr<ContextData> data;  // absent until someone adds a value

  Context() = default;
  Context(std::shared_ptr<HierarchyMember> src, std::shared_ptr<HierarchyMember> dest,
          ContextPtr from = nullptr, std::shared_ptr<ContextData> data = nullptr)
      : src(std::move(src)), dest(std::move(dest)), from(std::move(from)), data(std::move(data)) {}

  static ContextPtr Make(std::shared_ptr<HierarchyMember> src,
                         std::shared_ptr<HierarchyMember> dest, ContextPtr from = nullptr,
                         std::shared_ptr<ContextData> data = nullptr) {
    return std::make_shared<Context>(std::move(src), std::move(dest), std::move(from),
                                     std::move(data));
  }

  /// The named values, made empty on first use.
  ContextData& Data() {
    if (!data) data = std::make_shared<ContextData>();
    return *data;
  }
  /// A named value, or an empty `Any` when there is none.
  Any Get(Name key) const {
    if (!data) return Any();
    const Any* found = data->Find(key);
    return found ? *found : Any();
  }

  /// `depth` steps up the `from` chain: 0 is this one; absent past the end or for a negative depth.
  ContextPtr GetAncestor(int depth) {
    if (depth < 0) return nullptr;
    ContextPtr at = std::static_pointer_cast<Context>(shared_from_this());
    for (int i = 0; i < depth && at; ++i) at = at->from;
    return at;
  }

  /// The same members and `from`, with a copy of the map (its values shared) when there is one.
  ContextPtr Clone() const {
    return Make(src, dest, from, data ? std::make_shared<ContextData>(*data) : nullptr);
  }
};

}  // namespace tamsel
