#pragma once

#include <string>
#include <vector>

#include "framework/events/named_trigger.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/offers/available_hero_controller.h"
#include "game/patron/patron.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/game_fixture.h"

namespace tamsel::testing {

/// A run with the Patron and the offer controller over every Archer tier, started at Fire level
/// `fireLevel`, with five offers to start and eight at most.
class OffersTest : public GameTest {
 protected:
  void BuildRun(int fireLevel, float gold = 100) {
    scene().BeginBuild();
    Object& root = scene().CreateObject("Game");
    root.tag = Name("GameController");
    root.AddComponent<HMBehaviour>();
    controller = &root.AddComponent<TamselGameController>();
    controller->startingGold = gold;
    controller->startingPatronLife = 20;
    controller->maxPopulation = 16;
    controller->startingAvailableHeroes = 5;
    controller->maxAvailableHeroes = 8;
    controller->startingElements[Name("Fire")] = fireLevel;
    controller->availableHeroButtonPrefab = TemplateRef{Name("heroes/element_level_button")};
    Object& patron = scene().CreateObject("Patron", &root);
    patron.AddComponent<HMBehaviour>();
    patron.AddComponent<Patron>();
    Object& offers = scene().CreateObject("Offers", &root);
    auto& heroes = offers.AddComponent<AvailableHeroController>();
    for (int tier = 1; tier <= 5; ++tier) {
      heroes.summonableHeroes.push_back(HeroDataRef{Name("archer_" + std::to_string(tier))});
    }
    AddToRun(root);
    scene().EndBuild();
  }
  /// Adds more below the game root before the build ends.
  virtual void AddToRun(Object&) {}

  static std::vector<std::string> Offers() {
    std::vector<std::string> names;
    for (const HeroDataRef& hero : AvailableHeroController::AvailableHeroes()) {
      names.push_back(hero.Str());
    }
    return names;
  }
  static void SetFireLevel(int level) {
    OSetMeta::Do(Patron::HM(), Name("elementLevel_Fire"), Any(level));
  }
  /// What the wave controller does when the wave of 0-based `index` starts.
  static void StartWave(int index) {
    OSetMeta::Do(TamselGameController::HM(), Name("waveNumber"), Any(index));
    ENamedTrigger::Do(Name("waveStart"));
  }

  TamselGameController* controller = nullptr;
};

}  // namespace tamsel::testing
