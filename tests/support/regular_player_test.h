// The fixture of tests that play as someone does who comes back every day: the newcomer's ways, and
// besides them the day's quests, the workers, endless runs, hunts and shopping. All of it is done
// by fingers, with what has been earned, and without a video.
#pragma once

#include "support/new_player_test.h"

namespace lumora {

class RegularPlayerTest : public NewPlayerTest {
 protected:
  static int LevelsCleared() { return Player()._current_max_level_mode_lvl + 1; }
  static int RealmsLit();
  static int CharactersOwned();
  // Those that coins can still buy.
  static std::vector<int> CharactersOnSale();

  // Each of these ends in the hub.
  void GoHome();
  void ClearLevels(int upTo);
  // Builds and lights what can be paid for, moving on from each finished realm.
  void Rebuild();
  // Visits every realm to collect, enlarge and staff its temples.
  void TendTemples();
  void ReadQuests();
  void OpenShopChest();
  // Has a few tries at those that are left, and claims the day's reward if it can.
  void FinishQuests();
  void RunEndless(double seconds);
  void Hunt();  // If it is open and today's is still free.
  // As far as the coins go, the cheapest first.
  void BuyCharacters();
  // Each of the chosen character's by a level, where the materials are there.
  void UpgradeBoosts();

  // Stops steering in the next level, and then pays for a revive or gives the level up.
  void CrashAndRevive();
  void CrashAndGiveUp();

  double coinsPickedUp = 0;  // Since the launch.

 private:
  void TakeTurn() override;
  // Attends to whatever has come up over the screen.
  void Settle();
  void Press(const std::string& path);
  void OpenTab(const std::string& tab);
  void MoveHome(int realm);
  void TendTemple(int realm, int temple);
  void WorkOn(int slot, double runSeconds);
  void Crash();
  void Steer(double seconds);
  void BuyCharacter(int character);
  void ScrollToCharacter(int character);
};

}  // namespace lumora
