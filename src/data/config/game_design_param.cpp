/*
 * Keeps one set of tuning values alive across scenes and fills in those that come from the design
 * tables or from text. Awake settles which object is the Instance. LoadDefalutValue reads the
 * tables, so they must be loaded first, and it then has GetDaySpecial turn the list of days into
 * the numbers that IsDaySpecial searches. ParseDate uses none of this state.
 */
#include "data/config/game_design_param.h"

#include <cstdio>
#include <sstream>

#include "data/design/game_design.h"
#include "engine/scene/scene.h"

namespace lumora {
namespace {

constexpr char kSpecialOfferDays[] = "1-3-5-7";
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

LUMORA_COMPONENT(GameDesignParam);

void GameDesignParam::Describe(Fields& f) {
  f("_timeScaleSlow", _timeScaleSlow)("_timeFixedUpdate", _timeFixedUpdate);
  f("_speedSlowOnAir", _speedSlowOnAir)("_speedSlowOnGround", _speedSlowOnGround);
  f("_targetDistance", _targetDistance)("_speed", _speed)("_a", _a);
  f("_timeOneLive", _timeOneLive)("_maxLive", _maxLive)("_timeSlowMotion", _timeSlowMotion);
  f("_timeCoinMagnetActive", _timeCoinMagnetActive)("_radiusCoinMagnet", _radiusCoinMagnet);
  f("_timeDelayHintSlo", _timeDelayHintSlo)("_timeShowAdsAfterGame", _timeShowAdsAfterGame);
  f("daily_reward_time_reset", daily_reward_time_reset);
  f("star_revive_start", star_revive_start)("star_revive_increase", star_revive_increase);
}

void GameDesignParam::Awake() {
  // A second copy, as when the first scene loads again, destroys itself and leaves the Instance as
  // it was.
  if (Instance) return Destroy(object());
  Instance = this;
  KeepAlive(object());
}

void GameDesignParam::LoadDefalutValue() {
  const auto& difficulties = GameDesign::Instance()._FileLumora_Overall._SheetMarMap;
  _pointUnlockHard = difficulties[1].point_to_reach_next_level;
  _pointUnlockInsane = difficulties[2].point_to_reach_next_level;
  special_offer_day_login = kSpecialOfferDays;
  GetDaySpecial();
}

void GameDesignParam::GetDaySpecial() {
  // Without this a second call would list each day twice.
  day_special.clear();
  std::istringstream days(special_offer_day_login);
  // "1-3-5-7" becomes 1, 3, 5 and 7. A piece that does not begin with a number makes std::stoi
  // throw.
  for (std::string day; std::getline(days, day, '-');) day_special.push_back(std::stoi(day));
}

bool GameDesignParam::IsDaySpecial(int day) const {
  return std::ranges::count(day_special, day) > 0;
}

std::optional<DateTime> GameDesignParam::ParseDate(std::string_view text) {
  int day = 0, year = 0;
  char name[4] = {}, extra;
  // Exactly three fields must be read: a fourth means that text follows the year, as in
  // "4-Mar-2026x".
  if (std::sscanf(std::string(text).c_str(), "%2d-%3s-%4d%c", &day, name, &year, &extra) != 3) {
    return std::nullopt;
  }
  // "Mar" is at place 2 and gives 3. An unknown name gives 13, which is left to DateTime::Parse.
  const auto month = std::ranges::find(kMonths, name) - kMonths.begin() + 1;
  return DateTime::Parse(fmt::format("{:04}-{:02}-{:02}T00:00:00", year, month, day));
}

}  // namespace lumora
