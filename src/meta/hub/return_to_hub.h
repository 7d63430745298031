// The way back from a window to the hub.
#pragma once

#include "core/ui/ui_manager.h"

namespace lumora {

// Opens the hub with both of its bars.
inline void ReturnToHub() {
  UIManager& screens = UIManager::Instance();
  screens.OpenWindow(UIWindowType::Main);
  screens.OpenUIPanel(UIPanelType::Menu);
  screens.OpenUIPanel(UIPanelType::CoinStar);
}

}  // namespace lumora
