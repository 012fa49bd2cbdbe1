#pragma once

#include <array>
#include <string>
#include <utility>

#include "framework/hierarchy/category_set.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/name.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

class Hero;
class HeroData;

/// The stats of a placed hero that differ from their neutral value, one line each in two parallel
/// columns (label and value). A stat whose value differs by category gets an indented line for each
/// category that differs. Built anew at each `Prepare`; it does not follow later changes.
class HeroStatList final : public Component {
 public:
  /// One line of the stat table: an inherited value on one resource, over its categories.
  struct Iv {
    Name key;
    Name resource;  // none: the general entry
    CategorySetPtr categories;
    bool skipCategorySearch = false;
    std::string labelKey;
    std::string valueKey;

    float GetValue(const MemberPtr& hm) const;
    /// The neutral value of the key's aggregate; a key without one is an argument error.
    float Default() const;
  };
  /// The scene's heading row stays in each column; generated rows follow it.
  static constexpr size_t PersistentStatRows = 1;

  Ref<Object> _keys, _values;
  Ref<tamsel::Text> _level;

  /// Shows the stats of `hero` and the object itself; without a hero it hides.
  void Prepare(const HeroData& heroData, Hero* hero);

  static const std::array<Iv, 27>& Ivs();
  static const std::array<std::pair<std::string, CategorySetPtr>, 4>& CategoriesToCheck();
  /// Equal up to a millionth of the larger magnitude, or a few of the smallest floats near 0.
  static bool Approximately(float a, float b);

  static void Describe(Type<HeroStatList>& type);

 private:
  void AddRow(const std::string& label, const std::string& value);
};

}  // namespace tamsel
