/*
 * Turns game events into named entries of the platform's event log. Each helper hands an event
 * name and its labelled values to Send, which packs them into one JSON object and passes on its
 * text. Values given directly keep their JSON type, while values merged into a sentence first go
 * through AsText. The helpers share no state and need no order among themselves, but the
 * platform's event log must be in place before the first call.
 */
#include "services/debug/dormant/engine_analytics_tavik_helper.h"

#include "platform/event_log.h"
#include "platform/platform.h"

namespace lumora {
namespace {

using Helper = EngineAnalyticsTavikHelper;

// The keys are the events' format, with their colons and their slips.
void Send(std::string_view name, std::initializer_list<Json::Member> payload = {}) {
  // An event without values still carries the dump of an empty object, not an empty text. The dump
  // is made before the log is called, so the log receives finished text and no reference to the
  // caller's values.
  platform().events->Send(name, Json::Object(payload).Dump());
}

// Dumping a JSON string would put quotes around it, so a string is taken as its bare text. The
// text Q7 stays Q7, and the number 12 becomes 12.
std::string AsText(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

}  // namespace

LUMORA_COMPONENT(EngineAnalyticsTavikHelper);

void Helper::AnalyticUserBuyCharacter(Value characterID) {
  Send("User_Buy_Character", {{"CharacterID: ", characterID}});
}

void Helper::AnalyticUserRate() { Send("User_Rating"); }

void Helper::AnalyticUserReviveWithGold(Value gold) {
  Send("User_Revive_With_Gold", {{"Revive Gold: ", gold}});
}

void Helper::AnalyticUserReviveWithAds() { Send("User_Revive_With_Ads"); }

void Helper::AnalyticUserBuyTresureChest(Value tresureChestID) {
  Send("User_Buy_Treasure_Chest", {{"Tresure Chest: ", tresureChestID}});
}

void Helper::AnalyticUserCompleteDailyQuest() { Send("User_Complete_Daily_Quest"); }

void Helper::AnalyticUserInDailyQuestGroup(Value dailyQuestGroupID) {
  Send("User_Quest_Group", {{"Daily QUest Group ID: ", dailyQuestGroupID}});
}

void Helper::AnalyticUserOpenShop(Value gold) { Send("User_Open_Shop", {{"Total Gold: ", gold}}); }

void Helper::AnalyticUserBuySomething(Value nameProduct) {
  Send("User_Buy_Something", {{"Name Product: ", nameProduct}});
}

// Sends both values separately and then once more as a single text. With quest 12 and challenge 3
// the third member reads "Quest ID: 12 Group ID: 3".
void Helper::AnalyticUserSkipQuest(Value skippedQuestID, Value skippedQuestChallenge) {
  Send("User_Skip_Quest", {{"Skipped Quest ID: ", skippedQuestID},
                           {"Skipped QUest Challenge: ", skippedQuestChallenge},
                           {"Skipped Quest ID + Group ID: ",
                            fmt::format("Quest ID: {} Group ID: {}", AsText(skippedQuestID),
                                        AsText(skippedQuestChallenge))}});
}

void Helper::AnalyticUserBestScore(Value bestScore) {
  Send("User_Best_Score", {{"Best Score: ", bestScore}});
}

void Helper::AnalyticUserBestDistance(Value bestDistance) {
  Send("User_Best_Distance", {{"Best Distance: ", bestDistance}});
}

void Helper::AnalyticUserCompleteAchievementQuest(Value questID) {
  Send("User_Complete_Achievement_Quest", {{"Achievement Quest ID: ", questID}});
}

void Helper::AnalyticUserCompleteGroupQuest(Value groupQuestID) {
  Send("User_Complete_Group_Quest", {{"Conplete Group Quest ID: ", groupQuestID}});
}

void Helper::AnalyticUserDieAtRoad(Value roadID) {
  Send("User_Die_At_Road", {{"Die RoadID: ", roadID}});
}

// Name and skin travel only inside the combined text; the ID is also sent by itself. ID 4, name
// Ana and skin 2 give "Character ID: 4 Character Name: Ana Character Skin ID: 2".
void Helper::AnalyticUserPlayingCharacter(Value characterID, Value characterName,
                                          Value characterSkinID) {
  Send("User_Playing_Character",
       {{"Playing Character ID: ", characterID},
        {"Playing Character ID + Character Name + Character Skin ID: ",
         fmt::format("Character ID: {} Character Name: {} Character Skin ID: {}",
                     AsText(characterID), AsText(characterName), AsText(characterSkinID))}});
}

void Helper::AnalyticUserCompleteDailyQuestNew(Value questID) {
  Send("User_Complete_Daily_Quest_New", {{"Complete Daily Quest ID New: ", questID}});
}

// The ID goes through AsText, so the number 5 arrives as the text "5". AnalyticUserOpenBoxBonus is
// a separate event and keeps the number a number.
void Helper::AnalyticUserOpenBonusBox(Value idBonus) {
  Send("User_Open_Bonus_Box",
       {{"ID Bonus Box: ", AsText(idBonus)}, {"ID Bonus Box Test: ", "TEST"}});
}

void Helper::AnalyticUserCompleteDailyQuest10Day(Value questID) {
  Send("User_Complete_Daily_Quest_10_Day", {{"Complete Daily Quest 10 Day: ", questID}});
}

void Helper::AnalyticUserOpenBoxBonus(Value idBonus) {
  Send("User_Open_Box_Bonus", {{"ID Box Bonus: ", idBonus}});
}

// Takes the challenge before the quest, the reverse of AnalyticUserSkipQuest. Challenge 3 and
// quest 12 give one member, "Skipped Challenge: 3, Quest ID: 12".
void Helper::ANALYTIC_ANDROID_USER_SKIP_QUEST(Value ChallengeLVL, Value QuestID) {
  Send("Android_User_Skip_Quest",
       {{"Skipped Quest: ", fmt::format("Skipped Challenge: {}, Quest ID: {}", AsText(ChallengeLVL),
                                        AsText(QuestID))}});
}

// Merges both values into one member: name Ana and skin 2 give "Name: Ana, Skin ID: 2".
void Helper::ANALYTIC_ANDROID_USER_PLAYING_CHARACTER(Value characterName, Value characterSkinID) {
  Send("Android_User_Playing_Character",
       {{"Playing Character: ",
         fmt::format("Name: {}, Skin ID: {}", AsText(characterName), AsText(characterSkinID))}});
}

// Uses the same key as AnalyticUserDieAtRoad; the two differ in the event name alone.
void Helper::ANALYTIC_ANDROID_USER_DIE_AT_ROAD(Value roadID) {
  Send("Android_User_Die_At_Road", {{"Die RoadID: ", roadID}});
}

void Helper::ANALYTIC_ANDROID_USER_DIE_AT_SEGMENT_01() { Send("Android_User_Die_At_Segment_01"); }

void Helper::ANALYTIC_ANDROID_USER_TOTAL_PLAY() { Send("Android_User_Total_Play"); }

void Helper::ANALYTIC_ANDROID_USER_COMPLETE_QUEST(Value challengeLVL) {
  Send("Android_User_Complete_Quest", {{"Complete RoadID: ", challengeLVL}});
}

void Helper::ANALYTIC_ANDROID_USER_PASS_SEGMENT_01() { Send("Android_User_Pass_Segment_01"); }

void Helper::ANALYTIC_ANDROID_USER_PASS_SEGMENT_02() { Send("Android_User_Pass_Segment_02"); }

}  // namespace lumora
