#pragma once

#include <string>
#include <vector>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "game/units/hero_base.h"
#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/event_system.h"

namespace tamsel {

template <class T>
class Type;

/// The game scene's input and interface-state service. It turns the primary button into presses
/// that remember where they began and whether on the interface, keeps the ground point under the
/// pointer, the hovered hero and the interface mode, and owns the member whose "selectedHero"
/// carries the player's selection. Its state is class-wide so that every reader reaches it without
/// a reference; it goes back to its starting values whenever a scene unloads, so that a run left at
/// any moment leaves no press, mode or member behind.
class UIController final : public Component {
 public:
  static constexpr int UILayer = 5;
  static constexpr float GroundCastDistance = 100;
  static inline const std::string Normal = "normal";
  static inline const std::string Special = "special";
  static inline const std::string Targeting = "targeting";

  /// The member of the nearest host of the controller's object; "selectedHero" lives on it.
  static inline MemberPtr HM;
  /// The meta value on HM that holds the selected hero's member.
  static inline const Name SelectedHero{"selectedHero"};
  /// The named trigger that closes the open panels and clears the selection.
  static inline const Name DismissUI{"dismissUI"};
  /// "normal", "special" (placing a hero or dragging an item) or "targeting".
  static inline std::string State = Normal;
  static inline bool Pressed = false;
  static inline bool PressedOverUI = false;
  /// Pointer pixels at the first frame of the current press.
  static inline Vec3 InitialMousePosition{0, 0, 0};
  /// The last ground cast; a miss stores the empty record, whose point is the origin.
  static inline RaycastHit GroundPoint;
  /// The hero base under the pointer, or none.
  static inline Ref<HeroBase> HoveredHero;

  /// Casts the main camera's ray through the pointer against the placement ground.
  static void UpdateGroundPoint();
  /// Writes the hero's member to SelectedHero; no hero clears the selection.
  static void SelectHero(HeroBase* hero);
  /// The per-frame input step; data runs it once a frame. The context is ignored.
  void ProcessInput(const ContextPtr& context);
  /// The handlers of "heroMouseEnter" and "heroMouseExit".
  void FocusHero(const MemberPtr& hero);
  void ClearFocus(const MemberPtr& hero);
  /// The handler of "nonUITouch": in the "normal" mode a touch outside the interface closes panels.
  void NonUITouch();

  void Created() override;
  void FirstFrame() override;
  void Destroyed() override;

  static void Describe(Type<UIController>& type);

 private:
  static void ResetStatics();
  static std::vector<RaycastResult>& Results();
  DisposableBag _subscriptions;
};

}  // namespace tamsel
