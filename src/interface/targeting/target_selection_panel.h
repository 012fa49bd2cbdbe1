#pragma once

#include <functional>

#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/disposable.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace tamsel {

template <class T>
class Type;

class Button;
class Collider;
class Image;
class Object;
class Text;

/// Asks the player to choose a hero for another hero, the requester: the hero a Blacksmith forges
/// for, say. The request is meta on the panel's own member, written by whoever opens it:
/// "targetRequester" (member), "saveTargetTo" (the requester's meta key that receives the choice),
/// "cantTargetNull" and "cantTargetSelf" (bools), "condition" (a bool dynamic value on (requester,
/// candidate)) and "collider" (a function from the requester to the object whose collider the
/// candidate's must overlap), plus "text" and "sprite" for the bar. It opens when its object is
/// activated and closes when deactivated, clearing the request so that each one is used once.
///
/// While open the interface is in the "targeting" mode and the player's selection is the
/// candidate: it is ringed in the valid or invalid colour and confirm is allowed only when it
/// passes. With confirmations skipped, a valid pick after opening is taken at once.
class TargetSelectionPanel final : public Component {
 public:
  using ColliderFunction = std::function<Object*(const MemberPtr&)>;
  /// How long the ring stays on a hero taken without confirming, in game seconds.
  static constexpr double DisplayCircleFor = 2;

  // Editor values.
  Vec4 validTargetColour{0.55f, 0.95f, 0.45f, 1}, invalidTargetColour{1, 0.3f, 0.25f, 1};
  Ref<Button> confirmButton, cancelButton;
  /// Where the request's text and sprite show; either may be missing.
  Ref<Text> label;
  Ref<Image> icon;

  /// The confirm handler: writes the selection into the requester and closes.
  void SetTarget();
  /// Closes without writing anything: cancel, and any "dismissUI".
  void Disable();
  /// Whether the request accepts `candidate`; none is a candidate too.
  bool IsValid(const MemberPtr& candidate) const;
  /// Follows the selection while open: rings it and allows confirming it when valid.
  void ProcessSelectedHero(const MemberPtr& selected);
  void DestroyCircle();

  /// The ring now shown under the candidate, or none.
  Object* Circle() const { return _heroSelectedCircle.Get(); }
  const MemberPtr& Requester() const { return _requester; }

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

  static void Describe(Type<TargetSelectionPanel>& type);

 private:
  void ReadRequest();
  void ShowCircle(const MemberPtr& selected, bool valid);

  MemberPtr _self;
  MemberPtr _requester;
  Name _saveTargetTo;
  bool _cantTargetNull = false, _cantTargetSelf = false;
  DV<bool> _condition;
  Ref<Object> _colliderObj;
  Ref<Collider> _collider;
  DisposableBag _disp;
  Disposable _confirmClick, _cancelClick;
  Ref<Object> _heroSelectedCircle;
  bool _justEnabled = false;
  bool _didJustSetTarget = false;
};

}  // namespace tamsel
