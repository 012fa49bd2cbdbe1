/*
 * Dresses a button from functions stored in its member's meta and, when pressed, turns that same
 * meta into a request for the target selection panel. The order in Pick matters: close the panel,
 * make sure it has a member, write the request, then activate it, because the panel reads its
 * request as it is enabled.
 */
#include "interface/targeting/target_picker_button.h"

#include <functional>
#include <string>

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "interface/input/ui_controller.h"
#include "platform/core/error.h"
#include "platform/data/type.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace tamsel {
namespace {

const Name kRequestText("text"), kRequestSprite("sprite");
const Name kPanel("targetSelectionPanel"), kRequester("targetRequester");
// What the panel reads, passed on as stored: the condition is evaluated by the panel, per
// candidate, and the functions are called there.
const Name kRequest[] = {Name("saveTargetTo"), Name("cantTargetSelf"), Name("cantTargetNull"),
                         Name("condition"),    Name("collider"),       kRequestText,
                         kRequestSprite};

// Hands the value over in its stored type. An absent key gives an empty Any, which fails the type
// tests of the callers, so nothing is changed for it.
Any StoredMeta(const MemberPtr& hm, Name key) {
  const AnyValue* entry = hm ? hm->Meta().Peek(key) : nullptr;
  return entry ? (*entry)->Value() : Any();
}

}  // namespace

// The functions are called anew at each enabling, so the button shows what they return at that
// time. A value stored as any other type, a plain string for instance, is passed over.
void TargetPickerButton::Enabled() {
  MemberPtr own = Extensions::GetHM(&GetObject());
  Any text = StoredMeta(own, kRequestText);
  if (label && text.Is<std::function<std::string()>>()) {
    label->text = text.As<std::function<std::string()>>()();
  }
  Any sprite = StoredMeta(own, kRequestSprite);
  if (icon && sprite.Is<std::function<Sprite()>>()) {
    icon->sprite = sprite.As<std::function<Sprite()>>()();
  }
}

void TargetPickerButton::Pick() {
  const MemberPtr& game = TamselGameController::HM();
  Ref<Object> panel = game ? DVMeta<Ref<Object>>::GetOrDefault(game, kPanel, false) : nullptr;
  HMBehaviour* host = panel ? panel->GetComponent<HMBehaviour>() : nullptr;
  // One check for three cases: no game member, no panel named in its meta, or a panel object
  // without an HMBehaviour.
  if (!host) {
    throw InvalidOperationError(Path() + ": the game member names no \"" + kPanel.Str() +
                                "\" object with a member");
  }
  // An open panel closes first, so that its clearing does not undo the new request.
  if (panel->ActiveSelf()) panel->SetActive(false);
  // The panel may never have been shown: its member is made on first need.
  host->SetUpMember();
  const MemberPtr& request = host->hm_Unsafe;
  MemberPtr own = Extensions::GetHM(&GetObject());
  // Keys the button does not have are not written. The panel clears its meta on closing, so such a
  // key is absent there too, and the panel uses its own default.
  for (Name key : kRequest) {
    const AnyValue* entry = own ? own->Meta().Peek(key) : nullptr;
    if (entry) OSetMeta::Do(request, key, (*entry)->Value(), nullptr, nullptr, false, true);
  }
  // Without an interface member or a selected hero the requester is empty, and the panel then has
  // nobody to write the choice to.
  MemberPtr selected = UIController::HM ? DVMeta<MemberPtr>::GetOrDefault(
                                              UIController::HM, UIController::SelectedHero, false)
                                        : nullptr;
  OSetMeta::Do(request, kRequester, Any(selected));
  // Has to come last: activation runs the panel's Enabled, which reads everything written above.
  panel->SetActive(true);
}

void TargetPickerButton::Describe(Type<TargetPickerButton>& type) {
  type.Field("icon", &TargetPickerButton::icon).Field("label", &TargetPickerButton::label);
  type.Method("Pick", &TargetPickerButton::Pick);
}

}  // namespace tamsel
