/*
 * Builds the settings of the forge's target picker and works out the stats of the later tiers.
 * Each stat override here asks the tier before through PrevTierAs, and the question travels back
 * until a tier without an override answers with the first tier's value, so changing an early
 * number moves the tiers built on it. The later tiers all derive straight from BlacksmithTier1,
 * not from one another. A stat that one tier changes must therefore be overridden again in the
 * next, or it drops back to the first tier's value.
 */
#include "heroes/blacksmith/blacksmith_tiers.h"

#include <functional>
#include <memory>

#include "framework/values/logic_values.h"
#include "framework/values/member_pickers.h"
#include "framework/values/meta_reader.h"
#include "framework/values/set_values.h"
#include "game/conditions/game_conditions.h"
#include "game/controller/tamsel_game_controller.h"
#include "heroes/blacksmith/blacksmith.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

/// The picker's settings. The functions are kept, not called, so neither the scene's registry
/// nor the translations need to exist yet.
HeroButtonSettings TargetPickerSettings() {
  auto interactive = std::make_shared<_DVIsInteractiveHero>();
  auto physical = std::make_shared<DVHashSetContains<MaybeText>>();
  physical->set = std::make_shared<DVHMCategories>();
  physical->value = std::string("physical");
  auto condition = std::make_shared<DVAnd>();
  // A candidate has to pass both tests: the interactive one and having "physical" among its
  // categories.
  condition->conditions = std::vector<DV<bool>>{interactive, physical};

  HeroButtonSettings settings;
  // A blacksmith is physical itself, so the category test alone would not rule it out as its own
  // target.
  settings.Insert(Name("cantTargetSelf"), Any(true));
  // The DVAnd pointer is converted to the general bool value before it is stored, because a lookup
  // matches the exact type only. The explicit std::string and std::function wrappers serve the
  // same end.
  settings.Insert(Name("condition"), Any(DV<bool>(condition)));
  settings.Insert(Name("saveTargetTo"), Any(std::string("forgeSpecificTarget")));
  settings[Name("collider")] =
      Any(std::function<Object*(const MemberPtr&)>([](const MemberPtr& hm) -> Object* {
        // Stored as the hero's own reference type; meta values match their exact type only.
        Ref<Hero> hero = DVMeta<Ref<Hero>>::GetOrDefault(hm, Name("hero"), false);
        // A member without a "hero" meta, or whose hero is of another type, ends as a null pointer
        // here and so yields no collider.
        auto* blacksmith = dynamic_cast<Blacksmith*>(hero.Get());
        if (!blacksmith || !blacksmith->ForgeTargeter()) return nullptr;
        return &blacksmith->ForgeTargeter()->GetObject();
      }));
  settings[Name("sprite")] = Any(std::function<Sprite()>(
      [] { return TamselGameController::NamedSprite(Name("buff_white")); }));
  settings[Name("text")] =
      Any(std::function<std::string()>([] { return LC::Do("focus_target", "blacksmith_forge"); }));
  return settings;
}

}  // namespace

CategorySetPtr BlacksmithTier1::Categories() const {
  // Each call makes a new set, so adding to one result leaves the others alone.
  return std::make_shared<CategorySet>(CategorySet{Name("physical"), Name("fire")});
}

const std::vector<std::pair<Name, HeroButtonSettings>>& BlacksmithTier1::HeroButtons() {
  // Built at the first call and kept for the rest of the process. The settings must hold no state
  // of a single hero, which is why the collider function finds its blacksmith from the member it
  // is given.
  static const std::vector<std::pair<Name, HeroButtonSettings>> buttons{
      {Name("heroButtonTargetPicker1"), TargetPickerSettings()}};
  return buttons;
}

std::vector<std::pair<Name, HeroButtonSettings>> BlacksmithTier1::HeroButtonsUsed() const {
  return HeroButtons();
}

// Each row: the rule that turns the tier before into this one.
float BlacksmithTier2::AttackDamageBase() const {
  // Read from the tier before, not from this object: -11 becomes -22.
  float prev = PrevTierAs<BlacksmithTier1>().AttackDamageBase();
  return prev + prev;
}
float BlacksmithTier2::AttackDamagePerLevel() const {
  // -1.1 becomes -2.2, so growth per level stays a tenth of the base.
  float prev = PrevTierAs<BlacksmithTier1>().AttackDamagePerLevel();
  return prev + prev;
}
float BlacksmithTier2::ForgeDamageBonusBase() const {
  float prev = PrevTierAs<BlacksmithTier1>().ForgeDamageBonusBase();
  return prev + prev;
}
float BlacksmithTier2::ForgeDamageBonusPerLevel() const {
  float prev = PrevTierAs<BlacksmithTier1>().ForgeDamageBonusPerLevel();
  return prev + prev;
}

