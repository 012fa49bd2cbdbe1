#pragma once

// The real game scene, played by pointer: the offer bar, the hero info popup and the hero details
// page as the player meets them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/extensions.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/units/hero.h"
#include "game/units/hero_base.h"
#include "interface/hero_info/hero_info_popup.h"
#include "interface/menus/menu_hero_details_controller.h"
#include "interface/placement/available_hero_button.h"
#include "interface/settings/settings.h"
#include "platform/host/preference_storage.h"
#include "platform/host/preferences.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"
#include "support/pointer.h"

namespace tamsel::testing {
// Each test file has its own copy: two interface fixtures share the name.
namespace {

class GameSceneRun : public GameTest {
 protected:
  static constexpr const char* Details = "Interface/HeroInfo/Details";
  static constexpr const char* Window = "Interface/HeroInfo/Details/Shade/Window";

  GameSceneRun() : pointer([this] { Step(); }) {
    host().screenSize = Vec2(1280, 720);
    Preferences::UseStorage(std::make_unique<MemoryPreferenceStorage>());
    Settings::Init();
    Scene::Active().Load(TamselGameController::GameSceneName);
    Step(3);
  }

  Object& Offer(size_t index) { return *scene().Find("Interface/Hud/OfferBar/Row")->Child(index); }
  const HeroData& OfferedTier(size_t index) {
    return *Offer(index).GetComponent<AvailableHeroButton>()->HeroData();
  }
  Object& Popup() { return *scene().Find("Interface/HeroInfo/Popup"); }
  std::string TextAt(const std::string& path) {
    Object* object = scene().Find(path);
    auto* text = object ? object->GetComponentInChildren<tamsel::Text>(true) : nullptr;
    return text ? text->text : "(no text at " + path + ")";
  }

  bool PageShown() { return scene().Find(Window)->ActiveInHierarchy(); }
  MenuHeroDetailsController& Page() {
    return *scene().Find(Details)->GetComponent<MenuHeroDetailsController>();
  }
  static Any DetailsMeta(Name key) {
    return DVMeta<Any>::GetOrDefault(TamselGameController::MenuHeroDetails(), key, false);
  }
  static const HeroData* ShownTier() {
    return DVMeta<const HeroData*>::GetOrDefault(TamselGameController::MenuHeroDetails(),
                                                 MenuKeys::HeroData, false);
  }

  /// Summons the first offer onto the meadow in the middle of the view; gives its hero.
  Hero& SummonFirstOffer() {
    pointer.Drag(Pointer::CentreOf(Offer(0)), Vec2(660, 370), 12);
    pointer.Click("Interface/ConfirmCancelButtons/Confirm");
    Step(2);
    std::vector<HeroBase*> bases =
        Patron::Instance()->GetObject().GetComponentsInChildren<HeroBase>();
    EXPECT_EQ(bases.size(), 1u);
    return *bases.at(0)->GetObject().GetComponentInChildren<Hero>();
  }

  Pointer pointer;
};

}  // namespace
}  // namespace tamsel::testing
