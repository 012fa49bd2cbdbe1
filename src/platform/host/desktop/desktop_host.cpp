/*
 * Runs the engine in an SDL window with an OpenGL ES 3 context. The constructor brings up SDL,
 * window and context in that order, and the destructor takes them down in reverse. `Run` repeats
 * `Step`, which drains system events into `Input`, sets the swap interval, runs one engine frame,
 * presents it and sleeps if there is time left. Mouse and touch positions are both converted to
 * drawable pixels with y upwards before they are queued. A window close or stop signal sets a flag
 * that ends the loop at the next step.
 */
#include "platform/host/desktop/desktop_host.h"

#include <algorithm>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "platform/host/input.h"
#include "platform/render/gl.h"
#include "platform/render/gl_program.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace tamsel {
namespace {

// A signal handler may do very little, so it only sets this flag, of the type the language permits
// there; `PumpEvents` acts on it later.
volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int) { g_stopSignal = 1; }

const Name kFire1("Fire1");

}  // namespace

struct DesktopHost::State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool multisampled = false;
  bool closeRequested = false;
  SDL_FingerID primaryFinger = 0;
  bool primaryDown = false;
  // Must stay declared before `lastFrame` and `nextFrame`, whose initialisers copy it.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastFrame = start;
  std::chrono::steady_clock::time_point nextFrame = start;
  int swapInterval = 0;

  Vec2 WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // Clamped to 1 because `ToScreen` and `Dpi` divide by it.
    return Vec2(std::max(w, 1), std::max(h, 1));
  }
  Vec2 DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return Vec2(w, h);
  }
  // A window position (top-left origin, window units) in drawable pixels with y growing upwards.
  Vec2 ToScreen(float x, float y) const {
    // With a 1280x720 window and a 2560x1440 drawable the scale is 2, so (100, 50) becomes (200,
    // 1340).
    Vec2 scale = DrawableSize() / WindowSize();
    return Vec2(x * scale.x, DrawableSize().y - y * scale.y);
  }
  // SDL gives finger positions as fractions of the window, so no window size is needed: (0.5,
  // 0.25) on a 2560x1440 drawable is (1280, 1080).
  Vec2 FingerToScreen(float x, float y) const {
    Vec2 size = DrawableSize();
    return Vec2(x * size.x, (1 - y) * size.y);
  }
};

DesktopHost::DesktopHost() : DesktopHost(Options{}) {}

DesktopHost::DesktopHost(const Options& options) : _state(std::make_unique<State>()) {
  // Touches arrive as touches; mouse events made from them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Keeps SDL from installing its own SIGINT and SIGTERM handlers, as this class sets its own
  // below.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  const char* noDisplay = "cannot open a window: no display (set DISPLAY or WAYLAND_DISPLAY)";
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw HostStartError(noDisplay);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw HostStartError(std::string("cannot open a window: ") + SDL_GetError());
  }
  // With no display SDL falls back to drawing off screen; only tests ask for that on purpose.
  const char* driver = SDL_GetCurrentVideoDriver();
  // The variable may hold a comma-separated list of drivers, hence the substring search here
  // against the exact comparison for the driver in use.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && std::strcmp(driver, "offscreen") == 0 &&
      !(asked && std::strstr(asked, "offscreen"))) {
    // A constructor that throws does not run the destructor, so SDL is shut down by hand here.
    SDL_Quit();
    throw HostStartError(noDisplay);
  }
  State& s = *_state;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  std::string failure;
  // Tries 4 samples, then none. The window is made anew for each try, because its pixel format is
  // chosen from these attributes when it is created.
  for (int samples : {options.multisample ? 4 : 0, 0}) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (s.window) s.context = SDL_GL_CreateContext(s.window);
    if (s.context) {
      s.multisampled = samples > 0;
      break;
    }
    // Saved before the window is destroyed, since later SDL calls may replace the error text.
    failure = SDL_GetError();
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    // With multisampling off the list is {0, 0}; this stops the same attempt from being made
    // twice.
    if (samples == 0) break;
  }
  if (!s.context) {
    SDL_Quit();
    throw HostStartError("cannot make an OpenGL ES 3.0 context: " + failure);
  }
  SDL_GL_MakeCurrent(s.window, s.context);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || !std::strstr(version, "OpenGL ES 3")) {
    SDL_GL_DeleteContext(s.context);
    SDL_DestroyWindow(s.window);
    SDL_Quit();
    throw HostStartError(std::string("the OpenGL context is not ES 3: ") +
                         (version ? version : "no version"));
  }
  SetGlContextAlive(true);
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

