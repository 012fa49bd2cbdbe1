/*
 * Keeps one display object in step with the selection value on the interface member. The first
 * frame starts watching that value, and each change runs ProcessSelected: it switches off the
 * previous buttons, publishes the new hero on the display's own member, then either hides
 * everything or places the display, buttons, ring and summary. The object is activated last,
 * because widgets below it read what was published as they are enabled. After that, LateFrame only
 * moves the display.
 */
#include "interface/hud/hero_hud.h"

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/scene_statics.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/units/hero.h"
#include "interface/hud/hero_summary.h"
#include "interface/input/ui_controller.h"
#include "interface/items/item_switcher.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace tamsel {
namespace {

const Name kHeroButtonsUsed("heroButtonsUsed");

}  // namespace

// Within this class the check runs only when a selection is processed, so a mode change alone
// neither shows nor hides the display.
bool HeroHUD::CanActivate() {
  return forceCanActivate || UIController::State == UIController::Normal;
}

void HeroHUD::Created() {
  // The flag is static and outlives this component, so without the reset it would carry over into
  // the next scene.
  ResetAtSceneUnload(&forceCanActivate, [] { forceCanActivate = false; });
}

void HeroHUD::FirstFrame() {
  _thisHM = Extensions::GetHM(&GetObject());
  // UIController fills HM in its Created; if it is still null here, no watch is made and this
  // method does not try again.
  if (!UIController::HM) return;
  auto selected =
      DVMeta<MemberPtr>::GetOrDefaultReactive(UIController::HM, UIController::SelectedHero);
  _watches.Add(Extensions::SubscribeAndDo(
      *selected.obj, [this](const MemberPtr& member) { ProcessSelected(member); }));
  _watches.Add(std::move(selected).ToDisposable());
}

void HeroHUD::Destroyed() {
  _watches.Dispose();
  _buttons = nullptr;
  _hero = nullptr;
}

void HeroHUD::Deselect(const ContextPtr&) {
  // Only the shared value is cleared here; the watch made in FirstFrame then brings the empty
  // member to ProcessSelected, which does the hiding.
  if (UIController::HM)
    OSetMeta::Do(UIController::HM, UIController::SelectedHero, Any(MemberPtr()));
}

void HeroHUD::ProcessSelected(const MemberPtr& selected) {
  ENamedTrigger::Do(Name("dismissPopups"));
  // The old buttons go off before the new ones come on. A button that both heroes list is
  // therefore switched off and on again, and being enabled anew is what makes it read the new
  // settings.
  if (HeroButtonListPtr shown = std::move(_buttons)) {
    for (const HeroButton& entry : shown->buttons) {
      if (Object* button = entry.first.Get()) button->SetActive(false);
    }
  }
  _hero = selected && !selected->Destroyed() ? selected : nullptr;
  // Without a hero an empty value is written, so the widgets do not keep reading the previous one.
  if (_thisHM) {
    OSetMeta::Do(_thisHM, Hero::Self,
                 _hero ? DVMeta<Any>::GetOrDefault(_hero, Hero::Self, false) : Any());
  }
  if (!_hero || !CanActivate()) {
    // The ring is a child of the hero, not of this object, so deactivating the display would leave
    // it visible.
    DestroyCircle();
    GetObject().SetActive(false);
    return;
  }
  // Positioned before activation, so the display does not first appear over the previous hero.
  Follow();
  _buttons = DVMeta<HeroButtonListPtr>::GetOrDefault(_hero, kHeroButtonsUsed, false);
  // A hero taking part in a switch shows what it is and carries, but nothing that would sell,
  // upgrade or retarget it in the middle of the switch.
  if (_buttons && !ItemSwitcher::Active) ShowButtons(*_buttons);
  PlaceCircle(_hero->GameObject());
  HeroSummary::Prepare(_hero);
  GetObject().SetActive(true);
}

void HeroHUD::ShowButtons(const HeroButtonList& list) {
  for (const auto& [ref, settings] : list.buttons) {
    Object* button = ref.Get();
    if (!button) continue;
    // The settings go in before the button wakes: its components read them as they are enabled.
    // A button never shown yet has not made its member; make it now, or they would land above.
    if (auto* host = button->GetComponent<HMBehaviour>()) host->SetUpMember();
    // Stored as they are: a condition is for the button to evaluate later, not now.
    if (MemberPtr member = Extensions::GetHM(button)) {
      for (const auto& [key, value] : settings)
        OSetMeta::Do(member, key, value, nullptr, nullptr, false, /*skipDVEvaluation=*/true);
    }
    button->SetActive(true);
  }
}

void HeroHUD::PlaceCircle(Object& heroObject) {
  if (!_heroSelectedCircle) {
    const TemplateRef& prefab = TamselGameController::Get().heroSelectedCirclePrefab;
    if (prefab.Empty()) return;
    _heroSelectedCircle = Ref<Object>(&Instantiate(prefab.Get(), &heroObject));
  }
  Object& circle = *_heroSelectedCircle;
  // One ring serves successive heroes: it is moved under the new one instead of being instantiated
  // again.
  if (circle.Parent() != &heroObject) circle.SetParent(&heroObject, false);
  auto* footprint = heroObject.GetComponent<BoxCollider>();
  if (!footprint) {
    throw InvalidOperationError(heroObject.Path() + ": a selected hero needs a box collider");
  }
  circle.transform.SetLocalPosition(Vec3(0));
  // The depth of the collider scales all three axes: a size.z of 2 gives a local scale of (2, 2,
  // 2).
  circle.transform.SetLocalScale(Vec3(footprint->size.z));
}

void HeroHUD::DestroyCircle() {
  if (Object* circle = _heroSelectedCircle.Get()) circle->Destroy();
  _heroSelectedCircle = nullptr;
}

void HeroHUD::LateFrame() {
  if (_hero) Follow();
}

void HeroHUD::Follow() {
  Camera* camera = Camera::Main();
  auto* rect = GetObject().GetComponent<RectTransform>();
  // LateFrame can get here after the hero was destroyed but before the selection changed; the
  // display then stays where it was.
  if (!camera || !rect || !_hero || _hero->Destroyed()) return;
  rect->SetPosition(Vec2(camera->WorldToScreenPoint(_hero->GameObject().transform.Position())));
}

void HeroHUD::Describe(Type<HeroHUD>& type) { type.Method("Deselect", &HeroHUD::Deselect); }

}  // namespace tamsel
