/*
 * Lists a placed hero's stats as two parallel columns, labels and values, leaving out those that
 * have no effect. A fixed table names the stats, and its order is the order on the screen. Prepare
 * clears the old lines, reads each stat from the hero's member, compares it with its neutral value
 * and, where the row allows, with its value in four categories; AddRow then appends to both
 * columns. The last character of a stat's key decides what counts as neutral, and its value key
 * how the number is written.
 */
#include "interface/hero_info/hero_stat_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "framework/values/meta_reader.h"
#include "game/combat/calc.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero.h"
#include "platform/core/error.h"
#include "platform/data/template.h"
#include "platform/scene/object.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

// A new set on each call, so what a query adds to one row's set can't turn up in another's.
CategorySetPtr Only(Name category) { return std::make_shared<CategorySet>(CategorySet{category}); }

// A null resource becomes an empty name and a null category no set at all. In the table below, the
// rows that name a category are also those that skip the category search, as their value already
// belongs to one category.
HeroStatList::Iv Row(const char* key, const char* resource, const char* category, bool skip,
                     const char* labelKey, const char* valueKey) {
  HeroStatList::Iv iv;
  iv.key = Name(key);
  iv.resource = resource ? Name(resource) : Name();
  iv.categories = category ? Only(Name(category)) : nullptr;
  iv.skipCategorySearch = skip;
  iv.labelKey = labelKey;
  iv.valueKey = valueKey;
  return iv;
}

}  // namespace

float HeroStatList::Iv::GetValue(const MemberPtr& hm) const {
  return hm->Ivs().Get(key, categories, resource);
}

// The value at which a stat changes nothing: 0 for one that is added, 1 for one that multiplies.
// So "accuracy+" gives 0 and "cooldownRate*" gives 1. A key with any other ending throws, so a new
// table row needs one of these four.
float HeroStatList::Iv::Default() const {
  const std::string& text = key.Str();
  char last = text.empty() ? '\0' : text.back();
  if (last == '+') return 0;
  if (last == '%' || last == '*' || last == '~') return 1;
  throw ArgumentError("Invalid IV aggregate specified. Last character should be one of: +%*~.");
}

// Built on first use and then shared by every list. The size is part of the type, here and in the
// declaration: a row more than 27 doesn't compile, and a row fewer leaves an entry without a key
// at the end, so change the number together with the rows.
const std::array<HeroStatList::Iv, 27>& HeroStatList::Ivs() {
  // The sets are the table's own: a stat query adds the general category to the set it is given,
  // which leaves these unchanged after the first.
  static const std::array<Iv, 27> rows{{
      Row("o_change+", "life", nullptr, false, "iv_life_o_change+", "value_0dp_i"),
      Row("o_change%", "life", nullptr, false, "iv_life_o_change%", "value%"),
      Row("repeatCap+", nullptr, "physical", true, "iv_repeatCap+_physical", "value_floor"),
      Row("repeatChance+", nullptr, "physical", true, "iv_repeatChance+_physical", "value%"),
      Row("repeatCap+", nullptr, "spell", true, "iv_repeatCap+_spell", "value_floor"),
      Row("repeatChance+", nullptr, "spell", true, "iv_repeatChance+_spell", "value%"),
      Row("accuracy+", nullptr, nullptr, false, "iv_accuracy+", "value%"),
      Row("cooldownRate%", nullptr, "physical", true, "iv_cooldownRate%_physical", "value%"),
      Row("cooldownRate*", nullptr, "physical", true, "iv_cooldownRate*_physical", "value"),
      Row("cooldownRate%", nullptr, "spell", true, "iv_cooldownRate%_spell", "value%"),
      Row("cooldownRate*", nullptr, "spell", true, "iv_cooldownRate*_spell", "value"),
      Row("distance%", nullptr, nullptr, false, "iv_distance%", "value%"),
      Row("criticalChance+", nullptr, nullptr, false, "iv_criticalChance+", "value%"),
      Row("criticalMultiplier%", nullptr, nullptr, false, "iv_criticalMultiplier%", "value%"),
      Row("triggerFrequency%", nullptr, nullptr, false, "iv_triggerFrequency%", "value%"),
      Row("triggerFrequency*", nullptr, nullptr, false, "iv_triggerFrequency*", "value"),
      Row("itemQuality%", nullptr, nullptr, false, "iv_itemQuality%", "value%"),
      Row("itemFrequency%", nullptr, nullptr, false, "iv_itemFrequency%", "value%"),
      Row("i_change%", "gold", nullptr, false, "iv_gold_i_change%", "value%"),
      Row("i_change%", "experience", nullptr, false, "iv_experience_i_change%", "value%"),
      Row("max%", "mana", nullptr, false, "iv_mana_max%", "value%"),
      Row("i_change%", "mana", "regeneration", true, "iv_mana_i_change%_regeneration", "value%"),
      Row("levelCap+", nullptr, nullptr, false, "iv_levelCap+", "value_floor"),
      Row("i_tempDuration%", nullptr, nullptr, false, "iv_i_tempDuration%", "value%"),
      Row("o_tempDuration%", nullptr, nullptr, false, "iv_o_tempDuration%", "value%"),
      Row("juiceEffectiveness%", nullptr, nullptr, false, "iv_juiceEffectiveness%", "value%"),
      Row("size%", nullptr, nullptr, false, "iv_size%", "value%"),
  }};
  return rows;
}

