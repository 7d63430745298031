// Shows the device's own message boxes, and calls back when they close.
#pragma once

#include <functional>

#include "platform/popups.h"

namespace lumora {

class NativeAndroidDialogController {
 public:
  NativeAndroidDialogController() = delete;

  static void ShowNativeAndroidMessageDialog(const std::string& title, const std::string& contents,
                                             std::function<void()> onMessageDialogClose);
  // The action hears true for yes alone.
  static void ShowNativeConfirmDialog(const std::string& title, const std::string& contents,
                                      std::function<void(bool)> onDialogClose,
                                      const std::string& yesButtonText,
                                      const std::string& noButtonText);

 private:
  static void OnNativeMessageDialogClose(PopupResult state);
  static void OnNativeConfirmDialogClose(PopupResult state);

  static inline std::function<void()> OnMessageDialogClose;
  static inline std::function<void(bool)> OnConfirmDialogClose;
};

}  // namespace lumora
