// The gameplay analytics reporter: one method for each event. Event names, member names and member
// order are a wire format, misspellings included.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/date_time.h"

namespace lumora {

class ReportManager : public Singleton<ReportManager> {
 public:
  using Text = std::string_view;

  // The scene code that says no chest-doubling offer is pending.
  static constexpr int kNoBoxScene = 4;

  ReportManager();

  // The session.
  void LogIn();
  void InitInfo();
  void Guide(int guideId, Text guideName);
  void Window(Text windowId, Text windowLocal, Text windowGrey);

  // Rewarded videos. Screens report these through VideoOffer.
  void AdRequest();
  void AdSend(Text adCode);
  void AdButtonShow(Text adPositionType, Text adPosition);
  void AdButtonClick(Text adPositionType, Text adPosition);
  void AdShow(Text adPositionType, Text adPosition, int ritScene);
  void AdShowEnd(Text adPositionType, Text adPosition, Text result_);

  // Runs.
  void StartGame(Text ectypeType, int ectype_Id, Text ectype_Name);
  void EndPlay(Text ectypeType, int ectypeId, Text ectypeName, Text result_, int coinNum,
               int point_, int LuckyCoinNum, std::optional<std::string> resource_ = std::nullopt);
  void Revive(Text ectypeType, int ectypeId, Text ectypeName, Text method_, int starNum);
  void Combo(Text comboType, int comboPoint);
  void Progress(int level_, int revive_, int skip_, int isPass_);
  // The names of the materials collected in this endless run, joined by "+".
  std::string GetCurrentItems() const;
  std::string GetItemName(int id) const;

  // Grants and spending.
  void GetCoins(Text coinType, Text method_, int coinNum, int coinLeft);
  void CostCoins(Text coinType, Text method_, int coinNum, int coinLeft);
  void GetItem(Text itemType, Text method_, int itemNum);
  void CostItem(Text itemType, Text method_, int itemNum);
  void ShopTrade(Text itemType, Text itemName, int itemNum, Text coinType, int coinNum);
  void GetBox(Text boxQua, int boxNum, Text method_);
  void GetRole(Text roleName, Text roleMethod);
  void GetPet(Text rolePet, Text petMethod);
  void GetSpeical(Text _specialType, Text _specialName, Text _specialGain);
  void SkillUpgrade(Text _skillType, Text _skillName, int _skillId, int _skillNewId);
  void Activity(Text activityType, Text activityName, Text rewardType, Text rewardName,
                int rewardNum, Text method_);
  void Mission(Text missionName, Text missionReward, int missionNum);

  // Realms.
  void BuildTemple(Text _buildType, Text _buildName, int _buildId, int _buildNewId, int _isDone);
  void GrowHouse(Text _houseType, Text houseName, Text _house_num, int _houseId, int _houseNewId);
  void GrowStart(Text workName, int workId, Text workHouse);
  void GrowEnd(Text workName, Text workReward, int workNum, int workId, Text workHouse);

  // The result of the latest video load.
  std::string ad_code_report;
  // The placement of the doubling video of the chest being opened; the end of any video resets it.
  std::string boxType;
  int boxRitScene = kNoBoxScene;
  // When the current run began.
  DateTime beginTime;
  // The longest chain of perfect landings of this endless run; the runner raises it.
  int maxComboInOneRow = 0;
};

}  // namespace lumora
