#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/disposable.h"
#include "platform/core/name.h"
#include "platform/core/shared.h"
#include "platform/data/type.h"

namespace tamsel {

class HierarchyMember;

/// One stat modifier an item or an aura puts on a member: a fixed amount, or one that grows with
/// the level of the hero carrying it, optionally off while the target is immune to
/// "immune_<immunityMeta>". `Do` puts it on and returns the handle that takes it off.
class DisposableIV final : public Shared {
 public:
  Name key;
  Name category;  // none: the general category
  Name resource;  // none: the general store
  float amountBase = 0;
  std::optional<float> amountPL;
  std::string description;
  Name descriptionKey;
  Name immunityMeta;

  DisposableIV() = default;
  DisposableIV(Name key, float amountBase, std::optional<float> amountPL = std::nullopt,
               Name descriptionKey = Name(), Name category = Name(), Name resource = Name(),
               Name immunityMeta = Name(), std::string description = {});

  /// Puts the modifier on `targetHM`; `levelHM` is at or below the hero whose level counts. A
  /// descriptor with an immunity meta serves one target at a time.
  [[nodiscard]] Disposable Do(const std::shared_ptr<HierarchyMember>& targetHM,
                              const std::shared_ptr<HierarchyMember>& levelHM);

  /// The ready text; made once.
  const std::string& Description();

  static void Describe(Type<DisposableIV>& type);

 private:
  bool _descCached = false;
  std::string _desc;
  bool _debuffSet = false;
};

}  // namespace tamsel
