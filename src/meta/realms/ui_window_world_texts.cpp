// What the world carousel shows of each world.
#include "core/resources/res_manager.h"
#include "meta/realms/ui_window_world.h"

namespace lumora {
namespace {

// The fields are plain strings filled by position, so a row with two of them swapped still
// compiles and merely shows the wrong text or picture. `background` and `icon` are sprite names.
struct WorldCard {
  const char *background, *icon, *name, *material, *unlock, *description;
};

// In the order of WorldMap.
constexpr WorldCard kCards[kWorldCount] = {
    {"map_mars", "icon_sand", "火星神庙", "沙 粒", "建造伊甸密林所有建筑后解锁此地图",
     "充满玛雅风情的异域之地，满眼的绯色焦土，像是置身在火星上。"
     "这里日夜温差极大，白天燥热无比，晚上却如冰川一样寒冷。"},
    {"map_jungle", "icon_yuan", "伊甸密林", "灵 叶", "建造冰雪秘境所有建筑后解锁此地图",
     "天空之境里的绿色天堂，传说中这就是伊甸园本来的样子。"
     "不过不要被鸟语花香的表面所迷惑，这里有着全天空之境最危险，最有挑战的平台升降地狱。"},
    {"map_ice", "icon_snow", "雪山秘境", "雪 花", "建造火星神庙所有建筑后解锁此地图",
     "天空之境里的永冻之土，这个世界是由大雪和冰块组成的，当你在其中奔跑的时候，"
     "一定不要停留，因为一旦稍有犹豫，冰晶将会慢慢覆盖你的全身。"},
    {"map_light", "icon_yezi", "炫光乐园", "羽 毛", "建造银河山谷所有建筑后解锁此地图",
     "天空之境里最具有迷惑性的世界，一切都欣欣向荣，充满希望，"
     "但是那毫无预兆，突然降临的强光，将会在一瞬间夺走挑战者的视力。"},
    {"map_dark", "icon_jingshi", "幽冥峡谷", "精 矿", "建造火星神庙所有建筑后解锁此地图",
     "天空之境里的虚空之地，仿佛拥有一切，却又好像什么都没有。幽冥峡谷里没有声音，"
     "一切都寂静而神秘，所以努力奔跑吧，不要停留，因为你不知道危险和胜利哪一个会先到来。"},
    {"map_lava", "icon_huo", "熔岩之地", "火 焰", "建造炫光乐园所有建筑后解锁此地图",
     "天空之境被焚烧之后的世界，天地之间只剩下滚滚的熔岩和炙热得几乎无法呼吸的空气。"
     "凡脚步踏过之地都会熊熊燃烧，在这里，挑战者没有退路，有的只剩拼命奔跑。"},
};

// The enum value is the row number, with no range check, so `world` must be below kWorldCount. A
// world added without its row would get a card of null pointers.
const WorldCard& CardOf(WorldMap world) { return kCards[int(world)]; }

}  // namespace

// Backgrounds are looked up in the MENU atlas and item icons in SMELT, so a picture moved between
// the two needs its getter changed.
Asset<Sprite> UIWindowWorld::GetBG(WorldMap world) {
  return ResManager::LoadSprite(ResManager::AtlasType::MENU, CardOf(world).background);
}

Asset<Sprite> UIWindowWorld::GetItemPic(WorldMap world) {
  return ResManager::LoadSprite(ResManager::AtlasType::SMELT, CardOf(world).icon);
}

// These hand out string literals, which live as long as the program; the caller must not free
// them.
const char* UIWindowWorld::GetItemName(WorldMap world) { return CardOf(world).material; }
const char* UIWindowWorld::GetMapName(WorldMap world) { return CardOf(world).name; }
const char* UIWindowWorld::GetMapDesc(WorldMap world) { return CardOf(world).description; }
const char* UIWindowWorld::GetUnlockInfo(WorldMap world) { return CardOf(world).unlock; }

}  // namespace lumora
