/*
 * Fills one label from a message and a style, then raises and fades it frame by frame until it
 * destroys its own object. Created looks up the text and the rect that the rest works on, so
 * Prepare only takes full effect after it. Prepare fixes a world point; each frame projects that
 * point anew and adds the rise so far, so the label stays with the scene when the camera moves.
 */
#include "interface/floating_text/floating_text.h"

#include <string>

#include "platform/core/number_text.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {
namespace {

std::string DefaultText(const Any& message) {
  if (message.Is<float>()) return NumberText(message.As<float>());
  if (message.Is<int>()) return std::to_string(message.As<int>());
  if (message.Is<std::string>()) return message.As<std::string>();
  return {};
}

// Numbers stay numbers here, so that the format behind a text key receives a value and not
// finished text. A type other than these and a string becomes an empty text.
FormatArg AsArgument(const Any& message) {
  if (message.Is<float>()) return message.As<float>();
  if (message.Is<int>()) return message.As<int>();
  return DefaultText(message);
}

}  // namespace

void FloatingText::Created() {
  _text = Ref<Text>(GetObject().GetComponent<Text>());
  _rect = Ref<RectTransform>(GetObject().GetComponent<RectTransform>());
}

void FloatingText::Prepare(const Vec3& worldPosition, const Any& message,
                           const FloatingTextController::Style& style) {
  _fadeTime = style.fadeTime;
  _riseSpeed = style.riseSpeed;
  _worldOrigin = worldPosition;
  if (_text) {
    _text->text = style.textKey.empty() ? style.prefix + DefaultText(message) + style.suffix
                                        : CF::DoWith(style.textKey, {AsArgument(message)});
    _text->fontSize = static_cast<float>(style.size);
    _text->color = style.colour;
    if (style.bold) _text->bold = true;
    if (style.outlined) _text->outline = true;
  }
  if (style.offset != Vec3(0) && _rect) {
    _rect->anchoredPosition += Vec2(style.offset);
    // The displaced label follows the world point behind its new place on the screen.
    Camera* camera = Camera::Main();
    Object* parent = GetObject().Parent();
    if (camera) {
      // The offset is in the parent's units and is scaled to pixels: an offset of 10 under a scale
      // of 2 moves the point by 20. The depth in z is left alone, as the way back to a world point
      // needs it.
      Vec3 screen = camera->WorldToScreenPoint(worldPosition);
      Vec3 pixels = parent ? parent->transform.LossyScale() : Vec3(1);
      screen += Vec3(style.offset.x * pixels.x, style.offset.y * pixels.y, 0);
      _worldOrigin = camera->ScreenToWorldPoint(screen);
    }
  }
}

void FloatingText::Frame() {
  if (!_text) return;
  // Tested before the fade, so the frame that uses up the alpha still places the label and the
  // next one destroys it.
  if (_text->color.w < Epsilon) {
    GetObject().Destroy();
    return;
  }
  float dt = Time::Delta();
  // A linear loss: with a fade time of 2 and a frame of 0.5 the alpha drops by 0.25. A style whose
  // colour starts at alpha 0.5 is therefore gone in half its fade time.
  _text->color.w += -1 / _fadeTime * dt;
  _distanceTravelled += _riseSpeed * dt;
  Place();
}

void FloatingText::Place() {
  Camera* camera = Camera::Main();
  if (!camera || !_rect) return;
  // This overwrites last frame's place, rise included, which is why the whole distance is added
  // below and not just this frame's step.
  _rect->SetPosition(Vec2(camera->WorldToScreenPoint(_worldOrigin)));
  _rect->anchoredPosition.y += _distanceTravelled;
}

}  // namespace tamsel
