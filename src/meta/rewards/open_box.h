// The reward reveal. Whatever a screen hands out is shown here, and becomes the player's when they
// continue:
//
//   OpenBox::GetReward({.type = TypeReward::_Star, .value = 5, .getWay = "..."}, onClose);
//
// It is opened with a RewardParam and, optionally, a std::function<void()> to run once the panel
// has gone. A reward that arrives while another is shown waits its turn.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/ui/ui_window.h"
#include "meta/rewards/reward_param.h"

namespace lumora {

class CoolDownButton;
class Image;
class StageLoan;
class Text;

class OpenBox : public UIPanel {
 public:
  using TypeReward = lumora::TypeReward;
  using RewardParam = lumora::RewardParam;
  using Action = std::function<void()>;

  static void GetReward(RewardParam param, Action onClose = {});
  // These make a reward from the design tables, report it and show it.
  static void GetRewardChest(std::string getWay, Action onClose = {});
  static void GetLevelGreatReward(int levelID, Action onClose = {});
  static void GetDailyReward(Action onClose = {});
  // The item lent for one run: 1 slow motion, 2 magnet, 3 invincibility. The run waits while it
  // is shown.
  static void GetTempProp(int typeID);

  // The characters of a rarity; for a chest, only those whose shards are still of use.
  static std::vector<int> GetShardListByRarity(std::string_view rarity, bool isInChest);
  static bool isUnavailableChar(int index);
  // The rarity that a chest row's type stands for.
  static std::string GetRarity(int id);

  // A reward is on show and has not been taken yet.
  static bool IsRewardPending();
  // Grants the reward on show and those in line without waiting for the player. They are still
  // shown, and can still be doubled.
  static void GrantAhead();

  OpenBox();
  ~OpenBox() override;

  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  const RewardParam& param() const { return _param; }

 private:
  struct Waiting {
    RewardParam reward;
    Action onClose;
  };

  void OnUpdate() override;
  void ReportShowing() const;
  void FillResult();
  void ShowRelic();
  void ShowPreChest();
  void ShowResult();
  void StartDoubleBtnShow();
  void WithdrawDoubleOffer();
  void ShowContinue();

  void OnButtonOpenChest() { ShowResult(); }
  void OnButtonDoubleReward();
  void OnButtonNoThanks() { OnButtonAddReward(); }
  void OnButtonWear();
  void OnButtonAddReward();

  RewardParam _param;
  Action _onClose;
  bool taken_ = false;
  std::vector<Waiting> waiting_;
  std::unique_ptr<StageLoan> stage_;

  Ref<Object> _preChest, _relicModel, _charModel, _result, _shardChar, _doubleReward;
  Ref<Image> _rewardImage, _relicNameImage, _shardImage, _doubleImage;
  Ref<Text> _rewardText, _noThanksText;
  Ref<CoolDownButton> _btGetDoubleReward, _btNoThanks, _btOpenChest, _btAddReward, btnWear;
};

}  // namespace lumora
