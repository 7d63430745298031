// Where the sun and the moon stand, and how they glow.
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "runner/main_character.h"
#include "track/sky/sun_follow.h"

namespace lumora {
namespace {

using enum PathModelCurve::enumTypeTurn;

constexpr float kQuarterTurn = 90;
constexpr float kTurnTolerance = 0.1f;
constexpr float kHaloBaseAlpha = 0.8f;
// The halo is strongest at the horizon and gone at this share of the way up or down.
constexpr float kHaloReach = 0.8f;

// Brings a drift that has reached the edge back in from the other side: with a limit of 300, 400
// becomes -200. It corrects once only, so the drift must stay within three limits of the middle.
float Wrapped(float drift, float limit) {
  return drift >= limit ? drift - 2 * limit : drift <= -limit ? drift + 2 * limit : drift;
}

}  // namespace

// Takes the runner to be heading at 0 degrees again, as the next turn is measured from _baseAngle.
void SunFollow::Respawn() {
  turning_ = false;
  _offsetRight = _baseAngle = 0;
}

void SunFollow::StartTurn(PathModelCurve::enumTypeTurn typeTurn) {
  _currentTypeTurn = typeTurn;
  _targetAngle = _baseAngle + (typeTurn == TurnLeft ? -kQuarterTurn : kQuarterTurn);
  // Both angles shift together, so they stay 90 apart. A left turn from 0 aims at -90, which
  // becomes 360 to 270; a right turn from 360 aims at 450, which becomes 0 to 90.
  const float wrap = _targetAngle < 0 ? 360 : _targetAngle > 360 ? -360 : 0;
  _baseAngle += wrap;
  _targetAngle += wrap;
  turning_ = true;
  ++countTurn;
}

// Keeps the heading from jumping by a full turn where the turn begins or ends at north.
float SunFollow::ConvertAngleLogic(float angle) const {
  const bool left = _currentTypeTurn == TurnLeft;
  // On a left turn from 90 to 0, a reading of 359.95 becomes -0.05, close enough to finish. The
  // exact comparisons hold because the target only moves in whole steps of 90 and 360.
  if (_targetAngle == (left ? 0 : 90) && angle > 270) return angle - 360;
  if (_targetAngle == (left ? 270 : 360) && angle < 90) return angle + 360;
  return angle;
}

// Gives the sideways offset for this frame. During a turn it adds the share of the 90 degrees
// already covered to the stored offset, and stores the sum only once the turn is complete.
float SunFollow::Drift() {
  if (!turning_) return Wrapped(_offsetRight, DeltaXEndScreen);
  const float heading = ConvertAngleLogic(MainChar->object()->eulerAngles().y);
  const bool complete = std::abs(_targetAngle - heading) <= kTurnTolerance;
  // A completed turn counts as exactly 1, so the tolerance leaves no error to build up over many
  // turns.
  const float share = complete ? 1 : std::abs(heading - _baseAngle) / kQuarterTurn;
  // The sign follows both the direction and whether the turn's count is odd. A left and then a
  // right both add, giving 200 and then 400, wrapped to -200; two lefts cancel out, giving 200 and
  // then 0.
  const float sign = (countTurn % 2 == 1) == (_currentTypeTurn == TurnLeft) ? 1 : -1;
  const float drift = Wrapped(_offsetRight + sign * share * DeltaXFor1Turn, DeltaXEndScreen);
  if (complete) {
    turning_ = false;
    _baseAngle = _targetAngle;
    _offsetRight = drift;
  }
  return drift;
}

float SunFollow::SunHeight() const {
  if (_sunMoonBehaviour == SunMoonBehaviour::STATIC) return sun_.maxHeight;
  if (_sunMoonBehaviour != SunMoonBehaviour::UP_DOWN) return sun_.minHeight;
  // Highest at 12 and down to minHeight at 6 and 18. At 15 the share is 0.5, which between -100
  // and 250 gives 75.
  return Lerp(sun_.minHeight, sun_.maxHeight, 1 - std::abs(CurrentTime - 12) / 6);
}

float SunFollow::MoonHeight() const {
  // Below minHeight, so UpdateOrb hides the moon while a STATIC sun stands at its top.
  if (_sunMoonBehaviour == SunMoonBehaviour::STATIC) return moon_.minHeight - 1;
  if (_sunMoonBehaviour != SunMoonBehaviour::UP_DOWN) return moon_.minHeight;
  // Measures the hours to the nearer midnight, so 0 and 24 both give the top, and 5.5 and 18.5 the
  // bottom.
  return Lerp(moon_.minHeight, moon_.maxHeight, 1 - std::min(CurrentTime, 24 - CurrentTime) / 5.5f);
}

void SunFollow::UpdateOrb(const Orb& orb, float height, bool enabled) const {
  // The comparison is strict: an orb resting at minHeight is hidden, which is how the behaviours
  // without movement put it away.
  const bool shown = enabled && height > orb.minHeight;
  const Vec3 position = object()->position() + MainChar->object()->up() * height;
  for (const Ref<Object>& part : {orb.disc, orb.glow->object()}) {
    part->SetActive(shown);
    part->SetPosition(position);
  }

  float halo = 1;
  // With LimitHightAlpha at 0 and maxHeight at 250, a height of 100 is halfway to 200, so the halo
  // is 0.5 times detalAlpha. At exactly 0 neither branch applies and it stays 1.
  if (height > -LimitHightAlpha) {
    halo = InverseLerp(kHaloReach * orb.maxHeight, 0, height) * detalAlpha;
  } else if (height < LimitHightAlpha) {
    halo = InverseLerp(kHaloReach * orb.minHeight, 0, height) * detalAlpha;
  }
  const float glow = InverseLerp(orb.minHeight, orb.fullGlowHeight, height);
  orb.halo->color.a = shown ? halo * kHaloBaseAlpha : 0;
  orb.glow->color = orb.glowColor.WithAlpha(shown ? glow * orb.glowBaseAlpha : 0);

  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // Turns the sprites to face back against the camera's view, upright on screen.
  const Quat facing = LookRotation(-camera->object()->forward(), camera->object()->up());
  for (const Ref<Object>& part : {orb.disc, orb.glow->object(), orb.halo->object()}) {
    part->SetRotation(facing);
  }
}

void SunFollow::UpdateOrbs() {
  // Worked out even when the carrier is not following, so that a turn can still complete.
  const float drift = Drift();
  const Object& runner = *MainChar->object();
  if (IsFollow) {
    object()->SetPosition(runner.position() + runner.forward() * _offsetForward +
                          runner.right() * drift + kUp * _offsetUp);
  }
  UpdateOrb(sun_, SunHeight(), _isEnableSun);
  UpdateOrb(moon_, MoonHeight(), _isEnableMoon);
  if (const Ref<Camera> camera = Camera::Main(); camera && _AlphaMask) {
    const Vec3 eye = camera->object()->position();
    // Looks at the camera from the mask's own height, so the mask turns about the vertical without
    // tilting.
    _AlphaMask->LookAt({eye.x, _AlphaMask->position().y, eye.z});
  }
}

}  // namespace lumora
