/*
 * Plays the game through its screens, turning each goal into taps, waits and looks at the live
 * save record. Most steps start by going to the hub and return there, so a test can call them in a
 * row. Navigation rests on Press, which taps and then lets Settle clear what came up, while Steer
 * and Crash carry a run to its end. Loops that wait for a screen are bounded and throw a Fault, so
 * a stuck game fails the test instead of hanging it.
 */
#include "support/regular_player_test.h"

#include "data/config/config_const.h"
#include "data/config/config_util.h"
#include "data/design/game_design.h"

namespace lumora {
namespace {

using Realm = SaveGame::CultivateBuildProgressInfo;
using Slot = SaveGame::CultivateWorkingInfo;
using Character = SaveGame::CharacterShop;
using enum SaveGame::QuestNew::QuestTypeNew;

constexpr double kGlance = 0.5;
// Settle and GoHome throw on the glance after this one: 61 waits of 0.5 come to 30.5 seconds.
constexpr int kMostGlances = 60;
// Bounds both the steering of a hunt and the wait for an unsteered run to end.
constexpr double kLongestRun = 300;
// Multiplied by the number of the attempt, so the three tries at a quest run for 60, 120 and 180
// seconds.
constexpr double kFirstTrySeconds = 60;
constexpr int kMostTriesAtAQuest = 3;
constexpr int kStarsKeptForRevives = 6;
constexpr int kTemplesPerRealm = 2;
constexpr int kBoosts = 4;
constexpr int kByShards = 0;  // In the `type` column of the character sheet.

int HomeRealm() { return ConfigConst::GetThemeIndex(Player().CurrentCultivateTheme()); }

// Of an item that the driver lists as shown.
Vec2 MiddleOf(const Json& item) {
  // The rect holds a corner and then width and height. Halves are cut to whole numbers: [10, 20,
  // 5, 8] gives (12, 24).
  const auto& rect = item["rect"].items();
  return Vec2(rect[0].AsInt() + rect[2].AsInt() / 2, rect[1].AsInt() + rect[3].AsInt() / 2);
}

// Reads the live record, so asking again after a tap tells whether that tap has finished the
// quest.
bool IsWanted(SaveGame::QuestNew::QuestTypeNew kind) {
  return std::ranges::any_of(Player()._questNew, [kind](const SaveGame::QuestNew& quest) {
    return quest._currentQuest == kind && !quest.IsFinished();
  });
}

// The shard sheet, the character sheet and the saved list share one index.
int MissingShards(int character) {
  return GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard[character].shard -
         Player().listCharacterShop[character].currentShard;
}

// Without the discount.
int PriceOf(int character) {
  // With 10 shards needed, 4 held and 50 coins for each, this is 6 * 50 = 300.
  const auto& shards = GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard;
  return MissingShards(character) * shards[character].coin_per_shard;
}

}  // namespace

int RegularPlayerTest::RealmsLit() {
  return std::ranges::count(Player().cultivate.progressInfoList, Realm::kLit, &Realm::unlockedAll);
}

int RegularPlayerTest::CharactersOwned() {
  return std::ranges::count_if(Player().listCharacterShop, &Character::IsOwned);
}

std::vector<int> RegularPlayerTest::CharactersOnSale() {
  const auto& cast = GameDesign::Instance()._FileLumora_Character._SheetCharacter;
  std::vector<int> onSale;
  for (int i = 0; i < cast.totalData; ++i) {
    if (cast[i].type == kByShards && !Player().listCharacterShop[i].IsOwned()) onSale.push_back(i);
  }
  return onSale;
}

// Wraps the newcomer's turn: the magnet is tapped first, and only while a quest asks for one and
// none is working. Whether a run is on is noted before the turn, so the coins of a turn that ends
// the run still count.
void RegularPlayerTest::TakeTurn() {
  const bool running = Window() == "InGame";
  if (running && IsWanted(_Use_Prop) && Player().NumActiveCoin() > 0 && !run().IsCoinMagnetOn()) {
    TapAny({"btActiveCoin"});
  }
  const double coins = Player().currentCoin();
  NewPlayerTest::TakeTurn();
  // A turn that spends more than it earns adds nothing: from 100 to 130 adds 30, from 100 to 80
  // adds 0.
  if (running) coinsPickedUp += std::max(Player().currentCoin() - coins, 0.0);
}

// Goes round until there is neither a pop-up to answer nor a guide to follow, since closing one
// thing can bring up the next. The guide is tried only when no pop-up was answered.
void RegularPlayerTest::Settle() {
  for (int glance = 0; AnswerPopUp() || FollowGuide(); ++glance) {
    if (glance > kMostGlances) throw Fault("a pop-up does not go: " + State().Dump());
    Wait(kGlance);
  }
}

void RegularPlayerTest::Press(const std::string& path) {
  Tap(path);
  Settle();
}

// Taps a way out, settles and looks again, because one tap may lead only to another screen. A
// glance at which no way out shows is no error; the next one tries again.
void RegularPlayerTest::GoHome() {
  Settle();
  for (int glance = 0; Window() != "Main"; ++glance) {
    if (glance > kMostGlances) throw Fault("no way leads to the hub: " + State().Dump());
    TapAny({"topHud/Button", "GoToMainMenuBtn", "ButtonBackMainMenu", "Back", "Menu(Clone)/Run",
            "BtnExit"});
    Wait(kGlance);
    Settle();
  }
}

void RegularPlayerTest::OpenTab(const std::string& tab) {
  GoHome();
  Press("Menu(Clone)/" + tab);
}

// The target is a total, not a number of further levels.
void RegularPlayerTest::ClearLevels(int upTo) {
  PlayUntil([upTo] { return LevelsCleared() >= upTo; }, 1500);
  Wait(2);  // The great reward's bar fills.
  GoHome();
}

void RegularPlayerTest::Rebuild() {
  GoHome();
  PlayUntil([] { return NextInRealm().empty(); }, 120);
  GoHome();
}

// Has to be called in the hub, where the transmit button is. The distance is signed: from realm 3
// to realm 1 it is -2.
void RegularPlayerTest::MoveHome(int realm) {
  if (realm == HomeRealm()) return;
  Press("Transmit/Transmit");
  MoveHomeBy(realm - HomeRealm());
  Wait(kGlance);
  GoHome();
  ASSERT_EQ(HomeRealm(), realm);
}

void RegularPlayerTest::TendTemples() {
  GoHome();
  // Takes in the lit realms and the one after them: with 2 lit it visits 0, 1 and 2. The cap keeps
  // the index valid once the last realm is lit.
  for (int realm = 0; realm <= std::min(RealmsLit(), kWorldCount - 1); ++realm) {
    MoveHome(realm);
    for (int temple = 0; temple < kTemplesPerRealm; ++temple) TendTemple(realm, temple);
  }
}

// Collects, then enlarges, then staffs. A temple with a negative level or with work under way is
// left alone.
void RegularPlayerTest::TendTemple(int realm, int temple) {
  // Temples lie in one list, realm after realm: temple 1 of realm 2 is entry 5.
  const int index = realm * kTemplesPerRealm + temple;
  const Slot& slot = Player().cultivate.workingInfoList[index];
  const std::string sign = fmt::format("BuildingInfo{}/", temple);
  if (slot.level < 0 || slot.status == Slot::kWorking) return;
  if (slot.status == Slot::kFinished) Press(sign + "collect");

  const int stars = ConfigUtil::GetDesignBuildingInfo(index)->upgrate_condition;
  // At the highest level there is no next entry. Otherwise six stars must remain: an enlargement
  // for 4 stars waits until there are 10.
  if (ConfigUtil::GetDesignBuildingInfoNext(index) &&
      Player()._star() >= stars + kStarsKeptForRevives) {
    Press(sign + "open");
    Press("Layout/LevelUp");
  }

  Press(sign + "open");
  Press("Layout/Employ");
  // The entries share one name, so they are told apart by where they are.
  const Json ui = Do("ui");
  for (const Json& item : ui["items"].items()) {
    if (!item["path"].AsString().ends_with("EmployCharacter(Clone)") ||
        !item["tappable"].AsBool()) {
      continue;
    }
    const Vec2 middle = MiddleOf(item);
    Do(fmt::format("tapat {} {}", middle.x, middle.y));
    // The text is the prompt to choose a character. While it still stands, the tap selected nobody
    // and the next entry is tried.
    if (TextOf("CharacterName") != "请选择人物") return Press("Choose");
  }
  // Reached when no entry could be selected; the temple then stays without a worker.
  Press("CloseEmployDetail");
}

void RegularPlayerTest::ReadQuests() {
  OpenTab("SmeltShop");
  GoHome();
}

void RegularPlayerTest::OpenShopChest() {
  OpenTab("Shop");
  Press("ShopOpenChest");
  GoHome();
}

// Each quest is checked before every attempt, so a finished one costs no more play. The claim goes
// through TapAny because the button may not be there.
void RegularPlayerTest::FinishQuests() {
  for (int slot = 0; slot < Quest::kPerDay; ++slot) {
    for (int attempt = 1; attempt <= kMostTriesAtAQuest; ++attempt) {
      if (!Player()._questNew[slot].IsFinished()) WorkOn(slot, attempt * kFirstTrySeconds);
    }
  }
  OpenTab("SmeltShop");
  TapAny({"Claim"});
  Wait(kGlance);
  GoHome();
}

// One attempt, which may leave the quest unfinished; FinishQuests decides whether to come back.
// The cases that return end in the hub by themselves, the others by the last line.
void RegularPlayerTest::WorkOn(int slot, double runSeconds) {
  const auto follow = [&] {
    OpenTab("SmeltShop");
    Press(fmt::format("Quest{}/Go", slot + 1));
  };
  switch (Player()._questNew[slot]._currentQuest) {
    case _Finish_Level:
      // With all levels cleared the target stays at the highest one.
      return ClearLevels(std::min(LevelsCleared() + 1, SaveGame::GetMaxLevel()));
    case _Send_Work:
      // TendTemples passes over temples at work, so time is skipped first to let them finish.
      driver->Skip(TimeSpan::FromHours(4).TotalSeconds());
      return TendTemples();
    case _Upgarde_Prop:
      follow();
      for (const std::string boost : {"Head_Start", "Coin_Magnet", "Timeshift", "Invincible"}) {
        // Asked before each purchase, so buying stops as soon as the quest has enough.
        if (IsWanted(_Upgarde_Prop)) Press(boost + "/Buy");
      }
      if (IsWanted(_Upgarde_Prop)) RunEndless(runSeconds);  // For coins.
      break;
    case _Smelt:
      follow();
      Press("PropCoinCost");
      if (IsWanted(_Smelt)) Press("KeyCoinCost");
      if (IsWanted(_Smelt)) RunEndless(runSeconds);  // For sand.
      break;
    case _Join_TH:
      follow();
      Press("btNormal");
      Steer(kLongestRun);
      break;
    default:
      return RunEndless(runSeconds);
  }
  GoHome();
}

// Until the run ends, or else for so long and then not at all.
void RegularPlayerTest::Steer(double seconds) {
  // Turns taken here count towards coinsPickedUp; what is picked up during the Crash that follows
  // does not.
  const double end = Time::realNow() + seconds;
  while (Window() == "InGame" && Time::realNow() < end) TakeTurn();
  Crash();
}

// Only pop-ups are answered, nothing steers. The limit counts the glances' own waits, not the time
// that Settle takes, and nothing happens if the run is already over.
void RegularPlayerTest::Crash() {
  for (double waited = 0; Window() == "InGame"; waited += kGlance) {
    if (waited > kLongestRun) throw Fault("an unsteered run does not end");
    Settle();
    Wait(kGlance);
  }
}

void RegularPlayerTest::RunEndless(double seconds) {
  GoHome();
  Tap("endlessmode");
  // A boost is tapped only when one is in stock.
  if (Player()._numHeadStart > 0) Tap("SellectRun/HeadStart");
  if (Player()._numDoubleScore > 0) Tap("SellectRun/DoubleScore");
  Tap("SellectRun/ButtonRun");
  Steer(seconds);
  GoHome();
}

void RegularPlayerTest::Hunt() {
  if (!Player()._specialEvent.unlocked || !Player()._specialEvent.IsFree()) return;
  OpenTab("TreatureHunt");
  Press("btNormal");
  Steer(kLongestRun);
  GoHome();
}

// The level count is read after the revive, so the test goes on until one more level is cleared.
void RegularPlayerTest::CrashAndRevive() {
  PlayUntil([this] { return Window() == "InGame"; });
  Crash();
  Wait(kGlance);
  Tap("btStar");
  EXPECT_EQ(Window(), "InGame");
  ClearLevels(LevelsCleared() + 1);
}

void RegularPlayerTest::CrashAndGiveUp() {
  PlayUntil([this] { return Window() == "InGame"; });
  Crash();
  GoHome();
}

// Needs the character tab to be open. Each drag pulls the row left by a third of the screen, from
// 480 to 240 at a width of 720, so the character must not lie to the left of what shows. The tap
// that ends the loop also selects the character.
void RegularPlayerTest::ScrollToCharacter(int character) {
  const Json ui = Do("ui");
  const auto row = std::ranges::find_if(ui["items"].items(), [](const Json& item) {
    return item["path"].AsString().ends_with("CharacterScrollView/Scroll_View");
  });
  ASSERT_NE(row, ui["items"].items().end());
  const float y = MiddleOf(*row).y;
  for (int drags = 0; !TapAny({fmt::format("Content/Item_{}", character)}); ++drags) {
    if (drags > kMostGlances) throw Fault(fmt::format("character {} is not in the row", character));
    Do(fmt::format("drag {} {} {} {} 0.8", options.width * 2 / 3, y, options.width / 3, y));
  }
  Wait(kGlance);
}

void RegularPlayerTest::BuyCharacters() {
  std::vector<int> onSale = CharactersOnSale();
  // A stable sort keeps characters of equal price in the order of the sheet.
  std::ranges::stable_sort(onSale, {}, PriceOf);
  for (const int character : onSale) {
    // Coins are read anew each time: with 500 coins and prices of 300 and 400, the first purchase
    // leaves 200 and the second is skipped.
    if (PriceOf(character) <= Player().currentCoin()) BuyCharacter(character);
  }
}

void RegularPlayerTest::BuyCharacter(int character) {
  OpenTab("Dancer");
  ScrollToCharacter(character);
  Tap("BtnLayout/BuyBtn");
  if (TapAny({"Way_3/DoBtn"})) Wait(kGlance);  // All the shards at once, when that is on offer.
  // The count is read after the offer above, so nothing is tapped here if that brought all the
  // shards. Otherwise each tap buys one.
  for (int left = MissingShards(character); left > 0; --left) Tap("Way_2/DoBtn");
  Tap("CompoundBtn");
  if (!Player().listCharacterShop[character].IsOwned()) throw Fault("the shards made no character");
  GoHome();
}

void RegularPlayerTest::UpgradeBoosts() {
  OpenTab("Dancer");
  Tap("HudDancerComponent/right");
  for (int boost = 1; boost <= kBoosts; ++boost) {
    // A boost whose button is not there is passed over.
    TapAny({fmt::format("Item{}/Item_down/GameObject/button", boost)});
    Wait(kGlance);
  }
  GoHome();
}

}  // namespace lumora
