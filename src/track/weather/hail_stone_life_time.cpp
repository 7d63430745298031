#include "track/weather/hail_stone_life_time.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "services/audio/character_sound_play.h"

namespace lumora {

LUMORA_COMPONENT(HailStoneLifeTime);

void HailStoneLifeTime::Describe(Fields& f) {
  f("_totalLifeSeconds", _totalLifeSeconds)("_stoneMoveTime", _stoneMoveTime);
  f("_DownForce", _DownForce)("_HitEffect", _HitEffect)("notRoll", notRoll);
  f("_RotationForceDirection", _RotationForceDirection)("_RotationForcePower", _RotationForcePower);
}

void HailStoneLifeTime::Awake() {
  _OriginPos = object()->position();
  _OriginRotation = object()->rotation();
  _Rigidbody = object()->At<Rigidbody>("");
  _Rigidbody->useGravity = false;
  _HitEffect->SetActive(false);
}

void HailStoneLifeTime::Update() {
  if (_totalLifeSeconds <= 0) {
    object()->SetPosition(_OriginPos);
    object()->SetRotation(_OriginRotation);
    return object()->SetActive(false);
  }
  // Frames go on in a pause, and must not wind the fall up.
  if (Time::delta() == 0) return;
  _totalLifeSeconds -= Time::delta();
  if (_stoneMoveTime <= _totalLifeSeconds) return;
  _Rigidbody->useGravity = true;
  _Rigidbody->velocity.y -= _DownForce;
}

void HailStoneLifeTime::OnCollisionEnter(const Collision& collision) {
  // To roll on to the next tile is not to land again.
  if (collision.object->tag != "Ground" || std::exchange(landed_, true)) return;
  _HitEffect->SetParent(collision.object);
  // The stone is still shown up to a step above where it has landed.
  _HitEffect->SetPosition(_HitEffect->position() + _Rigidbody->position() - object()->position());
  _HitEffect->SetActive(true);
  CharacterSoundPlay::Instance().FallObstacle();
  if (notRoll) {
    _Rigidbody->Halt();
    _Rigidbody->frozen = true;
  } else {
    _Rigidbody->AddImpulse(_RotationForceDirection * _RotationForcePower);
  }
}

}  // namespace lumora