DesktopHost::~DesktopHost() {
  State& s = *_state;
  // Lowered before the context is deleted, so the flag never says alive for a context that is
  // gone.
  SetGlContextAlive(false);
  SDL_GL_DeleteContext(s.context);
  SDL_DestroyWindow(s.window);
  SDL_Quit();
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

std::string DesktopHost::SystemLanguage() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string found;
  // Walks the user's languages in order of preference and stops at the first one `LanguageName`
  // gives a name for. An entry with a null language ends SDL's array, and the whole array is
  // released by the single `SDL_free` below.
  for (const SDL_Locale* locale = locales; locale && locale->language && found.empty(); ++locale) {
    found = LanguageName(locale->language);
  }
  if (locales) SDL_free(locales);
  return found.empty() ? "English" : found;
}

Vec2 DesktopHost::ScreenSize() const { return _state->DrawableSize(); }

float DesktopHost::Dpi() const {
  State& s = *_state;
  float dpi = 0;
  int display = SDL_GetWindowDisplayIndex(s.window);
  // `!(dpi > 1)` also rejects NaN, which `dpi <= 1` would let through. In the fallback a 2560
  // pixel drawable on a 1280 unit window gives 192.
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 1)) {
    // No word from the system: 96 for each window unit, which a dense drawable makes more.
    return 96.0f * s.DrawableSize().x / s.WindowSize().x;
  }
  return dpi;
}

// The system's own scaling shows as a drawable larger than the window; its dots an inch say how
// big the monitor is, not how big the player wants the interface.
float DesktopHost::Density() const {
  State& s = *_state;
  // A 1920 pixel drawable on a 1280 unit window gives 1.5. The result is never below 1, even if
  // the drawable is the smaller of the two.
  return std::max(1.0f, s.DrawableSize().x / std::max(1.0f, s.WindowSize().x));
}

void DesktopHost::SetScreenSleep(bool allowed) {
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

bool DesktopHost::ScreenSleepAllowed() const { return SDL_IsScreenSaverEnabled() == SDL_TRUE; }

double DesktopHost::Clock() const {
  // Seconds since this host's state was made, on a steady clock, so changes to the system time do
  // not affect it.
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - _state->start).count();
}

bool DesktopHost::Multisampled() const { return _state->multisampled; }

