/*
 * Turns the rules' calls into label objects under the monster HUD, styled by name from the
 * controller that Created registered. Numbers of an aggregated style wait in a static list until
 * LateFrame flushes it into one label per member and style; everything else becomes a label at
 * once. The registered controller and the list outlive any one object, so both are reset when the
 * scene unloads.
 */
#include "interface/floating_text/floating_text_controller.h"

#include <cmath>

#include "framework/scene_statics.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "interface/floating_text/floating_text.h"
#include "platform/core/error.h"
#include "platform/data/template.h"
#include "platform/model/record.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace tamsel {

template <>
struct Value<FloatingTextController::Style> : RecordValue<FloatingTextController::Style> {};

namespace {

const Name kAboveHead("anchorAboveHead");

}  // namespace

// The reference points into the controller's own map, so use it at once and don't keep it past the
// controller or a change to its styles.
const FloatingTextController::Style& FloatingTextController::GetStyle(Name style) {
  if (!_instance) throw NullReferenceError("FloatingTextController: none in the scene");
  const Style* found = _instance->styles.Find(style);
  if (!found) throw KeyNotFoundError("no floating text style is named \"" + style.Str() + "\"");
  return *found;
}

Object* FloatingTextController::Create(const MemberPtr& member, const Any& message, Name style) {
  // A scene without the controller (a test of the rules, a tool) shows no labels.
  if (!member || !_instance) return nullptr;
  Ref<Object> anchor = DVMeta<Ref<Object>>::GetOrDefault(member, kAboveHead, true);
  if (!anchor) return nullptr;
  Vec3 world = anchor->transform.Position();
  // Looked up before the label is instantiated, so an unknown style throws without leaving a blank
  // label behind. A member without an anchor has already returned, so a wrong name goes unnoticed
  // there.
  const Style& found = GetStyle(style);
  Camera* camera = Camera::Main();
  Vec3 screen = camera ? camera->WorldToScreenPoint(world) : Vec3(0);
  Object& label = Instantiate(TamselGameController::Get().floatingTextPrefab.Get(),
                              &TamselGameController::MonsterHUDInner().GetObject());
  // The place must be set before Prepare, which adds the style's offset to it; the other way round
  // this call would wipe the offset out.
  if (auto* rect = label.GetComponent<RectTransform>()) rect->SetPosition(Vec2(screen));
  if (auto* text = label.GetComponent<FloatingText>()) text->Prepare(world, message, found);
  return &label;
}

void FloatingTextController::Create(const MemberPtr& member, float number, Name style) {
  if (!_instance) return;
  if (!GetStyle(style).aggregated) {
    Create(member, Any(number), style);
    return;
  }
  // Gains of 5 and 7 for one member and style in the same frame become a single label of 12.
  // Another style on the same member starts its own sum.
  for (Sum& sum : _aggs) {
    if (sum.member == member && sum.style == style) {
      sum.total += number;
      return;
    }
  }
  _aggs.push_back(Sum{member, style, number});
}

// The fraction is cut towards zero and the sign turned: a change of -12.7 shows 12, and -0.4 still
// shows a label, reading 0. Passing an int keeps decimals out of the text.
Object* FloatingTextController::CreateDamage(const MemberPtr& member, float damage, Name style) {
  return Create(member, Any(-static_cast<int>(std::trunc(damage))), style);
}

void FloatingTextController::Flush() {
  // Taken first: a label's set-up may add to the next frame's sums.
  std::vector<Sum> pending;
  pending.swap(_aggs);
  // Wrapping the total in Any picks the overload that shows a label now; a bare float would go to
  // the summing one and land back in the list.
  for (const Sum& sum : pending) Create(sum.member, Any(sum.total), sum.style);
}

void FloatingTextController::Created() {
  _instance = this;
  // Sums left over hold their members; an unloaded scene's units show nothing anyway.
  ResetAtSceneUnload(&_instance, [] {
    _instance = nullptr;
    _aggs.clear();
  });
}

void FloatingTextController::Destroyed() {
  // A newer controller may have registered itself already, and the old one's end must not
  // unregister it.
  if (_instance == this) _instance = nullptr;
}

void FloatingTextController::Style::DescribeRecord(RecordFields<Style>& fields) {
  fields.Field("aggregated", &Style::aggregated)
      .Field("size", &Style::size)
      .Field("bold", &Style::bold)
      .Field("outlined", &Style::outlined)
      .Field("colour", &Style::colour)
      .Field("riseSpeed", &Style::riseSpeed)
      .Field("fadeTime", &Style::fadeTime)
      .Field("offset", &Style::offset)
      .Field("textKey", &Style::textKey)
      .Field("prefix", &Style::prefix)
      .Field("suffix", &Style::suffix);
}

void FloatingTextController::Describe(Type<FloatingTextController>& type) {
  type.Field("styles", &FloatingTextController::styles);
}

}  // namespace tamsel
