// Tuning values that are set on an object of the first scene, which outlives that scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class GameDesignParam : public Behaviour {
 public:
  static inline Ref<GameDesignParam> Instance;

  void Describe(Fields& f) override;

  // Takes the values that come from the design tables, once those are loaded.
  void LoadDefalutValue();
  void GetDaySpecial();
  bool IsDaySpecial(int day) const;
  // Reads a date such as "4-Mar-2026".
  static std::optional<DateTime> ParseDate(std::string_view text);

  // Slow motion: its time scale and physics step, and factors on the accelerations.
  float _timeScaleSlow = 0;
  float _timeFixedUpdate = 0;
  float _speedSlowOnAir = 0;
  float _speedSlowOnGround = 0;

  // A coin that the magnet draws starts at `_speed`, which grows by the factor `_a` every frame,
  // and is collected within `_targetDistance`.
  float _targetDistance = 0;
  float _speed = 0;
  float _a = 0;

  // No rule of the game depends on these.
  float _timeOneLive = 0;
  int _maxLive = 0;
  float _timeSlowMotion = 0;
  float _timeCoinMagnetActive = 0;
  float _radiusCoinMagnet = 0;
  int _pointUnlockHard = 0;
  int _pointUnlockInsane = 0;
  float _timeDelayHintSlo = 3;
  float _timeShowAdsAfterGame = 180;
  std::string special_offer_day_login;
  std::vector<int> day_special;
  int daily_reward_time_reset = 14;
  int star_revive_start = 1;
  int star_revive_increase = 2;

 private:
  void Awake() override;
};

}  // namespace lumora
