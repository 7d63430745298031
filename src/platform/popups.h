// The device's own message boxes.
#pragma once

#include <string>

#include "engine/base/signal.h"

namespace lumora {

enum class PopupResult { Yes, No, Closed };

// The closing notices come on a later frame, never inside the call that shows the box.
class Popups {
 public:
  virtual ~Popups() = default;

  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
  virtual void ShowDialog(const std::string& title, const std::string& text, const std::string& yes,
                          const std::string& no) = 0;
  virtual void Update() {}

  Signal<PopupResult> messageClosed;
  Signal<PopupResult> dialogClosed;
};

}  // namespace lumora
