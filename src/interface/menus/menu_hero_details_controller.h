#pragma once

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tamsel {

class Hero;
class HeroData;
class HeroDetails;
class HeroStatList;

/// The keys of the menu members' meta and how their values are held: "heroData" a
/// `const HeroData*`, "hero" a `Ref<Hero>`, "element" a `const Element*`, "selectedTier" an int,
/// "active" a bool; none reads as absent (false, 0).
struct MenuKeys {
  static inline const Name Active{"active"};
  static inline const Name HeroData{"heroData"};
  static inline const Name Hero{"hero"};
  static inline const Name Element{"element"};
  static inline const Name SelectedTier{"selectedTier"};
};

/// The hero details page of the catalogue: one tier of a hero type, its chain of tiers as buttons,
/// what summoning it costs and needs, its type's own panel and, for a placed hero, its stats. It
/// follows its member's "heroData" and "hero".
class MenuHeroDetailsController final : public Component {
 public:
  static inline const Vec4 ActiveTierColour{1, 1, 1, 1};
  static inline const Vec4 InactiveTierColour{0.5f, 0.5f, 0.5f, 1};

  Ref<tamsel::Text> _heading, _element, _fromWave, _goldCost, _populationCost, _maxItems, _typeText;
  Ref<Image> _heroIconBackground, _heroIconForeground, _typeIcon;
  Ref<Object> _tierButtonContainer, _heroDetailsContainer;
  Ref<HeroStatList> _heroStatList;

  /// Opens the menu at the details of `heroData`: from the game with the placed `hero`, from an
  /// offer with none. Open panels close first.
  static void OpenHeroFullDetails(const tamsel::HeroData& heroData, tamsel::Hero* hero);

  /// Shows the stored tier; nothing without one.
  void UpdateHeroDetails();
  /// The type's panel made for the shown tier, or null.
  HeroDetails* Panel() const;

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override { _watches.Dispose(); }

  static void Describe(Type<MenuHeroDetailsController>& type);

 private:
  void ShowTierButtons(const tamsel::HeroData& shown);

  MemberPtr _hm;
  const tamsel::HeroData* _heroData = nullptr;
  Ref<tamsel::Hero> _hero;
  Ref<Object> _heroDetails;
  DisposableBag _watches;
};

}  // namespace tamsel
