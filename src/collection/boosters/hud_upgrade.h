// The booster shop's upgrade page and its cells, each selling one booster's next level for coins.
#pragma once

#include <string>
#include <vector>

#include "core/ui/widgets/base_hud_screen.h"
#include "data/save/collection_records.h"

namespace lumora {

class Button;
class Image;
class Text;
class UiRect;

// The controls of a single level of a booster.
class SkillLvlInterface : public Behaviour {
 public:
  void Describe(Fields& f) override;

  Ref<Button> _btLVL;
  Ref<Image> _icon, _board;
  Ref<UiRect> _coin;
  Ref<Text> _strText, _strUpgrade;
  int _level = 0;
  Ref<Object> _line;
};

class UpgradeInterface : public Behaviour {
 public:
  using enumPowerUp = SaveGame::PowerUp::enumPowerUp;

  // {0} stands for the booster's value.
  static std::string GetDesUpgradeItem(enumPowerUp type);

  void Describe(Fields& f) override;

  void LoadPower();
  void OnButtonUpgrade();

 private:
  void Awake() override;
  int& SavedLevel() const;
  void LoadLevel();

  enumPowerUp _type = enumPowerUp::Coin_Magnet;
  Ref<Text> _strDescrip, _txtCost;
  Ref<Object> _iconCost;
  Ref<Button> btUpgrade;
  std::vector<Ref<Image>> ListLevel;
};

class HudUpgrade : public BaseHUDScreen {
 public:
  void Describe(Fields& f) override { f("_listSkill", _listSkill); }
  void InitIn() override { _currentPage = 0; }

  void LoadSkill();

 private:
  std::vector<Ref<UpgradeInterface>> _listSkill;
  int _currentPage = 0;
};

}  // namespace lumora
