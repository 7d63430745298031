// What the hunt's chest holds. A prize is reported here and granted later, by the reveal.
#include "data/design/game_design.h"
#include "engine/base/random.h"
#include "meta/hunt/weekly_prize.h"
#include "meta/rewards/open_box.h"
#include "meta/rewards/reward_report.h"
#include "screens/results/ui_window_th_end.h"

namespace lumora {
namespace {

using enum TypeReward;

// By the rows of a chest's sheet. The shards are of the four rarities, the lowest first.
constexpr std::array kKinds{_Coin,       _Star, _ShardChar,   _ShardChar, _ShardChar, _ShardChar,
                            _CoinMagnet, _Slow, _DoubleScore, _HeadStart, _UnlockChar};

}  // namespace

void UIWindowTHEnd::SendReward(int boxLevel) {
  if (boxLevel < 1 || boxLevel > 3) return;
  const auto& hunt = GameDesign::Instance()._FileLumora_WeeklyTreasureHunt;
  const auto& chest = *std::array{&hunt._SheetRewardnew1, &hunt._SheetRewardnew2,
                                  &hunt._SheetRewardnew3}[boxLevel - 1];
  int roll = Random::Range(0, 100);
  for (int row = 0; row < chest.totalData; ++row) {
    roll -= chest[row].percent;
    if (roll < 0) return _SendReward(row, chest[row].value);
  }
}

void UIWindowTHEnd::_SendReward(int type, int value) {
  if (type < 0 || type >= std::ssize(kKinds)) {
    return log::Error("Not support reward type, please check{}", type);
  }
  RewardParam prize{.type = kKinds[type],
                    .value = value,
                    .hasPreChest = true,
                    .isCloseAllDouble = true,
                    .getWay = "周赛宝箱"};
  if (prize.type == _ShardChar) {
    const std::string rarity = OpenBox::GetRarity(type);
    const std::vector<int> characters = OpenBox::GetShardListByRarity(rarity, false);
    if (characters.empty()) {
      return log::Error("No character of rarity {} for the hunt's chest", rarity);
    }
    prize.charIndex = characters[Random::Range(0, int(characters.size()))];
  } else if (prize.type == _UnlockChar) {
    const auto weekly = WeeklyPrize::Current();
    // In a week that offers nothing, and before the first, the row's value is paid in coins.
    if (!weekly) {
      prize.type = _Coin;
      return OpenBox::GetReward(prize);
    }
    prize.type = weekly->isPet ? _UnlockPet : _UnlockChar;
    prize.charIndex = weekly->index;
  }
  ReportReward(prize, "TH宝箱奖励");
  OpenBox::GetReward(prize);
}

}  // namespace lumora
