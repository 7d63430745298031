/*
 * Each kind of box has one static slot for its action. Showing a box subscribes to the platform's
 * closing event, fills the slot and then opens the box. Closing it undoes the first two steps and
 * runs the action, so at most one box of each kind should be open at a time.
 */
#include "services/debug/behaviours/native_android_dialog_controller.h"

#include "platform/platform.h"

namespace lumora {
namespace {

// The handlers are static and have no object of their own, so this one stands in as the owner by
// which they are added and removed.
Tracked subscriber;

}  // namespace

void NativeAndroidDialogController::ShowNativeAndroidMessageDialog(
    const std::string& title, const std::string& contents,
    std::function<void()> onMessageDialogClose) {
  // Subscribed before the box is shown, so that its closing cannot be missed.
  platform().popups->messageClosed.Add(&subscriber, OnNativeMessageDialogClose);
  OnMessageDialogClose = std::move(onMessageDialogClose);
  platform().popups->ShowMessage(title, contents);
}

void NativeAndroidDialogController::ShowNativeConfirmDialog(const std::string& title,
                                                            const std::string& contents,
                                                            std::function<void(bool)> onDialogClose,
                                                            const std::string& yesButtonText,
                                                            const std::string& noButtonText) {
  platform().popups->dialogClosed.Add(&subscriber, OnNativeConfirmDialogClose);
  OnConfirmDialogClose = std::move(onDialogClose);
  platform().popups->ShowDialog(title, contents, yesButtonText, noButtonText);
}

// Both let go first, so that the action can show the next box.
void NativeAndroidDialogController::OnNativeMessageDialogClose(PopupResult) {
  platform().popups->messageClosed.RemoveAll(&subscriber);
  // The exchange empties the slot and keeps the action alive in a local while it runs. An empty
  // action is skipped.
  if (const auto action = std::exchange(OnMessageDialogClose, {})) action();
}

void NativeAndroidDialogController::OnNativeConfirmDialogClose(PopupResult state) {
  platform().popups->dialogClosed.RemoveAll(&subscriber);
  if (const auto action = std::exchange(OnConfirmDialogClose, {}))
    action(state == PopupResult::Yes);
}

}  // namespace lumora
