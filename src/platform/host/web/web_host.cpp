#include "platform/host/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/host/input.h"
#include "platform/render/gl.h"
#include "platform/render/gl_program.h"
#include "platform/scene/engine.h"

namespace tamsel {
namespace {

const Name kFire1("Fire1");

// Dense phone screens are drawn at no more than twice the CSS pixels: past that the picture
// hardly gains while the frame costs more than twice as much.
constexpr double MaxPixelRatio = 2;

// The page's languages in its order of preference, one code a line.
EM_JS(char*, PageLanguages, (), {
  var codes = navigator.languages && navigator.languages.length ? navigator.languages
                                                                : [navigator.language || "en"];
  var text = codes.join("\n");
  var size = lengthBytesUTF8(text) + 1;
  var buffer = _malloc(size);
  stringToUTF8(text, buffer, size);
  return buffer;
});

EM_JS(void, ShowProblemOnPage, (const char* text), {
  var words = UTF8ToString(text);
  if (typeof tamselShowProblem == "function") {
    tamselShowProblem(words);
  } else {
    console.warn(words);
  }
});

EM_JS(void, PageStarted, (), {
  if (typeof tamselStarted == "function") tamselStarted();
});

}  // namespace

void ShowPageProblem(const std::string& text) { ShowProblemOnPage(text.c_str()); }

struct WebHost::State {
  std::string canvas;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  Engine* engine = nullptr;
  double lastFrame = 0;
  bool started = false;
  bool firstFrameShown = false;
  // The touch that also acts as the primary button, while it is down.
  int primaryTouch = -1;
  bool mouseDown[3] = {false, false, false};
  Vec2 drawable{1, 1};
  double cssHeight = 1;
  double pixelRatio = 1;

  // Sizes the canvas's drawing buffer to its CSS size at the page's pixel density, which follows
  // resizes, rotation and zoom; a change shows on the next frame.
  void FitCanvas() {
    double cssWidth = 1, height = 1;
    emscripten_get_element_css_size(canvas.c_str(), &cssWidth, &height);
    cssHeight = std::max(height, 1.0);
    pixelRatio = std::clamp(emscripten_get_device_pixel_ratio(), 0.5, MaxPixelRatio);
    int width = std::max(1, static_cast<int>(std::lround(std::max(cssWidth, 1.0) * pixelRatio)));
    int pixels = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio)));
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(canvas.c_str(), &w, &h);
    if (w != width || h != pixels)
      emscripten_set_canvas_element_size(canvas.c_str(), width, pixels);
    drawable = Vec2(width, pixels);
  }

  // A position in CSS pixels from the canvas's top left, in drawable pixels with y upwards.
  Vec2 ToScreen(double x, double y) const {
    return Vec2(static_cast<float>(x * pixelRatio),
                static_cast<float>((cssHeight - y) * pixelRatio));
  }
};

