// Custom analytics events that the game does not send. They go to the event log like any other.
#pragma once

#include "engine/base/json.h"
#include "engine/scene/behaviour.h"

namespace lumora {

// The events are static, so they can be sent without an instance in the scene. The arguments are
// references that are turned into text before the call returns, which lets callers pass
// temporaries.
class EngineAnalyticsTavikHelper : public Behaviour {
 public:
  using Value = const Json&;  // A number or a text, sent as it is.

  static void AnalyticUserBuyCharacter(Value characterID);
  static void AnalyticUserRate();
  static void AnalyticUserReviveWithGold(Value gold);
  static void AnalyticUserReviveWithAds();
  static void AnalyticUserBuyTresureChest(Value tresureChestID);
  static void AnalyticUserCompleteDailyQuest();
  static void AnalyticUserInDailyQuestGroup(Value dailyQuestGroupID);
  static void AnalyticUserOpenShop(Value gold);
  static void AnalyticUserBuySomething(Value nameProduct);
  // The challenge is sent twice: under its own key, and as the group ID in the combined text.
  static void AnalyticUserSkipQuest(Value skippedQuestID, Value skippedQuestChallenge);
  static void AnalyticUserBestScore(Value bestScore);
  static void AnalyticUserBestDistance(Value bestDistance);
  static void AnalyticUserCompleteAchievementQuest(Value questID);
  static void AnalyticUserCompleteGroupQuest(Value groupQuestID);
  static void AnalyticUserDieAtRoad(Value roadID);
  static void AnalyticUserPlayingCharacter(Value characterID, Value characterName,
                                           Value characterSkinID);
  static void AnalyticUserCompleteDailyQuestNew(Value questID);
  // Logged under another event name than AnalyticUserOpenBoxBonus, and with the ID turned into
  // text.
  static void AnalyticUserOpenBonusBox(Value idBonus);
  static void AnalyticUserCompleteDailyQuest10Day(Value questID);
  static void AnalyticUserOpenBoxBonus(Value idBonus);
  // The challenge comes first here and the quest second, unlike in AnalyticUserSkipQuest. Both
  // have the same type, so the compiler does not notice a swap.
  static void ANALYTIC_ANDROID_USER_SKIP_QUEST(Value ChallengeLVL, Value QuestID);
  static void ANALYTIC_ANDROID_USER_PLAYING_CHARACTER(Value characterName, Value characterSkinID);
  static void ANALYTIC_ANDROID_USER_DIE_AT_ROAD(Value roadID);
  static void ANALYTIC_ANDROID_USER_DIE_AT_SEGMENT_01();
  static void ANALYTIC_ANDROID_USER_TOTAL_PLAY();
  static void ANALYTIC_ANDROID_USER_COMPLETE_QUEST(Value challengeLVL);
  static void ANALYTIC_ANDROID_USER_PASS_SEGMENT_01();
  static void ANALYTIC_ANDROID_USER_PASS_SEGMENT_02();
};

}  // namespace lumora
