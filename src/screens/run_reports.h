// What the screens of a run tell analytics when the run ends, however it ends.
#pragma once

#include <string_view>

namespace lumora {

inline constexpr char kLevelModeName[] = "关卡模式";
inline constexpr char kEndlessModeName[] = "无尽模式";
inline constexpr char kHuntModeName[] = "寻宝周赛";

// Of the level being played, counted from 1.
int CurrentLevelNumber();

void ReportLevelEnd(std::string_view result);
void ReportEndlessEnd(std::string_view result);
void ReportHuntEnd(std::string_view result);

}  // namespace lumora