namespace {

int MouseButton(unsigned short button) {
  // The page numbers them left, middle, right; the game's buttons are left, right, middle.
  return button == 0 ? 0 : button == 2 ? 1 : button == 1 ? 2 : -1;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
  auto& s = *static_cast<WebHost::State*>(data);
  static const Name buttons[] = {kFire1, Name("Fire2"), Name("Fire3")};
  Vec2 position = s.ToScreen(event->targetX, event->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    Input::Queue(InputEvent{InputEvent::Kind::PointerMove, {}, position});
    return EM_FALSE;
  }
  int index = MouseButton(event->button);
  if (index < 0) return EM_FALSE;
  bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  // A release outside the canvas still ends a press made on it; others are not ours.
  if (!down && !s.mouseDown[index]) return EM_FALSE;
  s.mouseDown[index] = down;
  Input::Queue(InputEvent{down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp,
                          buttons[index], position});
  return down ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* event, void* data) {
  // One notch is about 100 pixels, or 3 lines; up, away from the user, is positive.
  double perTurn = event->deltaMode == DOM_DELTA_PIXEL  ? 100
                   : event->deltaMode == DOM_DELTA_LINE ? 3
                                                        : 1;
  InputEvent input;
  input.kind = InputEvent::Kind::Wheel;
  input.wheel = Vec2(static_cast<float>(-event->deltaX / perTurn),
                     static_cast<float>(-event->deltaY / perTurn));
  Input::Queue(input);
  return EM_TRUE;  // the page itself never scrolls
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
  auto& s = *static_cast<WebHost::State*>(data);
  InputEvent::Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? InputEvent::Kind::TouchDown
                          : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? InputEvent::Kind::TouchMove
                                                               : InputEvent::Kind::TouchUp;
  for (int i = 0; i < event->numTouches; ++i) {
    // Every event lists the fingers still down as well; only the changed ones are news.
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    InputEvent input;
    input.kind = kind;
    input.position = s.ToScreen(touch.targetX, touch.targetY);
    input.touchId = static_cast<int>(touch.identifier);
    Input::Queue(input);
    // The first finger down, until it lifts, is also the primary button, and the pointer
    // follows it.
    if (kind == InputEvent::Kind::TouchDown && s.primaryTouch < 0) {
      s.primaryTouch = input.touchId;
      Input::Queue(InputEvent{InputEvent::Kind::ButtonDown, kFire1, input.position});
    } else if (kind == InputEvent::Kind::TouchMove && input.touchId == s.primaryTouch) {
      InputEvent pointer{InputEvent::Kind::PointerMove, {}, input.position};
      pointer.byFinger = true;
      Input::Queue(pointer);
    } else if (kind == InputEvent::Kind::TouchUp && input.touchId == s.primaryTouch) {
      s.primaryTouch = -1;
      Input::Queue(InputEvent{InputEvent::Kind::ButtonUp, kFire1, input.position});
    }
  }
  return EM_TRUE;  // no scrolling, zooming or mouse events made from touches
}

EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* data) {
  // The browser sends no frames to a hidden tab; the time it was away is not game time.
  auto& s = *static_cast<WebHost::State*>(data);
  if (!event->hidden) s.lastFrame = emscripten_get_now() / 1000.0;
  return EM_FALSE;
}

void Frame(void* data) {
  auto& s = *static_cast<WebHost::State*>(data);
  s.FitCanvas();
  double now = emscripten_get_now() / 1000.0;
  float seconds = static_cast<float>(now - s.lastFrame);
  s.lastFrame = now;
  s.engine->Frame(seconds);
  if (!s.firstFrameShown) {
    s.firstFrameShown = true;
    PageStarted();
  }
}

}  // namespace

WebHost::WebHost(std::string canvas) : _state(std::make_unique<State>()) {
  State& s = *_state;
  s.canvas = std::move(canvas);
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_TRUE;
  attributes.premultipliedAlpha = EM_FALSE;
  s.context = emscripten_webgl_create_context(s.canvas.c_str(), &attributes);
  if (s.context <= 0) return;
  emscripten_webgl_make_context_current(s.context);
  SetGlContextAlive(true);
  s.started = true;
  s.FitCanvas();

  const char* target = s.canvas.c_str();
  emscripten_set_mousedown_callback(target, &s, EM_TRUE, OnMouse);
  // Moves and releases are heard on the whole page, so a drag that leaves the canvas still ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, &s, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, &s, EM_TRUE, OnMouse);
  emscripten_set_wheel_callback(target, &s, EM_TRUE, OnWheel);
  emscripten_set_touchstart_callback(target, &s, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(target, &s, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(target, &s, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(target, &s, EM_TRUE, OnTouch);
  emscripten_set_visibilitychange_callback(&s, EM_TRUE, OnVisibility);
}

WebHost::~WebHost() {
  if (_state->context > 0) {
    SetGlContextAlive(false);
    emscripten_webgl_destroy_context(_state->context);
  }
}

bool WebHost::Started() const { return _state->started; }

std::string WebHost::SystemLanguage() const {
  char* codes = PageLanguages();
  std::string text = codes;
  std::free(codes);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string name = LanguageName(std::string_view(text).substr(start, end - start));
    if (!name.empty()) return name;
    start = end + 1;
  }
  return "English";
}

Vec2 WebHost::ScreenSize() const { return _state->drawable; }

// A CSS pixel is a 96th of an inch; the page's density says how many drawn pixels make one.
float WebHost::Dpi() const { return static_cast<float>(96 * _state->pixelRatio); }

double WebHost::Clock() const { return emscripten_get_now() / 1000.0; }

void WebHost::Run(Engine& engine) {
  State& s = *_state;
  s.engine = &engine;
  s.lastFrame = Clock();
  emscripten_set_main_loop_arg(Frame, &s, 0, EM_FALSE);
}

}  // namespace tamsel
