// The two buttons of the scene "AdTest": the preloaded video, and the device's message box.
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/ads_manager_controller.h"
#include "services/debug/behaviours/native_android_dialog_controller.h"

namespace lumora {

class TestAds : public Behaviour {
 public:
  // Set on Awake, so the newest component replaces an earlier one.
  static inline Ref<TestAds> Intance;

  void Describe(Fields& f) override {
    f("ShowMessageDialogText", ShowMessageDialogText);
    f("videoButton", videoButton)("messageButton", messageButton);
  }

  void ShowRewardVideo() {
    // Either outcome is only logged, so watching the video here grants nothing.
    AdsManagerController::Instance->ShowRewardVideoAds(
        [](float, bool) { log::Info("<>==### ON VALIDATED REWARD"); },
        [] { log::Info("<>==### ON REWARD VIDEO FAILED"); });
  }

  void OnMessageDialogTouch() {
    log::Info("<>==### SHOW NATIVE DIALOG: ");
    // Captures the label and not `this`, because the controller holds the action in a static until
    // the box closes, and the action needs nothing else from this component.
    NativeAndroidDialogController::ShowNativeAndroidMessageDialog(
        "TEST TITLE", "This is a test.\nIt has three lines.\nClose it for a number.",
        [label = ShowMessageDialogText] {
          // The label may be left unset, in which case closing the box does nothing.
          if (label) label->text = FormatNumber(Random::Value());
        });
  }

 private:
  void Awake() override { Intance = this; }

  // Both buttons are used without a check and so must be set in the scene, unlike the label. The
  // ads controller's Instance must also be in place by now.
  void OnStart() override {
    videoButton->onClick.Add(this, &TestAds::ShowRewardVideo);
    messageButton->onClick.Add(this, &TestAds::OnMessageDialogTouch);
    AdsManagerController::Instance->InitAds();  // This scene has no boot to do it.
  }

  Ref<Text> ShowMessageDialogText;
  Ref<Button> videoButton, messageButton;
};

LUMORA_COMPONENT(TestAds);

}  // namespace lumora
