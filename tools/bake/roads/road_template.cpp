/*
 * Turns a road's layout into a template with two parts: the children, which are the things placed
 * on the road, and the "RoadModel", whose fields and lists refer to some of them by name.
 * TemplateWriter fills both side by side, and AddListed adds a child and its name in one step so
 * that they agree. The model's basic fields are set first, and the entry's own children and model
 * fields come after all that the layout yields. Both parts are moved out at the end, so a writer
 * serves for a single Write.
 */
#include "bake/roads/road_template.h"

namespace lumora::bake {
namespace {

constexpr float kLongestTile = 40;
constexpr float kCoinRadius = 0.9f;
constexpr float kRoomRoundPickups = 3.5f;  // kept free of coins, so that the pickup stands out
constexpr float kPerfectJumpWidth = 0.8f;
constexpr float kPerfectLandingShare = 0.3f;  // of the platform's width
// A zone across the road catches the camera too, even at the top of a jump.
const Vec3 kZoneSize{60, 60, 1};
constexpr float kZoneLift = 20;
constexpr float kNarrowZoneHeight = 12;
// Thick enough that no fall passes through it within one step.
const Vec3 kFallZoneSize{240, 40, 0};
constexpr float kFallZoneDepth = 7;

// A boss starts right above its place, out of sight.
constexpr float kBossDistance = 68, kBossDrop = 80, kBossDropSpeed = 70;
// A stone hangs above the boss's head. It is down this long before the runner gets there, and lies
// until the runner is well past.
constexpr float kStoneHeight = 50, kStoneFallSeconds = 1.2f;
constexpr float kStoneLead = 1.2f, kShortestStoneLead = 0.9f, kStoneLinger = 1.5f;

// Only the exact widths 6 and 9 have names of their own; any other width gets "X_20".
const char* WidthName(float width) { return width == 6 ? "X_10" : width == 9 ? "X_15" : "X_20"; }

Node At(std::string name, Vec3 position) {
  return Node::Map({{"name", std::move(name)}, {"position", position}});
}

// Its name differs from its tag, since a finish line is looked up by the name "EndSpecial".
Node Trigger(const std::string& tag, Vec3 middle, Vec3 size) {
  Node trigger = At(tag + "Zone", middle);
  trigger.Set("tag", tag);
  trigger.Set("layer", "Zone");
  trigger.Set("BoxCollider", Node::Map({{"size", size}, {"trigger", true}}));
  return trigger;
}

class TemplateWriter {
 public:
  TemplateWriter(const RoadLayout& road, const Pickups& pickups) : road_(road), pickups_(pickups) {}

  Node Write(const Pace& pace, const Node& extras) {
    // The model gets the slowest pace, while the fight below is timed for the full speed.
    // "endMarker" has to match the name of the child added after the fight.
    model_ = Node::Map({{"_endMarkerDesignTF", "endMarker"},
                        {"_roadWidthHead", WidthName(road_.headWidth)},
                        {"_roadWidthTail", WidthName(road_.tailWidth)},
                        {"_SpeedMove", pace.slowest},
                        {"_ForceGravity", pace.gravity},
                        {"_ForceGravityShortJump", kShortJumpGravity},
                        {"_randomCoin", false}});
    for (const RoadLayout::Platform& platform : road_.platforms) AddPlatform(platform);
    AddHints();
    AddScenery();
    AddZones();
    AddCoins();
    AddPickups();
    if (road_.fight) AddFight(*road_.fight, pace.speed);
    Node end = At("endMarker", kForward * road_.end);
    end.Set("tag", "endMarker");
    end.Set("EndMarker", Node::Map());
    children_.Add(std::move(end));

    Node root = Node::Map();
    // The extras are the whole body of the entry, which may be a bare plan and then has neither
    // children nor model fields to add.
    if (extras.IsMap()) {
      for (const Node& child : extras["children"]) children_.Add(child);
      for (const Node& field : extras["RoadModel"]) model_.Set(field.key(), field);
    }
    root.Set("RoadModel", std::move(model_));
    root.Set("children", std::move(children_));
    return std::move(root.PlaceAt(extras));
  }

