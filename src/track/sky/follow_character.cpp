#include "track/sky/follow_character.h"

#include "runner/main_character.h"

namespace lumora {

LUMORA_COMPONENT(FollowCharacter);

void FollowCharacter::Describe(Fields& f) {
  f("ObjectFollow", ObjectFollow)("SpeedRotate", SpeedRotate)("_isRotate", _isRotate);
}

void FollowCharacter::OnStart() {
  if (!MainCharacter::_this) return;
  MainChar = MainCharacter::_this->object();
  _offsetFromMain = object()->position() - MainChar->position();
  IsFollow = true;
}

void FollowCharacter::Follow() {
  if (!IsFollow || !MainChar || !object()->activeSelf()) return;
  if (_isRotate && ObjectFollow) {
    ObjectFollow->SetLocalEulerAngles(ObjectFollow->localEulerAngles() +
                                      Vec3(0, SpeedRotate * Time::delta(), 0));
  }
  object()->SetPosition(MainChar->position() + _offsetFromMain);
}

}  // namespace lumora
