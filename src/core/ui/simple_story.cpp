// A panel that shows lines of text one after another, a tap for each. Its open parameters are the
// lines.
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace lumora {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

class SimpleStory : public UIPanel {
 public:
  void OnInit() override {
    _canvasGroup = At<CanvasGroup>("");
    _infoText = At<Text>("Board/Info");
    At<CoolDownButton>("")->onClick.Add(this, &SimpleStory::Next);
  }

  void OnEnable(const UIParams& lines) override {
    UIPanel::OnEnable(lines);
    _infoList = lines;
    _infoIndex = 0;
    if (!ShowNextLine()) {
      log::Error("SimpleStory was opened without a line of text");
      return Close();
    }
    Fade(1).OnComplete([this] { TakeTouches(true); });
  }

 private:
  bool ShowNextLine() {
    const std::optional<std::string> line = Param<std::string>(_infoList, _infoIndex++);
    if (line) _infoText->text = *line;
    return line.has_value();
  }

  void Next() {
    if (!ShowNextLine()) Close();
  }

  void Close() {
    Fade(0).OnComplete([this] {
      TakeTouches(false);
      UIManager::Instance().CloseUIPanel(UIPanelType::SimpleStory);
    });
  }

  // Ends the last fade first, or a story opened during its end would be closed by it.
  Tween Fade(float alpha) {
    tween::Kill(_canvasGroup);
    return tween::Fade(_canvasGroup, alpha, kFadeSeconds).RealTime();
  }

  void TakeTouches(bool take) { _canvasGroup->interactable = _canvasGroup->blocksTouches = take; }

  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _infoText;
  UIParams _infoList;
  size_t _infoIndex = 0;
};

LUMORA_SCREEN(SimpleStory);

}  // namespace lumora
