#pragma once

#include "game/combat/calc.h"
#include "game/units/hero.h"
#include "game/units/hero_data.h"
#include "heroes/details/detail_rows.h"
#include "heroes/details/hero_details.h"
#include "platform/core/error.h"
#include "platform/core/name.h"
#include "platform/data/type.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace tamsel {

/// The panel of one hero type, whose tiers are `Tier` and whose heroes are `HeroType`: it fills
/// the range, attack speed and damage rows that every type shows, and leaves the type's own rows
/// to `PrepareOwn`. Hero data of another type leaves the panel empty.
template <class Tier, class HeroType>
class TypedHeroDetails : public HeroDetails {
 public:
  Ref<Text> attackRange, attackSpeed, attackDamage;

  void Prepare(const HeroData& heroData, Hero* hero) final {
    const auto* tier = dynamic_cast<const Tier*>(&heroData);
    if (!tier) return;
    HeroType* typed = nullptr;
    if (hero) {
      typed = dynamic_cast<HeroType*>(hero);
      if (!typed) {
        throw InvalidOperationError(Path() + ": " + hero->Path() +
                                    " is not a hero of this panel's type");
      }
    }
    const DetailRows rows(typed);
    const ContextPtr& context = rows.Context();
    rows.Show(attackRange, "value_metres", Calc::Distance(tier->AttackRange(), context));
    rows.Show(attackSpeed, "value_seconds", Calc::Cooldown(tier->AttackCooldown(), context));
    if (typed) {
      float damage = rows.Read(typed->Damage, "damage");
      rows.Show(attackDamage, "value_0dp_i", Calc::Damage(damage, Life(), context));
    } else {
      rows.Show(attackDamage, "value_0dp_i+lvl", tier->AttackDamageBase(),
                tier->AttackDamagePerLevel());
    }
    PrepareOwn(*tier, typed, rows);
  }

 protected:
  /// The type's own rows, when it has any; `hero` is none in the catalogue.
  virtual void PrepareOwn(const Tier&, HeroType*, const DetailRows&) {}

  static Name Life() {
    static const Name life("life");
    return life;
  }

  /// The base and the three common labels; each panel's `Describe` adds its own after these.
  template <class Panel>
  static void DescribeCommonRows(Type<Panel>& type) {
    type.template Base<HeroDetails>()
        .Field("attackRange", &Panel::attackRange)
        .Field("attackSpeed", &Panel::attackSpeed)
        .Field("attackDamage", &Panel::attackDamage);
  }
};

}  // namespace tamsel
