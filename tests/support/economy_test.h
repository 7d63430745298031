// The fixture of tests that shop, smelt and claim between runs, eight hours east of UTC.
#pragma once

#include <cstdlib>
#include <ctime>

#include "support/screens_test.h"

namespace lumora {

class EconomyTest : public ScreensTest {
 protected:
  static constexpr int kHour = 3600;
  static constexpr int kDay = 24 * kHour;

  // The clock starts at 20:00 local time on Wednesday, 4 March.
  EconomyTest() {
    setenv("TZ", "CST-8", 1);
    tzset();
  }

  void Skip(int seconds) { Do(fmt::format("skip {}", seconds)); }
  // Opens a tab's window afresh.
  void OpenTab(const std::string& tab) {
    Tap("Menu(Clone)/Run");
    Tap("Menu(Clone)/" + tab);
  }
  // Goes where a quest of that kind is done, by its go button, and gives the quest.
  Quest& FollowQuest(Quest::QuestTypeNew kind, int need) {
    Quest& quest = GiveQuest(kind, need);
    OpenTab("SmeltShop");
    Tap("Quest1/Go");
    return quest;
  }
  void Watch(const std::string& button, const std::string& ending = "complete") {
    Do("video " + ending);
    Tap(button);
    Wait(0.6);
  }
  // The values of the latest event of that name, joined by spaces, but for the ad service's own.
  std::string Last(std::string_view event) const {
    const std::vector<Json> events = Events(event);
    if (events.empty()) return "";
    std::string line;
    for (const auto& [name, value] : events.back().members()) {
      if (name == "ad_type" || name == "ad_code" || name == "rit_id") continue;
      line += (line.empty() ? "" : " ") + (value.IsString() ? value.AsString() : value.Dump());
    }
    return line;
  }
};

}  // namespace lumora
