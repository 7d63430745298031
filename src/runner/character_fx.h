// The effects of two characters: the ice man's frosty landings and footprints, and the blossom
// queen's petals.
#pragma once

#include <vector>

#include "runner/main_character.h"

namespace lumora {

class ParticleSystem;

class CharacterFX : public Behaviour {
 public:
  enum class CHARACTER { ICE_MAN, BLOSSOM_QUEEN };

  void Describe(Fields& f) override;
  void InitForHUDModel();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  void StartRun();
  void CharDie();
  void CharIdle();
  void CharJump() {}
  void CharLanding(MainCharacter::enumTypeJump type, Vec3 position);
  void PlaceFootprints(const Object& foot, float forwardOffset);

  // The landing and footprint code runs only for `ICE_MAN`, the petal code only for
  // `BLOSSOM_QUEEN`.
  CHARACTER _chartype = CHARACTER::ICE_MAN;
  Ref<ParticleSystem> _LongJumpFX, _SmallJumpFX;
  // Shared: it moves both the landing effects and the left footprint forward, so tuning one moves
  // the other.
  float _forwardOffset = 1.5f;
  float _downOffset = 0.5f;
  Ref<Object> mLeftFoot, mRightFoot;
  Ref<Object> _objecFootStep;
  float minScale = 0.5f, maxScale = 2;
  float _randomRadius = 0.5f;
  float SpawnDelay = 0.2f;
  Ref<ParticleSystem> _particleIdle, _particleRun;
  bool ShouldPlayParticles = true;

  // True from a start-run signal until a death; footprints are placed only while it holds.
  bool _startRun = false;
  float SpawnTimmer = 0;
  // Grows only when a landing finds no stopped effect of its kind, and is emptied only with the
  // component.
  std::vector<Ref<ParticleSystem>> _poolFx;
};

}  // namespace lumora
