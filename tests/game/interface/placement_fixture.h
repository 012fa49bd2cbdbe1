#pragma once

#include <memory>
#include <string>

#include "framework/extensions.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/state_readers.h"
#include "game/offers/available_hero_controller.h"
#include "game/offers/available_heroes.h"
#include "interface/placement/available_hero_button.h"
#include "interface/placement/hero_placement_circle.h"
#include "interface/placement/hero_placement_circle_inner.h"
#include "platform/ui/button.h"
#include "pointer_run.h"
#include "units/unit_fixture.h"

namespace tamsel::testing {
namespace {

/// The interface run with the offer bar on the canvas, the placement circle and hero base
/// templates, and a chain of test tiers to offer, each summoning a plain model.
class PlacementTest : public PointerRunTest {
 protected:
  /// With `offers`, the run has the offer controller over the Archer's tiers and the bar shows
  /// its list (three to start, at Fire level 1).
  void BuildPlacementRun(bool offers = false) {
    BuildRun([&] {
      controller->heroPlacementCirclePrefab.name = Name("interface/placement/circle");
      controller->heroBasePrefab.name = Name("units/hero_base");
      controller->availableHeroButtonPrefab.name = Name("interface/placement/offer_button");
      for (TestTier& tier : chain.tiers) tier.hero.name = Name("units/hero_base_model");
      bar = &Instantiate(Resources::Template("interface/placement/offer_bar"),
                         scene().Find("Canvas"));
      if (!offers) return;
      controller->startingAvailableHeroes = 3;
      controller->maxAvailableHeroes = 8;
      controller->startingElements[Name("Fire")] = 1;
      Object& list = scene().CreateObject("Offers", scene().Find("Game"));
      auto& heroes = list.AddComponent<AvailableHeroController>();
      for (int tier = 1; tier <= 5; ++tier) {
        heroes.summonableHeroes.push_back(HeroDataRef{Name("archer_" + std::to_string(tier))});
      }
      bar->AddComponent<AvailableHeroes>().buttonContainer = bar->FindChild("Row");
    });
  }

  /// The offer button at `index` of the bar.
  AvailableHeroButton& Listed(int index) {
    Object* button = bar->FindChild("Row")->Child(static_cast<size_t>(index));
    return *button->GetComponent<AvailableHeroButton>();
  }
  size_t ListedCount() { return bar->FindChild("Row")->Children().size(); }

  /// An offer button for `tier` at the end of the bar.
  AvailableHeroButton& Offer(const HeroData& tier) {
    Object& object =
        Instantiate(Resources::Template("interface/placement/offer_button"), bar->FindChild("Row"));
    auto& button = *object.GetComponent<AvailableHeroButton>();
    button.Init(tier);
    Step();
    return button;
  }

  /// Drags an offer onto the field and lets go at `to`.
  void DragOut(AvailableHeroButton& button, Vec2 to) {
    pointer.Drag(Pointer::CentreOf(button.GetObject()), to, 6);
    Step();
  }

  /// Puts the held ground point where a placement reads it, as a pointer over `at` would.
  void GroundAt(const Vec3& at, int frames = 3) {
    UIController::GroundPoint.point = at;
    Step(frames);
  }

  /// A placed hero: a member marked as a hero with a solid collider, at `at`.
  Object& PlacedHero(const std::string& name, const Vec3& at) {
    Object& object = scene().CreateObject(name, scene().Find("Game/Patron"));
    object.transform.SetPosition(at);
    object.SetLayer(GameLayers::Hero);
    object.AddComponent<HMBehaviour>();
    object.AddComponent<SphereCollider>().radius = 0.4f;
    OSetMeta::Do(Extensions::GetHM(&object), Name("isHero"), Any(true));
    return object;
  }

  float Gold() { return DVResource::GetOrDefault(Patron::HM(), Name("gold")); }
  void ChangeGold(float by) {
    OChangeResource::Do(Context::Make(nullptr, Patron::HM()), Name("gold"), by);
  }
  Button& ConfirmButton() { return *Pair().confirmButton; }
  HeroPlacementCircle* Circle() { return HeroPlacementCircle::Current(); }

  /// Sets the Patron's gold.
  void SetGold(float gold) { ChangeGold(gold - Gold()); }

  Object* bar = nullptr;
  TierChain chain;
};

}  // namespace
}  // namespace tamsel::testing
