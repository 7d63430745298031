// Sends the following pet behind once its trigger volume has touched nothing for a while.
#include "runner/bird_follow.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

constexpr float kLeaveSeconds = 2;

class PetCheckCollision : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override {
    log::Info("the pet touches {}", other.object()->name);
    leaveWait_.Stop();
  }

  void OnTriggerExit(Collider& other) override {
    log::Info("the pet leaves {}", other.object()->name);
    leaveWait_.Stop();
    leaveWait_ = StartRoutine(WaiteLeave());
  }

 private:
  static Routine WaiteLeave() {
    co_await Seconds(kLeaveSeconds);
    MainCharacter::_this->_birdModel->SetCharState(BirdFollow::StateChar::_BeginJumpLong);
  }

  RoutineHandle leaveWait_;
};

}  // namespace

LUMORA_COMPONENT(PetCheckCollision);

}  // namespace lumora
