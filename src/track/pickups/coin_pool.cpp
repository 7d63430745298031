/*
 * Owns the coins on the course and turns eaten ones into currency, quest progress and trick score.
 * A finished flight arrives at OnEatCoin, which scores and credits the coin before returning it,
 * while a coin returned in mid-flight is credited by DespwawnCoin. Both paths meet in AddCoin, and
 * the coin's state decides which of them pays. Awake limits the prewarm count before Init uses it.
 */
#include "track/pickups/coin_pool.h"

#include "collection/pets/pet_skill_factory.h"
#include "core/data_center.h"
#include "core/net_time.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "runner/main_character.h"
#include "track/pickups/coin_hit_character.h"
#include "track/pickups/coin_obstacle.h"
#include "track/pool_lists.h"

namespace lumora {
namespace {

constexpr auto kCompleteForm = MainCharacter::enumTypeTrickShot::CollectCompleteFormOfCoin;
constexpr float kMagnetFormDelay = 3;
constexpr float kMagnetFormRest = 5;
constexpr float kBoostFactor = 2;
// Coins swing to and fro: one that turned right round would be lost from view while edge on.
constexpr float kSwingDistance = 90;
constexpr float kSwingDegrees = 48;
constexpr double kSwingPhasePerSecond = 5;
constexpr double kSwingPhasePerUnit = 0.2;  // so that a wave runs along a line of coins

// A skill value of 0 means no skill and leaves the boost alone. With the boost running, a skill of
// 1.5 gives 3 and a skill of 0 gives 2; with neither, a coin is worth 1.
float CoinValue() {
  const float boost = Player()._coinBoostEndTime > NetTime::Now() ? kBoostFactor : 1;
  const float petSkill = PetSkillFactory::Value(PetSkillFactory::PET_SKILL_TYPE::COIN);
  return petSkill != 0 ? boost * petSkill : boost;
}

}  // namespace

LUMORA_COMPONENT(CoinPool);

void CoinPool::Describe(Fields& f) {
  f("prewarmNum", prewarmNum)("maxPoolCapacity", maxPoolCapacity)("_coinModel", _coinModel);
}

void CoinPool::Awake() {
  _this = this;
  prewarmNum = pool::LimitPrewarm(prewarmNum, maxPoolCapacity);
}

void CoinPool::Init() {
  // A magnet routine cut short would leave this set, and no later one could start.
  _startCoinmagnet = false;
  pool::Prewarm(CoinListInActive, _coinModel, prewarmNum, object());
}

// A level holds hundreds of coins. Only those near enough to be seen turning are turned.
void CoinPool::Update() {
  if (!MainCharacter::_this) return;
  const float runnerZ = MainCharacter::_this->object()->position().z;
  for (const auto& coin : CoinListActive) {
    const float z = coin->object()->position().z;
    if (std::abs(z - runnerZ) > kSwingDistance) continue;
    // The z term delays coins farther along: one 5 units ahead lags by 1 radian, and so repeats
    // the same swing 0.2 seconds later.
    coin->Turn(kSwingDegrees *
               std::sin(Time::now() * kSwingPhasePerSecond - z * kSwingPhasePerUnit));
  }
}

Ref<CoinObstacle> CoinPool::SpawnCoin(Vec3 position, float radius,
                                      Ref<GroupCoinObstacle> fromGroupCoin, int segmentIndex,
                                      bool isEnableTrickShotGold) {
  const Ref<CoinObstacle> coin = pool::Take(CoinListActive, CoinListInActive, _coinModel, object());
  coin->Config(position, radius, fromGroupCoin, segmentIndex, isEnableTrickShotGold,
               int(CoinListActive.size()));
  return coin;
}

void CoinPool::DespwawnCoin(Ref<CoinObstacle> coinObstacle) {
  if (!coinObstacle) return;
  // Read before Init, which makes the coin idle and so loses the fact that it was flying.
  const bool earned = coinObstacle->GetState() == CoinObstacle::State::Flying;
  coinObstacle->Init();
  pool::Return(CoinListActive, CoinListInActive, coinObstacle, maxPoolCapacity);
  if (earned) AddCoin();
}

void CoinPool::DespawnByIndex(int segmentIndex) {
  const auto onRoad = [&](auto& coin) { return coin._currentIndexSegment == segmentIndex; };
  for (const auto& coin : pool::Placed(CoinListActive, onRoad)) DespwawnCoin(coin);
}

void CoinPool::ResetPool() {
  for (const auto& coin : pool::Placed(CoinListActive)) DespwawnCoin(coin);
}

void CoinPool::OnEatCoin(Ref<CoinObstacle> coin) {
  // Going idle first matters twice: ScoreCompleteForm must not count this coin as still out, and
  // DespwawnCoin must not find it flying and credit it a second time.
  coin->Init();
  ScoreCompleteForm(coin->_currentIndexSegment);
  if (CoinHitCharacter::Instace) CoinHitCharacter::Instace->AddHitCoin();
  if (MainCharacter::_this) MainCharacter::_this->OnTriggerCoinObstacle(true);
  AddCoin();
  DespwawnCoin(coin);
}

void CoinPool::ScoreCompleteForm(int segmentIndex) {
  if (!MainCharacter::_this) return;
  // The magnet sweeps up every coin, so it scores the trick by the clock instead.
  if (DataCenter::Instance().IsCoinMagnetOn()) {
    // One round runs at a time. Coins eaten during its 3 seconds of delay and 5 of rest start no
    // other, so the trick scores at most once in 8 seconds.
    if (!_startCoinmagnet) StartRoutine(ScoreMagnetForm());
    return;
  }
  // Waiting for those still in flight scores a road once, however closely its last coins lie.
  const bool complete = std::ranges::none_of(CoinListActive, [&](const Ref<CoinObstacle>& coin) {
    // A coin still placed blocks the score just as a flying one does, so a single missed coin
    // withholds the trick for that road.
    return coin->_currentIndexSegment == segmentIndex &&
           coin->GetState() != CoinObstacle::State::Idle;
  });
  if (complete) MainCharacter::_this->CompleteTrickShot(kCompleteForm);
}

Routine CoinPool::ScoreMagnetForm() {
  _startCoinmagnet = true;
  co_await Seconds(kMagnetFormDelay);
  Guarded([] { MainCharacter::_this->CompleteTrickShot(kCompleteForm); });
  co_await Seconds(kMagnetFormRest);
  _startCoinmagnet = false;
}

void CoinPool::AddCoin() {
  if (!Player().FinishTutorialLevel) return;
  const float value = CoinValue();
  DataCenter& run = DataCenter::Instance();
  // A plain coin is worth 1 and leaves the run's multiplier as it was.
  if (value > 1) run.SetMultiCoin(value);
  run.SetEndlessCurrentCoin(run.EndlessCurrentCoin() + value);
  Player().SetCurrentCoin(Player().currentCoin() + value);
  // The quest counts whole coins: a value of 1.5 advances it by 1.
  AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew::_Day_Coin, int(value));
  if (MainCharacter::_this) MainCharacter::_this->CheckQuestCoin(value);
}

}  // namespace lumora
