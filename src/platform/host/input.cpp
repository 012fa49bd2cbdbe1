/*
 * Turns queued input events into a per-frame picture of buttons, touches, pointer and wheel. Queue
 * only stores an event; BeginFrame clears the last frame's one-frame flags, then applies events in
 * order until one has to wait. The getters read the shared state, so their answers change only
 * when BeginFrame or Reset runs.
 */
#include "platform/host/input.h"

#include <algorithm>
#include <deque>

namespace tamsel {
namespace {

struct ButtonState {
  Name name;
  bool held = false, down = false, up = false;
};

struct InputState {
  std::deque<InputEvent> queue;
  std::vector<ButtonState> buttons;
  std::vector<Touch> touches;
  Vec2 pointer{0, 0}, pointerDelta{0, 0}, wheel{0, 0};
  bool mouse = false, mouseMoved = false;

  // Finds the button by name, adding an idle entry for a name not seen before. Adding can move the
  // vector's storage, so don't hold the reference across another call.
  ButtonState& Button(Name name) {
    for (ButtonState& state : buttons) {
      if (state.name == name) return state;
    }
    buttons.push_back(ButtonState{name});
    return buttons.back();
  }
  Touch* FindTouch(int id) {
    for (Touch& touch : touches) {
      if (touch.id == id) return &touch;
    }
    return nullptr;
  }
};

InputState& State() {
  static InputState state;
  return state;
}

}  // namespace

bool Input::GetButton(Name button) { return State().Button(button).held; }
bool Input::GetButtonDown(Name button) { return State().Button(button).down; }
bool Input::GetButtonUp(Name button) { return State().Button(button).up; }
Vec2 Input::PointerPosition() { return State().pointer; }
Vec2 Input::PointerDelta() { return State().pointerDelta; }
Vec2 Input::Wheel() { return State().wheel; }
const std::vector<Touch>& Input::Touches() { return State().touches; }
bool Input::MousePresent() { return State().mouse; }
bool Input::MouseMoved() { return State().mouseMoved; }

void Input::Queue(const InputEvent& event) { State().queue.push_back(event); }

void Input::BeginFrame() {
  InputState& state = State();
  for (ButtonState& button : state.buttons) button.down = button.up = false;
  // Finished touches stay listed for the one frame that reports their end. They must go before the
  // loop below, which would turn them back into Stationary.
  state.touches.erase(std::remove_if(state.touches.begin(), state.touches.end(),
                                     [](const Touch& touch) {
                                       return touch.phase == TouchPhase::Ended ||
                                              touch.phase == TouchPhase::Canceled;
                                     }),
                      state.touches.end());
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  Vec2 before = state.pointer;
  state.wheel = Vec2(0);
  state.mouseMoved = false;

  // A release of something pressed this frame, and everything after it, waits for the next frame.
  while (!state.queue.empty()) {
    const InputEvent event = state.queue.front();
    switch (event.kind) {
      case InputEvent::Kind::ButtonDown: {
        ButtonState& button = state.Button(event.button);
        // A press after a release in the same frame waits, so both edges are seen.
        if (button.up) goto deferred;
        state.pointer = event.position;
        button.held = button.down = true;
        break;
      }
      case InputEvent::Kind::ButtonUp: {
        ButtonState& button = state.Button(event.button);
        // A quick tap spans two frames: the first has down and held set, the second has up set and
        // held cleared.
        if (button.down) goto deferred;
        state.pointer = event.position;
        // A release without a press sets no up flag, though it still moves the pointer.
        if (button.held) button.up = true;
        button.held = false;
        break;
      }
      case InputEvent::Kind::PointerMove:
        state.pointer = event.position;
        if (!event.byFinger) state.mouse = state.mouseMoved = true;
        break;
      case InputEvent::Kind::Wheel:
        state.wheel += event.wheel;
        break;
      case InputEvent::Kind::TouchDown: {
        // A touch that ended this frame is still listed, so a new one reusing its id waits until
        // the next frame removes it.
        if (state.FindTouch(event.touchId)) goto deferred;
        state.touches.push_back(Touch{event.touchId, event.position, Vec2(0), TouchPhase::Began});
        break;
      }
      case InputEvent::Kind::TouchMove: {
        Touch* touch = state.FindTouch(event.touchId);
        if (!touch) break;
        // Moves within a frame add up: x going from 10 to 14 to 20 gives a delta of 10.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        // A touch that began this frame stays Began even if it also moved.
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
        break;
      }
      case InputEvent::Kind::TouchUp: {
        Touch* touch = state.FindTouch(event.touchId);
        if (!touch) break;
        if (touch->phase == TouchPhase::Began) goto deferred;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Ended;
        break;
      }
    }
    state.queue.pop_front();
  }
// The event that had to wait was not popped, so it is the first one applied next frame.
deferred:
  state.pointerDelta = state.pointer - before;
}

void Input::Reset() { State() = InputState{}; }

// The qualified name is needed because inside this class Input means the method.
void InputSystem::Input() { tamsel::Input::BeginFrame(); }

}  // namespace tamsel
