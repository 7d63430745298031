/*
 * Sends at most one analytics event for a reward, chosen by its kind: currencies go out with a
 * balance, characters and pets by name, and listed items with an amount. The record and the design
 * tables are only read here. A kind that no branch matches is passed over in silence.
 */
#include "meta/rewards/reward_report.h"

#include <array>
#include <map>

#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using enum TypeReward;

constexpr std::array kSkinNames{"原始皮肤", "第一个皮肤", "第二个皮肤"};
const std::map<TypeReward, const char*> kItemNames{
    {_Slow, "慢动作"},         {_CoinMagnet, "磁铁"},
    {_HeadStart, "初始加速"},  {_DoubleScore, "双倍得分"},
    {_Invincible, "无敌道具"}, {_Sand, "砂砾"},
    {_Snow, "雪花"},           {_Feather, "羽毛"},
    {_Leaf, "灵叶"},           {_Flame, "火焰"},
    {_Mineral, "精矿"},        {_Effect, "特效"},
    {_Track, "轨迹"},          {_ShardChar, "人物碎片"}};

}  // namespace

void ReportReward(const RewardParam& reward, std::string_view method) {
  ReportManager& report = ReportManager::Instance();
  const GameDesign& design = GameDesign::Instance();
  const int value = reward.value;
  if (reward.type == _Coin) {
    // The balance is worked out in advance: 300 coins on top of 1000 are reported as 1300.
    report.GetCoins("金币", method, value, value + int(Player().currentCoin()));
  } else if (reward.type == _Star) {
    report.GetCoins("星星", method, value, value + int(Player()._star()));
  } else if (reward.type == _UnlockChar) {
    const std::string& name = design._FileLumora_Character._SheetCharacter[reward.charIndex].name;
    // The skin index must be 0, 1 or 2, since at() throws beyond the three names.
    report.GetRole(name + kSkinNames.at(reward.skinIndex), method);
  } else if (reward.type == _UnlockPet) {
    report.GetPet(design._FileLumora_Pets._SheetPets[reward.charIndex].name, method);
  } else if (kItemNames.contains(reward.type)) {
    report.GetItem(kItemNames.at(reward.type), method, value);
  }
}

}  // namespace lumora