 private:
  void AddPlatform(const RoadLayout::Platform& platform) {
    Node parts = Node::List();
    float z = 0;
    // Fills the length with the longest tiles first, and z carries over from one size to the next:
    // 70 becomes 40 + 20 + 10, and 90 becomes 40 + 40 + 10. A rest shorter than kTileLength gets
    // no tile, so only multiples of it are covered to the end. Positions count from the platform's
    // start, as the tiles are its children.
    for (float tile = kLongestTile; tile >= kTileLength; tile /= 2) {
      for (; z + tile <= platform.length; z += tile) {
        const std::string name = fmt::format("W{}_L{}", platform.width, tile);
        parts.Add(At(name, kForward * z)).Set("PathModel", Node::Map({{"className", name}}));
      }
    }
    parts.Add(At("endMarker", kForward * platform.length));
    // Decor grows along a "Path". Between the lanes of a fork it would hide the way.
    children_.Add(At(platform.forked ? "Lane" : "Path", platform.start))
        .Set("children", std::move(parts));

    if (platform.landing > 0 && pickups_.endless) {
      const Vec3 middle = platform.start + kForward * platform.landing;
      // A platform 9 wide gives a zone of 2.7. Below a width of 5 the share would drop under 1.5,
      // which is the least.
      const float width = std::max(platform.width * kPerfectLandingShare, 1.5f);
      children_.Add(Trigger("TrickshotsPerfectLanding", middle, {width, 0.2f, 10}));
      Node& mark = children_.Add(At("LandingMark", middle));
      mark.Set("template", "Prefabs/Track/LandingMark");
      mark.Set("scale", Vec3{width, 1, 3});
    }
  }

  void AddHints() {
    for (const RoadLayout::Hint& hint : road_.hints) {
      Node& marker = AddListed("_listHighJumpHint", "Hint", hint.at);
      marker.Set("tag", "hintHighJump");
      marker.Set("scale", Vec3{hint.width, 1, 1});
      marker.Set("HighJumpHint", Node::Map());
      if (!hint.leap) continue;
      // The zone is centred 1 above the hint's foot and 1.5 before it, so it reaches from the
      // ground to a height of 2, and from 1.75 to 1.25 short of the hint.
      children_.Add(
          Trigger("PerfectJump", hint.at + Vec3{0, 1, -1.5f}, {kPerfectJumpWidth, 2, 0.5f}));
    }
  }

  void AddScenery() {
    for (const RoadLayout::Obstacle& obstacle : road_.obstacles) {
      Node& holder = children_.Add(At(obstacle.kind, obstacle.at));
      holder.Set("layer", "Obstacle");
      if (obstacle.scaleX != 1) holder.Set("scale", Vec3{obstacle.scaleX, 1, 1});
      if (obstacle.turn != 0) holder.Set("rotation", kUp * obstacle.turn);
      holder.Set("ObstacleGenModel", Node::Map({{"ModelGen", "@Obstacles/" + obstacle.kind}}));
    }
    for (const Vec3& at : road_.sandfalls) {
      children_.Add(At("Sandfall", at))
          .Set("ObstacleGenModelParticalSystem",
               Node::Map({{"ModelGen", "@Prefabs/Track/Sandfall"}}));
    }
    for (const auto& [path, at] : road_.props) {
      // The child is named after the last part of the path. Without a slash, rfind gives npos,
      // which wraps to 0 when 1 is added, and the whole path is the name.
      children_.Add(At(path.substr(path.rfind('/') + 1), at)).Set("template", path);
    }
    for (const auto& [name, at] : road_.marks) children_.Add(At(name, at));
  }

