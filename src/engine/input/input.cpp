/*
 * Gathers fed touches, wheel turns and keys in pending stores, and turns them into the state of
 * one frame when BeginFrame runs. Feeding leaves the touches that the game reads alone, so they
 * hold still for the whole frame. Steering goes the same way, as a finger with an id of its own,
 * and a change that comes too soon for its finger stays pending until a later frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/display.h"

namespace lumora::input {
namespace {

std::string keys, pendingKeys;
std::string releasedKeys, pendingReleasedKeys;

constexpr int kSteeringFinger = -1;
constexpr Vec2 kLeftSteeringSpot{0.25f, 0.5f};  // Fractions of the screen.
constexpr Vec2 kRightSteeringSpot{0.75f, 0.5f};

struct Change {
  int finger;
  TouchPhase phase;
  Vec2 position{0};
};

std::vector<Touch> touches;
std::vector<Change> pending;
SteerSide steering = SteerSide::None;
Vec2 pointer{0};
float wheel = 0;
float pendingWheel = 0;

// False if the change has to wait for another frame.
bool Apply(const Change& change) {
  const auto touch = std::ranges::find(touches, change.finger, &Touch::id);
  if (touch == touches.end()) {
    if (change.phase == TouchPhase::Began) {
      touches.push_back({.id = change.finger,
                         .position = change.position,
                         .steering = change.finger == kSteeringFinger});
    }
    // A move or release of an unknown finger is dropped, as waiting would not help it.
    return true;
  }
  // A finger that has just begun or lifted keeps that phase for the whole frame. A press and
  // release fed together thus show as Began in one frame and Ended in the next.
  if (touch->phase == TouchPhase::Began || touch->lifted()) return false;
  if (change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled) {
    touch->phase = change.phase;
  } else if (change.position != touch->position) {
    // Several moves in one frame add up, so delta spans the whole way from the last frame's
    // position.
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

}  // namespace

std::span<const Touch> Touches() { return touches; }

Vec2 PointerPosition() { return pointer; }
bool PointerPressed() { return !touches.empty() && touches.front().phase == TouchPhase::Began; }
bool PointerReleased() { return !touches.empty() && touches.front().lifted(); }
float Wheel() { return wheel; }

void Press(int finger, Vec2 position) { pending.push_back({finger, TouchPhase::Began, position}); }
void Move(int finger, Vec2 position) { pending.push_back({finger, TouchPhase::Moved, position}); }
void Release(int finger) { pending.push_back({finger, TouchPhase::Ended}); }

void TurnWheel(float notches, Vec2 position) {
  pendingWheel += notches;
  pointer = position;
}

void Steer(SteerSide side) {
  if (side == steering) return;
  // Both sides share one finger, so changing sides lifts it first. The new press then waits until
  // the lifted touch has been shown and erased.
  if (steering != SteerSide::None) Release(kSteeringFinger);
  steering = side;
  if (side == SteerSide::None) return;
  const Vec2 spot = side == SteerSide::Left ? kLeftSteeringSpot : kRightSteeringSpot;
  Press(kSteeringFinger, spot * Display::size());
}

void CancelAll() {
  // Presses not yet applied vanish unseen; fingers already down get a Canceled phase in the next
  // frame.
  pending.clear();
  steering = SteerSide::None;
  for (const Touch& touch : touches) pending.push_back({touch.id, TouchPhase::Canceled});
}

bool KeyPressed(char key) { return keys.find(key) != keys.npos; }
bool KeyReleased(char key) { return releasedKeys.find(key) != releasedKeys.npos; }
void PressKey(char key) { pendingKeys += key; }
void ReleaseKey(char key) { pendingReleasedKeys += key; }

void BeginFrame() {
  // These were shown as lifted during the last frame. They must go before the changes are applied,
  // or a new press with the same id would have to wait again.
  std::erase_if(touches, [](const Touch& touch) { return touch.lifted(); });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  for (const Change& change : std::exchange(pending, {})) {
    // Once one change of a finger waits, its later ones must wait too, or they would overtake it.
    // Other fingers are not held up.
    const bool queued = std::ranges::count(pending, change.finger, &Change::finger) > 0;
    if (queued || !Apply(change)) pending.push_back(change);
  }
  // With no finger down the pointer stays where the last touch or wheel turn left it.
  if (!touches.empty()) pointer = touches.front().position;
  wheel = std::exchange(pendingWheel, 0);
  keys = std::exchange(pendingKeys, {});
  releasedKeys = std::exchange(pendingReleasedKeys, {});
}

}  // namespace lumora::input
