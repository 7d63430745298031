#include "screens/hud/ui_window_in_game.h"

namespace lumora {

LUMORA_SCREEN(UIWindowInGame);

}  // namespace lumora
