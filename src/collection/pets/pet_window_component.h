// The pets tab: every pet with its skills, and the choice of the one that comes along.
#pragma once

#include <array>
#include <vector>

#include "collection/list_cell.h"
#include "collection/preview_tab.h"

namespace lumora {

class Text;

class PetWindowComponent : public PreviewTab {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  void RefreshShow();

 private:
  struct SkillInfo {
    // An id that names no skill hides the block.
    void Show(int id, float strength) const;

    Ref<Object> root;
    Ref<Image> icon;
    Ref<Text> name, desc, value;
  };

  struct PetScrollItem : ListCell {
    PetScrollItem(Ref<Object> parent, int index, Callback btnCallBack);
    void RefreshIcon() const;
  };

  void InitPetScroll();
  void OnClickPetItem(int index);
  void OnClickDoBtn();
  bool IsSelectedEquipped() const;

  Ref<Object> battleMark_, _PetScrollContent;
  Ref<Text> _PetNameText, _PetDescText, _DoBtnText;
  Ref<CoolDownButton> _DoBtn;
  std::array<SkillInfo, 3> _ArraySkillInfo;
  std::vector<PetScrollItem> _ListPetScrollItem;
  int _SelectedIndex = 0;
};

}  // namespace lumora
