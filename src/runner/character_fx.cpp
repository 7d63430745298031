/*
 * Plays two separate sets of effects on a character's model, and `_chartype` decides which of them
 * the handlers act on. When the model sits under the runner, `OnStart` ties the handlers to the
 * runner's signals, and from then on those signals drive everything but the footprints. These come
 * from `FixedUpdate`, which works only between `StartRun` and `CharDie`. Landing effects are
 * reused through `_poolFx`, while each footprint is a new object that is given its own return
 * delay.
 */
#include "runner/character_fx.h"

#include "core/resources/return_to_pool.h"
#include "engine/animation/particle_system.h"
#include "engine/base/random.h"

namespace lumora {
namespace {

constexpr float kFootReach = 2;
constexpr float kFootprintSeconds = 1;
constexpr float kFootprintLead = 0.3f;
constexpr size_t kMostFootHits = 8;

}  // namespace

LUMORA_COMPONENT(CharacterFX);

void CharacterFX::Describe(Fields& f) {
  f("_chartype", _chartype)("_LongJumpFX", _LongJumpFX)("_SmallJumpFX", _SmallJumpFX);
  f("_forwardOffset", _forwardOffset)("_downOffset", _downOffset);
  f("mLeftFoot", mLeftFoot)("mRightFoot", mRightFoot)("_objecFootStep", _objecFootStep);
  f("minScale", minScale)("maxScale", maxScale)("_randomRadius", _randomRadius);
  f("SpawnDelay", SpawnDelay)("_particleIdle", _particleIdle)("_particleRun", _particleRun);
  f("ShouldPlayParticles", ShouldPlayParticles);
}

// The listeners last as long as the model: it is hidden at a death, and must hear of the revive.
void CharacterFX::OnStart() {
  // Comes before the check below, so a model that stands outside the runner still shows its idle
  // petals.
  CharIdle();
  MainCharacter* runner = MainCharacter::_this;
  if (!runner || !object()->IsWithin(runner->object())) return;
  runner->onLanding.Add(this, &CharacterFX::CharLanding);
  runner->onJump.Add(this, &CharacterFX::CharJump);
  runner->onStartRun.Add(this, &CharacterFX::StartRun);
  runner->oncharDie.Add(this, &CharacterFX::CharDie);
  runner->oncharIdle.Add(this, &CharacterFX::CharIdle);
}

void CharacterFX::OnDestroy() {
  for (const auto& effect : _poolFx) {
    if (effect) Destroy(effect->object());
  }
}

void CharacterFX::InitForHUDModel() {
  if (_chartype != CHARACTER::BLOSSOM_QUEEN) return;
  // Keeps a later `CharIdle` from starting the petals again. Called before `OnStart`, the flag
  // does the work; called after it, the two stops do.
  ShouldPlayParticles = false;
  _particleIdle->Stop();
  _particleRun->Stop();
}

void CharacterFX::StartRun() {
  // Set before the character check, because the ice man's footprints wait for this flag too.
  _startRun = true;
  if (_chartype != CHARACTER::BLOSSOM_QUEEN) return;
  _particleIdle->Stop();
  _particleRun->Play();
}

void CharacterFX::CharDie() {
  _startRun = false;
  CharIdle();
}

void CharacterFX::CharIdle() {
  if (_chartype != CHARACTER::BLOSSOM_QUEEN || !ShouldPlayParticles) return;
  _particleIdle->Play();
  _particleRun->Stop();
}

void CharacterFX::CharLanding(MainCharacter::enumTypeJump type, Vec3 position) {
  const auto original = type == MainCharacter::TYPE_JUMP_LONG ? _LongJumpFX : _SmallJumpFX;
  if (_chartype != CHARACTER::ICE_MAN || !original) return;
  const std::string& name = original->object()->name;
  // An effect can be reused once it has stopped and if it came from the same original. The name
  // tells the long and the small kind apart in the one pool.
  const auto idle = std::ranges::find_if(_poolFx, [&](const Ref<ParticleSystem>& effect) {
    return !effect->playing() && effect->object()->name == name;
  });
  const auto effect = idle != _poolFx.end() ? *idle : _poolFx.emplace_back(Instantiate(original));

  const Object& runner = *MainCharacter::_this->object();
  // The search above compares names, so a new copy must carry its original's name to be found at
  // the next landing.
  effect->object()->name = name;
  // With the default offsets, a landing at (0, 1, 10) facing +z puts the effect at (0, 0.5, 11.5).
  effect->object()->SetPosition(position + runner.forward() * _forwardOffset -
                                runner.up() * _downOffset);
  effect->Restart();
}

void CharacterFX::FixedUpdate() {
  if (_chartype != CHARACTER::ICE_MAN || !_startRun) return;
  SpawnTimmer += Time::step();
  if (SpawnTimmer < SpawnDelay) return;
  // The excess is dropped, not carried over: with a delay of 0.2 and steps of 0.06, prints come at
  // 0.24 and the count starts again from 0.
  SpawnTimmer = 0;
  PlaceFootprints(*mLeftFoot, _forwardOffset);
  // With the default offset the left print lands 1.8 ahead of its foot's hit and the right one
  // 0.3, before scatter, so the pair looks like a stride.
  PlaceFootprints(*mRightFoot, 0);
}

void CharacterFX::PlaceFootprints(const Object& foot, float forwardOffset) {
  const Object& runner = *MainCharacter::_this->object();
  std::array<RaycastHit, kMostFootHits> hits;
  const int count = physics::RaycastAll({foot.position(), -runner.up()}, kFootReach, hits);
  // Only the first `count` entries were filled by the cast. Each hit with a fitting tag gets a
  // print of its own, so overlapping ground colliders give several.
  for (const RaycastHit& hit : std::span(hits).first(count)) {
    const std::string& tag = hit.collider->object()->tag;
    if (tag != "Ground" && tag != "Portal") continue;
    const Vec3 scatter{Random::Range(-_randomRadius, _randomRadius), 0,
                       Random::Range(-_randomRadius, _randomRadius)};
    const Vec3 at = hit.point + scatter + runner.forward() * (forwardOffset + kFootprintLead);
    const Ref<Object> print = Instantiate(_objecFootStep, at, runner.rotation());
    // It is hidden until it has its size and its delay, which count from when it is shown.
    print->SetActive(false);
    print->SetLocalScale(_objecFootStep->localScale() * Random::Range(minScale, maxScale));
    print->GetOrAdd<ReturnToPool>()->_delayReturn = kFootprintSeconds;
    print->SetActive(true);
  }
}

}  // namespace lumora
