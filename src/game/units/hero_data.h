#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/hierarchy/category_set.h"
#include "game/patron/element.h"
#include "platform/core/any.h"
#include "platform/core/error.h"
#include "platform/data/asset.h"
#include "platform/data/ordered.h"
#include "platform/data/template.h"
#include "platform/ui/asset_values.h"
#include "platform/ui/sprite.h"

namespace tamsel {

class HeroData;
using HeroDataRef = AssetRef<HeroData>;
template <>
const HeroData& AssetRef<HeroData>::Get() const;

/// The settings of one hero button, by name.
using HeroButtonSettings = OrderedMap<Name, Any>;

/// One upgrade tier of one hero type, a file of data/heroes/: the template it summons, how it
/// looks in lists, its element and its links to the tiers beside it. What it costs, from when it
/// is offered and how many items it carries come from the summon tables by its rarity row and
/// upgrade tier; a type may adjust them. Each type has a tier-1 class and tier-2 to tier-5 classes
/// derived from it that compute their stats from the tier before.
class HeroData : public Shared {
 public:
  static constexpr const char* AssetKindName = "hero";

  TemplateRef hero;
  Sprite icon;
  ElementRef element;
  TemplateRef detailsUI;
  HeroDataRef nextTier, prevTier;
  /// The file's name, set when the asset is read.
  Name assetName;

  const Template& Hero() const { return hero.Get(); }
  const Sprite& Icon() const { return icon; }
  const Element& GetElement() const { return element.Get(); }
  // Virtual so that a tier built in code can link to others without a pack.
  virtual const HeroData* NextTier() const { return nextTier.Empty() ? nullptr : &nextTier.Get(); }
  virtual const HeroData* PrevTier() const { return prevTier.Empty() ? nullptr : &prevTier.Get(); }
  /// This tier's cost and the cost of every tier before it: what the hero has paid in all.
  float SummonCostChain() const;
  /// The tier-1 asset of the chain.
  const HeroData& FirstTier() const;

  virtual std::string NameKey() const = 0;
  /// A new set on every read.
  virtual CategorySetPtr Categories() const = 0;
  virtual int Size() const { return 3; }
  virtual int RarityTier() const { return 0; }
  virtual int UpgradeTier() const { return 0; }
  virtual int SummonWaveNumber() const;
  virtual int SummonElementLevel() const;
  virtual float SummonCost() const;
  virtual float SummonPopulationCost() const;
  virtual int ItemLimit() const;
  /// Extra hero buttons, by the game member's meta key of the button; none for most types.
  virtual std::vector<std::pair<Name, HeroButtonSettings>> HeroButtonsUsed() const { return {}; }
  /// Meta keys cleared on the hero's member when another hero replaces it.
  virtual std::vector<Name> MetaToClear() const { return {}; }

  static void Describe(Type<HeroData>& type);

 protected:
  /// The previous tier as the class of the tier before this one; a broken chain is a data error.
  template <class Tier>
  const Tier& PrevTierAs() const {
    const HeroData* previous = PrevTier();
    const auto* tier = dynamic_cast<const Tier*>(previous);
    if (!tier) {
      throw InvalidOperationError("hero \"" + assetName.Str() + "\": its previous tier " +
                                  (previous ? "\"" + previous->assetName.Str() + "\"" : "(none)") +
                                  " is not of the class of the tier before it");
    }
    return *tier;
  }
};

}  // namespace tamsel
