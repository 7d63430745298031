// Keeps the course's coins, and credits those that the runner collects.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class CoinObstacle;
class GroupCoinObstacle;

class CoinPool : public Behaviour {
 public:
  static inline Ref<CoinPool> _this;

  void Describe(Fields& f) override;
  void Init();

  Ref<CoinObstacle> SpawnCoin(Vec3 position, float radius, Ref<GroupCoinObstacle> fromGroupCoin,
                              int segmentIndex, bool isEnableTrickShotGold);
  // A coin that is still flying to the runner is credited as it is returned.
  void DespwawnCoin(Ref<CoinObstacle> coinObstacle);
  void DespawnByIndex(int segmentIndex);
  void ResetPool();

  void OnEatCoin(Ref<CoinObstacle> coin);
  void AddCoin();

  std::vector<Ref<CoinObstacle>> CoinListActive;
  std::vector<Ref<CoinObstacle>> CoinListInActive;

 private:
  void Awake() override;
  void Update() override;
  void ScoreCompleteForm(int segmentIndex);
  Routine ScoreMagnetForm();

  int prewarmNum = 0;
  int maxPoolCapacity = -1;
  Ref<CoinObstacle> _coinModel;
  bool _startCoinmagnet = false;
};

}  // namespace lumora
