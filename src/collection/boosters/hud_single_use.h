// The booster shop's page of single-use boosters and its cells, each selling one kind for coins.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace lumora {

class Button;
class Text;

class SingleUseInterface : public Behaviour {
 public:
  // The rows of the single-use sheet. The player keeps no stock of the first two, so a cell of
  // those kinds sells nothing.
  enum class TypeSingleUse {
    Life_Stone,
    Chest,
    Timeshifft,
    CoinMagnet,
    DoubleScore,
    HeadStart,
    Invincible
  };

  void Describe(Fields& f) override;

  void LoadInfo();
  void OnButtonBuyChooseNumber();

 private:
  void Awake() override;
  void OnEnable() override { LoadInfo(); }
  int Price() const;

  TypeSingleUse _type = TypeSingleUse::Timeshifft;
  Ref<Text> _strValue, _strPrice;
  Ref<Button> _button;
};

class HudSingleUse : public Behaviour {
 public:
  void Describe(Fields& f) override { f("_listBoost", _listBoost); }

  void InitIn();
  void ReloadInfos();

 private:
  std::vector<Ref<SingleUseInterface>> _listBoost;
  int _currentPage = 0;
  bool _isPlayEffect = false;
};

}  // namespace lumora