const std::array<std::pair<std::string, CategorySetPtr>, 4>& HeroStatList::CategoriesToCheck() {
  static const std::array<std::pair<std::string, CategorySetPtr>, 4> rows{{
      {"cat()_physical", Only(Name("physical"))},
      {"cat()_spell", Only(Name("spell"))},
      {"cat()_debuff", Only(Name("debuff"))},
      {"cat()_waveType_boss", Only(Name("waveType_boss"))},
  }};
  return rows;
}

// The tolerance is a millionth of the larger magnitude, so 1 and 1.0000005 are equal while 1 and
// 1.001 are not. Close to zero it shrinks along: 0 and 0.0001 differ. The tiny floor is there for
// two exact zeros, whose difference of 0 would otherwise fail the strict comparison with a
// tolerance of 0.
bool HeroStatList::Approximately(float a, float b) {
  float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) <
         std::max(0.000001f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

void HeroStatList::Prepare(const HeroData&, Hero* hero) {
  // Without a placed hero the list is only hidden; its old lines stay until the next call with a
  // hero clears them.
  GetObject().SetActive(hero != nullptr);
  if (!hero) return;
  for (Object* column : {_keys.Get(), _values.Get()}) {
    if (!column) continue;
    const std::vector<Object*>& rows = column->Children();
    // The first children of a column are fixed and survive. Going from the back keeps the
    // remaining indexes right even if a destroyed row leaves the list at once, and a column with
    // fewer children than the fixed count is left alone.
    for (size_t i = rows.size(); i > PersistentStatRows; --i) rows[i - 1]->Destroy();
  }

  const MemberPtr& hm = hero->HM();
  if (_level) {
    _level->text = CF::Do("value_of_value", DVMeta<int>::GetOrDefault(hm, Hero::Level, false),
                          Calc::LevelCap(hm));
  }
  for (const Iv& iv : Ivs()) {
    float base = iv.GetValue(hm);
    bool neutral = Approximately(base, iv.Default());
    // Such a row stands alone: it shows its one value or, when that is neutral, nothing.
    if (iv.skipCategorySearch) {
      if (!neutral) AddRow(LC::Do(iv.labelKey), CF::Do(iv.valueKey, base));
      continue;
    }
    // The label keys are held by pointer, which is sound because the category table is static and
    // never rebuilt.
    std::vector<std::pair<const std::string*, float>> differing;
    for (const auto& [labelKey, categories] : CategoriesToCheck()) {
      float value = hm->Ivs().Get(iv.key, categories, iv.resource);
      // Compared with the base and not with the neutral value, so a category gets a line only when
      // it adds something. With a base of 1.2, physical at 1.5 is listed, while spell at 1.2 is
      // not.
      if (!Approximately(value, base)) differing.emplace_back(&labelKey, value);
    }
    // A neutral base is still shown when a category differs, as the heading for the indented
    // lines: a base of 1 with spell at 1.3 gives two lines.
    if (differing.empty() && neutral) continue;
    AddRow(LC::Do(iv.labelKey), CF::Do(iv.valueKey, base));
    for (const auto& [labelKey, value] : differing) {
      AddRow("    " + LC::Do(*labelKey), CF::Do(iv.valueKey, value));
    }
  }
}

// Both columns get their line in the same call, which keeps the nth label beside the nth value. A
// column that isn't set is passed over and the other still filled.
void HeroStatList::AddRow(const std::string& label, const std::string& value) {
  const Template& line = TamselGameController::Get().heroStatListTextPrefab.Get();
  for (auto [column, text] : {std::pair{_keys.Get(), &label}, std::pair{_values.Get(), &value}}) {
    if (!column) continue;
    Object& row = Instantiate(line, column);
    auto* widget = row.GetComponentInChildren<tamsel::Text>(true);
    if (!widget) {
      throw InvalidOperationError("HeroStatList on " + GetObject().GetName() +
                                  ": the stat line template has no text");
    }
    widget->text = *text;
  }
}

void HeroStatList::Describe(Type<HeroStatList>& type) {
  type.Field("_keys", &HeroStatList::_keys)
      .Field("_values", &HeroStatList::_values)
      .Field("_level", &HeroStatList::_level);
}

}  // namespace tamsel
