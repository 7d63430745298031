/*
 * Runs one coin's life: Config places it, a touch starts its flight, and the end of the flight
 * hands it to the coin pool. The state gates this, since only a placed coin answers a touch. The
 * flight is a coroutine that follows the runner as it moves, by a short timed snap or, while the
 * magnet is in use, by a chase that ends at a set distance.
 */
#include "track/pickups/coin_obstacle.h"

#include "core/tavik/static_function.h"
#include "data/config/game_design_param.h"
#include "engine/physics/collider.h"
#include "runner/main_character.h"
#include "services/audio/character_sound_play.h"
#include "track/pickups/coin_pool.h"
#include "track/pickups/group_coin_obstacle.h"

namespace lumora {
namespace {

constexpr float kSnapSeconds = 0.2f;

Vec3 Hands(const Object& runner) {
  return runner.position() + Vec3{0, -0.3f, 0} + runner.forward() * 0.5f;
}

}  // namespace

LUMORA_COMPONENT(CoinObstacle);

void CoinObstacle::Describe(Fields& f) {
  f("SpeedMagnus", SpeedMagnus)("SpeedAdd", SpeedAdd);
  f("MagnusColide", MagnusColide)("_model", _model);
}

void CoinObstacle::Init() {
  _state = State::Idle;
  // The member is emptied before the old flight is stopped, so it no longer refers to that flight.
  std::exchange(flight_, {}).Stop();
}

void CoinObstacle::Config(Vec3 position, float radius, Ref<GroupCoinObstacle> fromGroupCoin,
                          int indexSegment, bool isEnableTrickShotGold, int index) {
  _index = index;
  FromGroupCoin = fromGroupCoin;
  _currentIndexSegment = indexSegment;
  IsEnableTrickShotGold = isEnableTrickShotGold;
  _state = State::Placed;
  CurrentSpeed = SpeedMagnus;
  object()->SetPosition(position);
  MagnusColide->SetRadius(radius);
}

void CoinObstacle::OnCoinMagnus() {
  if (_state != State::Placed) return;
  _state = State::Flying;
  CurrentSpeed = SpeedMagnus;
  CharacterSoundPlay::Instance().PlaySoundCoinPickup(FromGroupCoin);
  flight_ = RunRoutine(this, Fly());
}

Routine CoinObstacle::Fly() {
  if (const Ref<MainCharacter> runner = MainCharacter::_this) {
    // Named first: GCC 12 destroys the result twice when a ?: is awaited directly.
    Routine flight = runner->IsUseCoinMagnet() ? PlayAnimMagnusItems(runner->object())
                                               : PlayAnimMagnus(runner->object());
    co_await flight;
  }
  // OnEatCoin calls Init, which stops whatever this handle holds. Clearing it first keeps this
  // routine from stopping itself while it is still running.
  flight_ = {};
  CoinPool::_this->OnEatCoin(this);
}

Routine CoinObstacle::PlayAnimMagnus(Ref<Object> runner) {
  const Vec3 offset = object()->position() - Hands(*runner);
  for (float left = kSnapSeconds; left > 0 && runner;) {
    const float away = StaticFunction::EaseInQuad(0, 1, left / kSnapSeconds);
    // Only the offset from the hands shrinks, so the coin keeps up with a moving runner. After 0.1
    // of the 0.2 seconds the ease is given 0.5, and its result is the share of the offset that
    // remains.
    object()->SetPosition(Hands(*runner) + offset * away);
    left -= Time::delta();
    co_await NextFrame();
  }
}

Routine CoinObstacle::PlayAnimMagnusItems(Ref<Object> runner) {
  const Ref<GameDesignParam> tuning = GameDesignParam::Instance;
  float distance = glm::distance(object()->position(), runner->position());
  for (float speed = tuning->_speed; distance > tuning->_targetDistance && runner;) {
    // A paused game must not let the speed grow without bound.
    if (Time::delta() > 0) {
      object()->SetPosition(
          MoveTowards(object()->position(), runner->position(), speed * Time::delta()));
      speed *= tuning->_a;
      // Measured again after each move, because the runner moves too and the loop ends on the
      // distance, not on a time.
      distance = glm::distance(object()->position(), runner->position());
    }
    co_await NextFrame();
  }
}

}  // namespace lumora
