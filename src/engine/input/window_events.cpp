#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/lifecycle.h"

namespace lumora::input {
namespace {

constexpr int kMouseFinger = 0;

std::vector<SDL_Scancode> heldKeys;  // The latest one steers.

SteerSide SideOf(SDL_Scancode key) {
  if (key == SDL_SCANCODE_LEFT || key == SDL_SCANCODE_A) return SteerSide::Left;
  if (key == SDL_SCANCODE_RIGHT || key == SDL_SCANCODE_D) return SteerSide::Right;
  return SteerSide::None;
}

void OnKey(const SDL_KeyboardEvent& event) {
  const SDL_Scancode key = event.keysym.scancode;
  const bool letter = event.keysym.sym >= SDLK_a && event.keysym.sym <= SDLK_z;
  if (letter && event.state == SDL_PRESSED && !event.repeat) PressKey(char(event.keysym.sym));
  if (event.repeat || SideOf(key) == SteerSide::None) return;
  std::erase(heldKeys, key);
  if (event.state == SDL_PRESSED) heldKeys.push_back(key);
  Steer(heldKeys.empty() ? SteerSide::None : SideOf(heldKeys.back()));
}

Vec2 ScreenPoint(int x, int y) { return Display::WindowToScreen(Vec2(x, y)); }

void OnMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  if (event.state == SDL_PRESSED) return Press(kMouseFinger, ScreenPoint(event.x, event.y));
  Release(kMouseFinger);
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || !(event.state & SDL_BUTTON_LMASK)) return;
  Move(kMouseFinger, ScreenPoint(event.x, event.y));
}

void OnWheel(const SDL_MouseWheelEvent& event) {
  TurnWheel(event.preciseY, ScreenPoint(event.mouseX, event.mouseY));
}

void OnFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers already move the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const int finger = 1 + (event.fingerId & 0xffffff);
  const Vec2 point = Display::WindowToScreen(Vec2(event.x, event.y) * Display::windowSize());
  if (event.type == SDL_FINGERDOWN) Press(finger, point);
  if (event.type == SDL_FINGERMOTION) Move(finger, point);
  if (event.type == SDL_FINGERUP) Release(finger);
}

void GoToBackground() {
  heldKeys.clear();
  CancelAll();
  Lifecycle::SetPaused(true);
}

void OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return GoToBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return Lifecycle::SetPaused(false);
  }
}

void OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return OnKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
    case SDL_MOUSEMOTION: return OnMouseMotion(event.motion);
    case SDL_MOUSEWHEEL: return OnWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return OnFinger(event.tfinger);
    case SDL_WINDOWEVENT: return OnWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return GoToBackground();
    case SDL_APP_DIDENTERFOREGROUND: return Lifecycle::SetPaused(false);
    case SDL_QUIT: return Lifecycle::RequestQuit();
  }
}

}  // namespace

void PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
}

}  // namespace lumora::input
