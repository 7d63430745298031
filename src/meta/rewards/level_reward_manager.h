// Previews the current level's common reward and the way to the next great one. It grants nothing
// and never writes the record.
#pragma once

#include "engine/resources/asset.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class Button;
class Image;
class Slider;
class Sprite;
class Text;
namespace design {
struct CommonRewardRow;
struct GreatRewardRow;
}  // namespace design

class LevelRewardManager : public Behaviour {
 public:
  static inline Ref<LevelRewardManager> Instance;

  void Describe(Fields& f) override;

  static bool IsPassNewLevel();
  // Null when there is none. A band's first level does not belong to it here.
  static const design::CommonRewardRow* FindCommonReward(int level);
  static const design::GreatRewardRow* FindGreatReward(int level);

  void ConfigLevelReward();
  // Shows only once all three of the level's lucky coins are held.
  void ConfigCommonReward();
  void ConfigGreatReward();
  void DisableReward();
  void GetCommonReward() {}
  void GetGreatReward() {}

  Ref<Object> _commonRewardObject, _greatRewardObject;
  Ref<Image> _commonRewardImage;
  Ref<Text> _commonRewardText;
  Ref<Object> _commonRewardModel;  // Stands for a character or a pet.
  Ref<Slider> _greatRewardSlider;
  Ref<Text> _greatRewardSliderText;
  Ref<Button> _btGetReward;
  Asset<Sprite> Coin, Star, CoinMagnet, Invincible, Slow, Sand, Snow, Feather, Leaf, Flame, Mineral;

  int _currentLevel = 0;
  // The levels of the band that are done, that it has, and that were done before this one.
  int _currentEnergy = 0, _totalEnergy = 0, _preEnergy = 0;
  int _commonValue = 0, _greatValue = 0;

 private:
  void OnStart() override;
};

}  // namespace lumora
