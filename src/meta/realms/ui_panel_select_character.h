// The pop-up in which the player picks the character to send to a building.
#pragma once

#include <functional>

#include "core/ui/ui_window.h"

namespace lumora {

class CanvasGroup;
class CoolDownButton;
class Text;

class UIPanelSelectCharacter : public UIPanel {
 public:
  void OnInit() override;
  // Takes the action that is given the chosen character's index.
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  void ChooseCharacter(int index);
  void ChooseFirstCharacter();

 private:
  // An entry of the list. One that is at work elsewhere is shown, but cannot be chosen.
  struct EmployCharacter {
    EmployCharacter(Ref<Object> parent, int index, bool employed,
                    std::function<void(int)> onChosen);
    void OnChose(int chosenIndex) const { _chosen->SetActive(chosenIndex == index); }
    void Destory() const;

    Ref<Object> root;
    int index;
    Ref<Object> _chosen;
    Ref<CoolDownButton> btClick;
  };

  void ClearList();
  void PopIn();
  void Confirm();
  void Close();

  std::vector<EmployCharacter> _listEmployCharacter;
  Ref<CanvasGroup> _employDetailCanvasGroup;
  Ref<Object> _content;
  Ref<CoolDownButton> _choose, close;
  Ref<Text> _characterName;
  std::function<void(int)> _act;
  std::optional<int> _charIndex;
};

}  // namespace lumora
