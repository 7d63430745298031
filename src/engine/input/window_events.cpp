/*
 * Drains SDL's event queue and passes each event on as touches, keys, steering or lifecycle calls.
 * Mouse and keyboard events are offered to the intercept first, and one that it keeps goes no
 * further; fingers on a touchscreen go straight to the input queue. Nothing here changes the
 * current frame's touches, since input::BeginFrame applies what was fed.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/render/display.h"
#include "engine/scene/lifecycle.h"

namespace lumora::input {
namespace {

constexpr int kMouseFinger = 0;

// With left held and then right pressed, right steers; letting go of right gives the steering back
// to left.
std::vector<SDL_Scancode> heldKeys;  // The latest one steers.

SteerSide SideOf(SDL_Scancode key) {
  if (key == SDL_SCANCODE_LEFT || key == SDL_SCANCODE_A) return SteerSide::Left;
  if (key == SDL_SCANCODE_RIGHT || key == SDL_SCANCODE_D) return SteerSide::Right;
  return SteerSide::None;
}

// 0 for a key that has no code.
char CodeOf(SDL_Keycode symbol) {
  static constexpr std::pair<SDL_Keycode, char> kNamed[] = {
      {SDLK_LEFT, key::kLeft},     {SDLK_RIGHT, key::kRight},   {SDLK_UP, key::kUp},
      {SDLK_DOWN, key::kDown},     {SDLK_HOME, key::kHome},     {SDLK_END, key::kEnd},
      {SDLK_LCTRL, key::kControl}, {SDLK_RCTRL, key::kControl}, {SDLK_LSHIFT, key::kShift},
      {SDLK_RSHIFT, key::kShift},  {SDLK_F1, key::kF1}};
  for (const auto& [named, code] : kNamed) {
    if (named == symbol) return code;
  }
  // SDL gives a key that types a character that character's code, while keys without one have
  // codes far above SDLK_DELETE. Characters beyond ASCII also end up as 0.
  return symbol <= SDLK_DELETE ? char(symbol) : 0;
}

bool Intercepted(const DeskEvent& event) { return intercept && intercept(event); }

void OnKey(const SDL_KeyboardEvent& event) {
  // Repeats of a held key would otherwise count as fresh presses.
  if (event.repeat) return;
  const bool down = event.state == SDL_PRESSED;
  if (const char code = CodeOf(event.keysym.sym)) {
    if (Intercepted({.kind = DeskEvent::Kind::Key, .down = down, .key = code})) return;
    down ? PressKey(code) : ReleaseKey(code);
  }
  // Steering goes by the key's place on the keyboard, the code above by what it types. On a French
  // layout the key in the place of A reports 'q' and still steers left.
  const SDL_Scancode key = event.keysym.scancode;
  if (SideOf(key) == SteerSide::None) return;
  // Taking the key out first serves the release, and keeps a pressed key from being listed twice.
  std::erase(heldKeys, key);
  if (down) heldKeys.push_back(key);
  Steer(heldKeys.empty() ? SteerSide::None : SideOf(heldKeys.back()));
}

Vec2 ScreenPoint(int x, int y) { return Display::WindowToScreen(Vec2(x, y)); }

void OnMouseButton(const SDL_MouseButtonEvent& event) {
  // SDL also reports touches as mouse events under this id; OnFinger handles those touches, so
  // they must not count twice.
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = ScreenPoint(event.x, event.y);
  const bool down = event.state == SDL_PRESSED;
  if (Intercepted({DeskEvent::Kind::Button, point, down})) return;
  down ? Press(kMouseFinger, point) : Release(kMouseFinger);
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
  const Vec2 point = ScreenPoint(event.x, event.y);
  if (event.which == SDL_TOUCH_MOUSEID || Intercepted({DeskEvent::Kind::Move, point})) return;
  // The intercept sees all mouse movement, but the game only sees drags, because a finger has no
  // position while it is up.
  if (event.state & SDL_BUTTON_LMASK) Move(kMouseFinger, point);
}

void OnWheel(const SDL_MouseWheelEvent& event) {
  const Vec2 point = ScreenPoint(event.mouseX, event.mouseY);
  if (Intercepted({.kind = DeskEvent::Kind::Wheel, .position = point, .wheel = event.preciseY}))
    return;
  TurnWheel(event.preciseY, point);
}

void OnText(const SDL_TextInputEvent& event) {
  // Text is only of use to the intercept, so its answer does not matter.
  Intercepted({.kind = DeskEvent::Kind::Text, .text = event.text});
}

void OnFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers already move the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Ids start at 1, which keeps them clear of the mouse's 0 and the negative steering finger. The
  // mask makes SDL's 64-bit id fit an int.
  const int finger = 1 + (event.fingerId & 0xffffff);
  // SDL gives finger positions as fractions of the window, unlike the mouse's window coordinates.
  const Vec2 point = Display::WindowToScreen(Vec2(event.x, event.y) * Display::windowSize());
  if (event.type == SDL_FINGERDOWN) Press(finger, point);
  if (event.type == SDL_FINGERMOTION) Move(finger, point);
  if (event.type == SDL_FINGERUP) Release(finger);
}

void GoToBackground() {
  // A key left in this list could steer again at the next steering key event, although CancelAll
  // has already lifted the finger.
  heldKeys.clear();
  CancelAll();
  Lifecycle::SetPaused(true);
}

void OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return GoToBackground();
    case SDL_WINDOWEVENT_RESTORED:
    // A minimized window may come back maximized, so either event ends the pause.
    case SDL_WINDOWEVENT_MAXIMIZED:
      return Lifecycle::SetPaused(false);
  }
}

void OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return OnKey(event.key);
    case SDL_TEXTINPUT:
      return OnText(event.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return OnMouseMotion(event.motion);
    case SDL_MOUSEWHEEL:
      return OnWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnFinger(event.tfinger);
    case SDL_WINDOWEVENT:
      return OnWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return GoToBackground();
    case SDL_APP_DIDENTERFOREGROUND:
      return Lifecycle::SetPaused(false);
    case SDL_QUIT:
      return Lifecycle::RequestQuit();
  }
}

}  // namespace

void PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
}

}  // namespace lumora::input