  void AddZones() {
    for (const RoadLayout::Zone& zone : road_.zones) {
      // A narrow zone is raised by half its height and so stands on its foot, from 0 to 12. One
      // across the road reaches from 10 below its foot to 50 above.
      Node& trigger =
          children_.Add(zone.width > 0 ? Trigger(zone.tag, zone.at + kUp * kNarrowZoneHeight / 2.f,
                                                 {zone.width, kNarrowZoneHeight, 1})
                                       : Trigger(zone.tag, zone.at + kUp * kZoneLift, kZoneSize));
      if (zone.lesson.empty()) continue;
      trigger.Set("TutorialEvent", Node::Map({{"StateTutorial", zone.lesson}}));
    }

    float lowest = 0;
    for (const auto& platform : road_.platforms) lowest = std::min(lowest, platform.start.y);
    const float start = road_.platforms.front().start.z;
    // The top of the zone lies kFallZoneDepth under the lowest platform start, or under 0 if none
    // is lower. With a lowest start of -3 the middle is at -30 and the zone spans -50 to -10.
    // Along z it runs from the first platform to the road's end, so there must be a platform.
    children_.Add(
        Trigger("EventMissPlatform",
                {0, lowest - kFallZoneDepth - kFallZoneSize.y / 2, (start + road_.end) / 2},
                kFallZoneSize + kForward * (road_.end - start)));
  }

  void AddCoins() {
    auto lines = road_.coinLines;
    auto arcs = road_.coinArcs;
    // In an endless course the last coin of the first line, or of the first arc if there are no
    // lines, gives its place to the materials. It is taken from a copy, since the layout is const
    // and shared.
    if (auto& figures = lines.empty() ? arcs : lines; pickups_.endless && !figures.empty()) {
      AddListed("ListMapItemsGroup", "Materials", Vec3{0})
          .Set("MapItemsGroup",
               Node::Map({{"MapItemsPosList", Node::List({figures[0].back().at})}}));
      figures[0].pop_back();
    }
    for (const auto& line : lines) AddCoinGroup(line, "Coin_Single_0");
    for (const auto& arc : arcs) AddCoinGroup(arc, "Circle");
  }

  void AddCoinGroup(const std::vector<RoadLayout::Spot>& coins, const char* type) {
    Node positions = Node::List();
    for (const RoadLayout::Spot& coin : coins) {
      if (!Crowds(coin, road_.gift) && !Crowds(coin, road_.prize)) positions.Add(coin.at);
    }
    AddListed("_listGroupCoinObstacle", "Coins", Vec3{0})
        .Set("GroupCoinObstacle", Node::Map({{"coinPosList", std::move(positions)},
                                             {"coinGroupType", type},
                                             {"MagnusRadius", kCoinRadius}}));
  }

  static bool Crowds(const RoadLayout::Spot& coin, const std::optional<RoadLayout::Spot>& pickup) {
    return pickup && glm::distance(coin.at, pickup->at) < kRoomRoundPickups;
  }

  void AddPickups() {
    // A number of 0 means no lucky coin. Any other replaces the usual pickup and needs the layout
    // to have that spot. Unlike the magnet, the star appears only in endless courses.
    if (pickups_.luckyGift) {
      AddLuckyCoin(*road_.gift, pickups_.luckyGift);
    } else if (road_.gift) {
      AddListed("_listCoinMagnet", "Magnet", road_.gift->at)
          .Set("ItemConfig", Node::Map({{"_typeItem", "_CoinMagnet"}, {"_radius", 1.2}}));
    }
    if (pickups_.luckyPrize) {
      AddLuckyCoin(*road_.prize, pickups_.luckyPrize);
    } else if (road_.prize && pickups_.endless) {
      AddListed("ListTrophyPosition", "Star", road_.prize->at).Set("ItemConfig", Node::Map());
    }
  }

  void AddLuckyCoin(const RoadLayout::Spot& spot, int number) {
    AddListed("ListTrophyPosition", "LuckyCoin", spot.at)
        .Set("ItemConfig", Node::Map({{"_typeItem", "_RateStar"}, {"_rateStarID", number}}));
  }