float BlacksmithTier3::AttackDamageBase() const {
  // -22 becomes -38.5; the stat is negative, so a factor above 1 means more damage.
  return PrevTierAs<BlacksmithTier2>().AttackDamageBase() * 1.75f;
}
float BlacksmithTier3::AttackDamagePerLevel() const {
  return PrevTierAs<BlacksmithTier2>().AttackDamagePerLevel() * 1.75f;
}
float BlacksmithTier3::ForgeDamageBonusBase() const {
  return PrevTierAs<BlacksmithTier2>().ForgeDamageBonusBase() * 1.75f;
}
float BlacksmithTier3::ForgeDamageBonusPerLevel() const {
  return PrevTierAs<BlacksmithTier2>().ForgeDamageBonusPerLevel() * 1.75f;
}

float BlacksmithTier4::AttackCooldown() const {
  // The tier before has no cooldown override, so the first tier's 2 answers and this gives 1.9.
  return PrevTierAs<BlacksmithTier3>().AttackCooldown() - 0.1f;
}
float BlacksmithTier4::AttackDamageBase() const {
  return PrevTierAs<BlacksmithTier3>().AttackDamageBase() * 1.5f;
}
float BlacksmithTier4::AttackDamagePerLevel() const {
  return PrevTierAs<BlacksmithTier3>().AttackDamagePerLevel() * 1.5f;
}
float BlacksmithTier4::ForgeCooldown() const {
  // The first tier's 5 becomes 4.5, and the next tier takes it to 4.
  return PrevTierAs<BlacksmithTier3>().ForgeCooldown() - 0.5f;
}
float BlacksmithTier4::ForgeDamageBonusBase() const {
  return PrevTierAs<BlacksmithTier3>().ForgeDamageBonusBase() * 1.5f;
}
float BlacksmithTier4::ForgeDamageBonusPerLevel() const {
  return PrevTierAs<BlacksmithTier3>().ForgeDamageBonusPerLevel() * 1.5f;
}

float BlacksmithTier5::AttackCooldown() const {
  return PrevTierAs<BlacksmithTier4>().AttackCooldown() - 0.1f;
}
float BlacksmithTier5::AttackRange() const {
  // No tier in between changes the reach, so this is 9 + 3 = 12.
  return PrevTierAs<BlacksmithTier4>().AttackRange() + 3;
}
float BlacksmithTier5::AttackDamageBase() const {
  // The whole chain runs -11, -22, -38.5, -57.75 and here -86.625.
  return PrevTierAs<BlacksmithTier4>().AttackDamageBase() * 1.5f;
}
float BlacksmithTier5::AttackDamagePerLevel() const {
  return PrevTierAs<BlacksmithTier4>().AttackDamagePerLevel() * 1.5f;
}
float BlacksmithTier5::ForgeCooldown() const {
  return PrevTierAs<BlacksmithTier4>().ForgeCooldown() - 0.5f;
}
float BlacksmithTier5::ForgeDamageBonusBase() const {
  // The forge bonus runs -7.5, -15, -26.25, -39.375 and here -59.0625.
  return PrevTierAs<BlacksmithTier4>().ForgeDamageBonusBase() * 1.5f;
}
float BlacksmithTier5::ForgeDamageBonusPerLevel() const {
  return PrevTierAs<BlacksmithTier4>().ForgeDamageBonusPerLevel() * 1.5f;
}

void BlacksmithTier1::Describe(Type<BlacksmithTier1>& type) { type.Base<HeroData>(); }
// The base named here is the C++ base class, which for the later tiers is not the tier before.
void BlacksmithTier2::Describe(Type<BlacksmithTier2>& type) { type.Base<BlacksmithTier1>(); }
void BlacksmithTier3::Describe(Type<BlacksmithTier3>& type) { type.Base<BlacksmithTier1>(); }
void BlacksmithTier4::Describe(Type<BlacksmithTier4>& type) { type.Base<BlacksmithTier1>(); }
void BlacksmithTier5::Describe(Type<BlacksmithTier5>& type) { type.Base<BlacksmithTier1>(); }

}  // namespace tamsel
