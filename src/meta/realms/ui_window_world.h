// The world carousel, where the player moves home to another realm. A world opens when the realm
// before it has been lit.
#pragma once

#include <array>

#include "core/ui/ui_window.h"
#include "data/config/world_map.h"
#include "engine/resources/asset.h"
#include "engine/scene/routine.h"

namespace lumora {

class CoolDownButton;
class Image;
class PageView;
class Sprite;
class Text;
class WorldInterface;

class UIWindowWorld : public UIWindow {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& takeWithParams) override;

  // Takes a page of the carousel.
  void LoadWorldInfo(int world);
  void OnButtonPlay();
  void OnBtnBackClick();

  static Asset<Sprite> GetBG(WorldMap world);
  static Asset<Sprite> GetItemPic(WorldMap world);
  static const char* GetItemName(WorldMap world);
  static const char* GetMapName(WorldMap world);
  static const char* GetMapDesc(WorldMap world);
  static const char* GetUnlockInfo(WorldMap world);

 private:
  void OnUpdate() override;
  Routine FinishEnable();
  void OnPageChanged(int page);
  void LayOutCards();
  bool IsUnlocked(int page) const;

  Ref<Text> _txtName, _txtDesc, _txtUnlockInfo, _txtButton, itemName;
  Ref<CoolDownButton> _btnBack, _btnBegin;
  Ref<PageView> _scorllBar;
  std::array<Ref<WorldInterface>, kWorldCount> _listWord;
  Ref<Image> itemPic;
  float windowWidth = 0;
  int lastPage = 0;
  bool hasFinishEnable = false;
};

}  // namespace lumora