bool DesktopHost::PumpEvents() {
  State& s = *_state;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    InputEvent input;
    switch (event.type) {
      case SDL_QUIT:
        // Only notes the request; the rest of the queue is still drained before the method returns
        // false. The flag is never cleared, so later calls return false too.
        s.closeRequested = true;
        break;
      case SDL_MOUSEMOTION:
        // A second guard beside the hints: mouse events that SDL made from touches are dropped, as
        // the finger cases already queue their own pointer events.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        input.kind = InputEvent::Kind::PointerMove;
        input.position =
            s.ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        Input::Queue(input);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        // The order must match the indices chosen below: left, right, middle. Other buttons give
        // -1 and are ignored.
        static const Name buttons[] = {kFire1, Name("Fire2"), Name("Fire3")};
        int index = event.button.button == SDL_BUTTON_LEFT     ? 0
                    : event.button.button == SDL_BUTTON_RIGHT  ? 1
                    : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                               : -1;
        if (index < 0) break;
        input.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::ButtonDown
                                                       : InputEvent::Kind::ButtonUp;
        input.button = buttons[index];
        input.position =
            s.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        Input::Queue(input);
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        // SDL reports reversed deltas when the system scrolls in the flipped direction; negating
        // them gives one sign convention for both settings.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.kind = InputEvent::Kind::Wheel;
        input.wheel = Vec2(event.wheel.preciseX, event.wheel.preciseY) * flip;
        Input::Queue(input);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        input.position = s.FingerToScreen(event.tfinger.x, event.tfinger.y);
        input.touchId = static_cast<int>(event.tfinger.fingerId);
        input.kind = event.type == SDL_FINGERDOWN     ? InputEvent::Kind::TouchDown
                     : event.type == SDL_FINGERMOTION ? InputEvent::Kind::TouchMove
                                                      : InputEvent::Kind::TouchUp;
        Input::Queue(input);
        // The first finger down, until it lifts, is also the primary button, and the pointer
        // follows it.
        if (event.type == SDL_FINGERDOWN && !s.primaryDown) {
          s.primaryDown = true;
          s.primaryFinger = event.tfinger.fingerId;
          Input::Queue(InputEvent{InputEvent::Kind::ButtonDown, kFire1, input.position});
        } else if (event.type == SDL_FINGERMOTION && s.primaryDown &&
                   event.tfinger.fingerId == s.primaryFinger) {
          InputEvent pointer{InputEvent::Kind::PointerMove, {}, input.position};
          // Marks a pointer move that came from a finger, so its consumers can tell it from a real
          // mouse.
          pointer.byFinger = true;
          Input::Queue(pointer);
        } else if (event.type == SDL_FINGERUP && s.primaryDown &&
                   event.tfinger.fingerId == s.primaryFinger) {
          s.primaryDown = false;
          Input::Queue(InputEvent{InputEvent::Kind::ButtonUp, kFire1, input.position});
        }
        break;
      }
      default:
        break;
    }
  }
  if (g_stopSignal) s.closeRequested = true;
  return !s.closeRequested;
}

void DesktopHost::Present() { SDL_GL_SwapWindow(_state->window); }

bool DesktopHost::Step(Engine& engine) {
  State& s = *_state;
  if (!PumpEvents() || engine.QuitRequested()) return false;

  // Vsync paces the frame when the target is the display's rate or above; otherwise we sleep.
  int target = Time::TargetFrameRate();
  SDL_DisplayMode mode;
  // The display index is negative on error, so the first display is asked about instead. If that
  // fails too, the rate is 0, meaning unknown.
  int refresh =
      SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(s.window)), &mode) == 0
          ? mode.refresh_rate
          : 0;
  // On a 60 Hz display a target of 60 or none turns vsync on, while 30 turns it off and leaves
  // pacing to the sleep below. With an unknown rate, any positive target relies on the sleep.
  int interval = (target <= 0 || (refresh > 0 && target >= refresh)) ? 1 : 0;
  if (interval != s.swapInterval) {
    // Stores 0 when the system refuses, so a wanted interval of 1 is asked for again on the next
    // step.
    s.swapInterval = SDL_GL_SetSwapInterval(interval) == 0 ? interval : 0;
  }

  auto now = std::chrono::steady_clock::now();
  // Measured from one frame start to the next, so it includes the previous frame's presenting and
  // sleeping.
  float seconds = std::chrono::duration<float>(now - s.lastFrame).count();
  s.lastFrame = now;
  engine.Frame(seconds);
  // Checked again because the frame itself may have asked to quit; that last frame is not shown.
  if (engine.QuitRequested()) return false;
  Present();

  if (target > 0) {
    auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / target));
    // Advances from the previous deadline, not from the current time, so small oversleeps do not
    // add up. At a target of 50 the deadlines lie 20 ms apart, and a frame that ends 5 ms late
    // leaves the next one 15 ms.
    s.nextFrame += period;
    now = std::chrono::steady_clock::now();
    // After a stall, start afresh rather than hurry to catch up.
    if (s.nextFrame < now - period) s.nextFrame = now;
    if (s.nextFrame > now) std::this_thread::sleep_until(s.nextFrame);
  }
  return true;
}

void DesktopHost::Run(Engine& engine) {
  // Resets both times so that work done between making the host and running it, such as loading,
  // does not count towards the first frame's length.
  _state->lastFrame = _state->nextFrame = std::chrono::steady_clock::now();
  while (Step(engine)) {
  }
}

}  // namespace tamsel
