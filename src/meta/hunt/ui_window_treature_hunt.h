// The way into the weekly treasure hunt: the week's prize, and a play that is free or costs a
// video.
#pragma once

#include "core/data_center.h"
#include "meta/hub/preview_window.h"
#include "screens/opening.h"

namespace lumora {

class RawImage;
class Text;

class UIWindowTreatureHunt : public PreviewWindow {
 public:
  static void StartHunt(DataCenter::TypePlayEvent paidWith);

  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 private:
  void OnUpdate() override;
  void RefreshValue();
  void OnButtonPlay();

  Ref<Object> free2Play, nextFree;
  Ref<Text> name;
  Ref<RawImage> modelRawImage;
  Ref<Object> noPrize_;
  Opening opening_;
};

}  // namespace lumora
