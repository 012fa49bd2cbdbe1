/*
 * Turns the polled primary button into a single press record and turns hero events into shared
 * static state. ProcessInput separates the first frame of a press from the frames that follow,
 * while the trigger subscriptions made in FirstFrame maintain the hovered hero and pass on touches
 * outside the interface. Selecting a hero only writes a value on HM; watchers such as HeroHUD
 * react to it. HM is set in Created so that it is there for first-frame readers.
 */
#include "interface/input/ui_controller.h"

#include "framework/events/named_trigger.h"
#include "framework/extensions.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/scene_statics.h"
#include "game/controller/layers.h"
#include "game/controller/tamsel_game_controller.h"
#include "platform/data/type.h"
#include "platform/host/input.h"
#include "platform/physics/layers.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace tamsel {

namespace {
const Name Fire1("Fire1");
}

// One buffer is reused for every press; whoever fills it must empty it again.
std::vector<RaycastResult>& UIController::Results() {
  static std::vector<RaycastResult> results;
  return results;
}

void UIController::ResetStatics() {
  HM = nullptr;
  State = Normal;
  Pressed = false;
  PressedOverUI = false;
  InitialMousePosition = Vec3(0);
  GroundPoint = RaycastHit{};
  HoveredHero = nullptr;
  Results().clear();
}

void UIController::UpdateGroundPoint() {
  Camera* camera = Camera::Main();
  if (!camera || !Physics::Exists()) {
    // An empty record replaces the last hit, so readers do not act on a point from an earlier
    // frame.
    GroundPoint = RaycastHit{};
    return;
  }
  Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
  std::optional<RaycastHit> hit =
      Physics::Raycast(ray, GroundCastDistance, Layers::Bit(GameLayers::GroundHeroPlacement));
  GroundPoint = hit ? *hit : RaycastHit{};
}

void UIController::ProcessInput(const ContextPtr&) {
  if (Input::GetButton(Fire1)) {
    UpdateGroundPoint();
    // While the button is held only the ground point is refreshed; where the press began stays
    // fixed until release.
    if (Pressed) return;
    Vec2 pointer = Input::PointerPosition();
    InitialMousePosition = Vec3(pointer, 0);
    Pressed = true;
    std::vector<RaycastResult>& results = Results();
    if (EventSystem* events = EventSystem::Find()) events->RaycastAll(pointer, results);
    // Only the front hit decides: an interface element behind something on another layer does not
    // count.
    if (!results.empty() && results.front().layer == UILayer) PressedOverUI = true;
    // Without this, a later press that finds no event system would be judged by these old hits.
    results.clear();
  } else if (Pressed) {
    Pressed = false;
    PressedOverUI = false;
  }
}

void UIController::SelectHero(HeroBase* hero) {
  if (!HM) return;
  // No hero gives an empty member, which goes through the same write and so clears the selection.
  MemberPtr member = hero ? Extensions::GetHM(&hero->GetObject()) : nullptr;
  OSetMeta::Do(HM, SelectedHero, Any(member));
}

void UIController::FocusHero(const MemberPtr& hero) {
  HoveredHero = hero ? hero->GameObject().GetComponent<HeroBase>() : nullptr;
}

void UIController::ClearFocus(const MemberPtr& hero) {
  // When the pointer moves from one hero to another, the second may be entered before the first is
  // left. The late exit then names a hero that is no longer the hovered one and must not clear the
  // new one.
  if (HoveredHero && hero && HoveredHero.Get() == hero->GameObject().GetComponent<HeroBase>()) {
    HoveredHero = nullptr;
  }
}

void UIController::NonUITouch() {
  // In the other modes the touch is ignored, so placing or targeting does not close the panels.
  if (State == Normal) ENamedTrigger::Do(DismissUI);
}

void UIController::Created() {
  TamselGameController::EnsureAwake();
  ResetAtSceneUnload(&State, [] { ResetStatics(); });
  HM = Extensions::GetHM(&GetObject());
  State = Normal;
}

void UIController::FirstFrame() {
  _subscriptions.Add(ENamedTrigger::Subscribe(Name("heroMouseEnter"),
                                              [this](const MemberPtr& hero) { FocusHero(hero); }));
  _subscriptions.Add(ENamedTrigger::Subscribe(Name("heroMouseExit"),
                                              [this](const MemberPtr& hero) { ClearFocus(hero); }));
  _subscriptions.Add(
      ENamedTrigger::Subscribe(Name("nonUITouch"), [this](const MemberPtr&) { NonUITouch(); }));
}

// The handlers capture this object, so they must not outlive it.
void UIController::Destroyed() { _subscriptions.Dispose(); }

void UIController::Describe(Type<UIController>& type) {
  type.Method("ProcessInput", &UIController::ProcessInput);
}

}  // namespace tamsel
