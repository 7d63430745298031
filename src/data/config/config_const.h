// The values that are fixed in code and not in the design tables.
#pragma once

#include <array>
#include <map>

#include "data/config/world_map.h"
#include "engine/base/math.h"

namespace lumora::ConfigConst {

// A feature opens once the highest cleared level, counted from 0, reaches its value.
inline constexpr int ShopLockLevel = 2;
inline constexpr int DailyTaskLockLevel = 4;
inline constexpr int EndlessLockNum = 8;
inline constexpr int SmeltLockLevel = 9;
inline constexpr int TreatureHuntLockLevel = 19;

// The working buildings of all realms.
inline constexpr int TempleNum = 12;

// Level numbers, counted from 1. A milestone bar runs from its BeginLevel to its MiddleLevel.
inline constexpr std::array BeginLevel{5, 15, 25, 35, 45, 55};
inline constexpr std::array MiddleLevel{10, 20, 30, 40, 50, 60};
inline constexpr std::array BossLevel{10, 20, 30, 40, 50, 60};
inline constexpr int AssistanceChargeLvlNum = 10;
// The lowest scroll position of each step of the level-select screen.
inline constexpr std::array stepConstrainedList{0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};

struct BossInfo {
  int HP;
  bool isMale;
  const char* headIconPath;
};
// By level number.
extern const std::map<int, BossInfo> BossInfoDic;

// The order in which the player meets the worlds, and of the realms in the save.
inline constexpr std::array<WorldMap, kWorldCount> ThemeOrder{WorldMap::Ice,   WorldMap::Jungle,
                                                              WorldMap::Mars,  WorldMap::Dark,
                                                              WorldMap::Light, WorldMap::Volcano};

// Whether the current level of level mode has a boss.
bool CheckIfBossLevel();
// The boss level that follows the last fully rebuilt world.
int GetLevelCap();
// The world's position in ThemeOrder.
int GetThemeIndex(WorldMap world);
// After the last world comes the first.
WorldMap GetNextTheme(WorldMap world);
// The video slot that analytics events name. A setting.
int Ad_id();

inline constexpr bool EnableAutoObs = true;
// Euler angles of the main light.
inline const Vec3 LevelLightDirection{142, -1.5f, -1.5f};
inline const Vec3 BossLevelLightDirection{90, 0, 0};
inline constexpr float _airSpeed = 7.5f;
inline constexpr float _dragSpeed = 18;

inline constexpr std::array _bossStory{
    "很久以前，六位守护者各守一方云上的世界。", "一场浊风吹过，殿宇倾颓，灯火尽灭。",
    "守护者迷失了本心，把来客都当作敌人。", "追上他们，唤醒他们，让六界重新亮起来。"};

// Sprite names.
inline constexpr std::array MaterialItemSprite{"sand_white", "snow_white",  "feather_white",
                                               "leaf_white", "flame_white", "mineral_white"};
inline constexpr const char* _CoinPath = "coin_yellow";
inline constexpr const char* _StarPath = "star_yellow";
inline constexpr const char* _SlowPath = "slomo";
inline constexpr const char* _CoinMagnetPath = "coinmagnet";
inline constexpr const char* _HeadStartPath = "headstart";
inline constexpr const char* _DoubleScorePath = "scoredoubler";
inline constexpr const char* _KeyPath = "icon_key";
inline constexpr const char* _InvinciblePath = "invincible";
inline constexpr const char* _SandPath = "icon_sand_yellow";
inline constexpr const char* _SnowPath = "icon_snow_yellow";
inline constexpr const char* _FeatherPath = "icon_feather_yellow";
inline constexpr const char* _LeafPath = "icon_leaf_yellow";
inline constexpr const char* _FlamePath = "icon_flame_yellow";
inline constexpr const char* _MineralPath = "icon_mineral_yellow";
inline constexpr const char* _ScoreBuffPath = "icon_x2";
inline constexpr const char* _EquipmentBuffPath = "icon_daoju";
inline constexpr const char* _LabourBuffPath = "icon_wuxian";
inline constexpr const char* _BossDamageBuffPath = "icon_attack";
inline constexpr const char* _RandomEquipmentBuffPath = "icon_suiji";
inline constexpr const char* _CoinBuffPath = "icon_coinplus";

namespace HailStone {

inline constexpr int _maxNum = 8;
inline constexpr int _distanceMin = 80, _distanceMax = 100;
inline constexpr int _heightMin = 50, _heightMax = 50;
inline constexpr int _widthLeft = -10, _widthRight = 10;
inline constexpr int _rotationX = 20, _rotationY = 0, _rotationZ = 0;
inline constexpr float _generationInterval = 0.8f;

}  // namespace HailStone

// Slow motion, invincibility, coin magnet, head start.
namespace ItemDescInfo {

inline constexpr std::array name{"慢动作", "无敌道具", "金币磁铁", "极速冲刺"};
inline constexpr std::array result{"慢速时间", "无敌时间", "吸金时间", "冲刺时间"};
inline constexpr std::array iconFile{"icon_slow", "icon_wudi", "icon_xi", "icon_kuaisu"};
inline constexpr std::array descDetail{
    "使用减缓时间流动，偷偷告诉你，这是从柯罗诺斯手里偷出来的时间做成的珍贵道具，"
    "在艰险的地段，可别忘了带上它。",
    "使用后，你就是无敌的了！带你穿过所有障碍！但小心不要掉下去哦。",
    "使用时，自动吸引金币，都会被你收入囊中！",
    "他回到你飞快地冲刺一段距离，对，就像插上翅膀那样，享受天空刺激吧！"};

}  // namespace ItemDescInfo
}  // namespace lumora::ConfigConst