  void AddFight(const RoadLayout::Fight& fight, float speed) {
    Node& boss = children_.Add(At("Boss", {0, kBossDrop, fight.start + kBossDistance}));
    boss.Set("template", fmt::format("Prefabs/Boss/Boss{}", fight.boss));
    boss.Set("active", false);
    boss.Set("BossController",
             Node::Map({{"distance", kBossDistance}, {"downSpeed", kBossDropSpeed}}));
    model_.Set("BossController", "Boss");
    model_.Set("BossPosition", "Boss/BossPosition");

    const int stones = int(fight.stones.size());
    // The spared stones are taken off the number of attacks: 5 stones with 2 spared make 3.
    if (fight.spare < 0 || fight.spare > stones) fight.line->Fail("spares stones that it lacks");
    model_.Set("BossAttackNum", stones - fight.spare);
    // The boss chases a place that moves on with the runner, and attacks when it has caught up.
    const float entry =
        kBossDrop * kBossDropSpeed / (kBossDropSpeed * kBossDropSpeed - speed * speed);
    // The entry time is that of a straight chase after a target moving at right angles to the
    // first line of sight, and holds only for speeds below kBossDropSpeed. At 20 it is 80 * 70 /
    // (4900 - 400) = 1.24 s, so a stone 100 past the start is reached 5 - 1.24 = 3.76 s after the
    // attack begins.
    for (const RoadLayout::Fight::Stone& stone : fight.stones) {
      AddStone(stone, fight.boss, (stone.at.z - fight.start) / speed - entry);
    }

    if (!fight.weapons.empty()) {
      Node spots = Node::List();
      for (const Vec3& at : fight.weapons) spots.Add(at);
      AddListed("ListBossWeaponGroup", "Weapons", Vec3{0})
          .Set("WeaponGroup", Node::Map({{"weaponPosList", std::move(spots)}}));
    }
    for (const Vec3& at : fight.orbs) {
      AddListed("ListBossWeapon", "Orb", at)
          .Set("ItemConfig", Node::Map({{"_typeItem", "_BossWeapon"}}));
    }
  }

  // `reached` is the time from the boss's attack until the runner is there.
  void AddStone(const RoadLayout::Fight::Stone& stone, int boss, float reached) {
    // The least time is 1.2 + 0.9 = 2.1 s, which lets the stone fall and still lie there 0.9 s
    // before the runner comes.
    if (reached < kStoneFallSeconds + kShortestStoneLead) {
      stone.line->Fail("too soon after the boss to land in front of the runner");
    }
    // This position is relative to the holder, which stands where the stone will land.
    Node falling = At("Stone", kUp * kStoneHeight);
    falling.Set("template", fmt::format("Prefabs/HailStone/HailStone{}", boss));
    // Reached after 4 s, a stone lives 5.5 s and moves for the last 3.9 s of them. It thus waits
    // 1.6 s, is down at 2.8 s, and lies until 1.5 s after the runner has come.
    falling.Set("HailStoneLifeTime",
                Node::Map({{"_totalLifeSeconds", reached + kStoneLinger},
                           {"_stoneMoveTime", kStoneFallSeconds + kStoneLead + kStoneLinger},
                           {"notRoll", !stone.rolls}}));
    Node warning = Node::Map({{"template", stone.rolls ? "Prefabs/HailStone/RollWarning"
                                                       : "Prefabs/HailStone/Warning"}});
    Node& holder = AddListed("_ArrayBossAttackItem", "HailStone", stone.at);
    holder.Set("active", false);
    holder.Set("children", Node::List({std::move(warning), std::move(falling)}));
  }

  // A child that one of the road model's lists points at.
  Node& AddListed(const char* list, std::string_view kind, Vec3 position) {
    // The number counts the list and not the kind, so a star that follows a lucky coin in
    // "ListTrophyPosition" is "Star2". It must be read before the name is added.
    const std::string name = fmt::format("{}{}", kind, model_[list].size() + 1);
    (model_.Has(list) ? *model_.Find(list) : model_.Set(list, Node::List())).Add(name);
    return children_.Add(At(name, position));
  }

  const RoadLayout& road_;
  const Pickups& pickups_;
  Node model_;
  Node children_ = Node::List();
};

}  // namespace

Node RoadTemplate(const RoadLayout& road, const Pace& pace, const Pickups& pickups,
                  const Node& extras) {
  return TemplateWriter(road, pickups).Write(pace, extras);
}

}  // namespace lumora::bake
