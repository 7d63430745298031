#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/animation/motion_history.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_dispatch.h"
#include "engine/ui/ui.h"

namespace lumora {

void RunFrame(double realSeconds) {
  Time::BeginFrame(realSeconds);
  SwapInLoadedScene();

  // What the player did.
  input::BeginFrame();
  ui::DispatchPointers();

  // Physics, as many steps as the frame has time for.
  PhysicsWorld::BeginSteps();
  while (Time::TakeStep()) {
    Behaviour::TickAll(Behaviour::kFixedUpdate);
    PhysicsWorld::Step();
  }
  PhysicsWorld::EndSteps();

  // The game's turn.
  Behaviour::TickAll(Behaviour::kUpdate);
  ResumeRoutines(RoutinePhase::Frame);

  // Whatever moves by itself.
  tween::UpdateAll();
  Animator::UpdateAll();

  // Whatever follows the rest.
  Behaviour::TickAll(Behaviour::kLateUpdate);
  MotionHistory::RecordAll();
  ui::Update();
  audio::Update(float(realSeconds));

  // Tidying up.
  ResumeRoutines(RoutinePhase::EndOfFrame);
  FlushDestroyed();
}

}  // namespace lumora
