/*
 * Shows SDL message boxes, which block until the player closes them, and queues the answer instead
 * of calling back at once. The callbacks run when Update delivers the queue.
 */
#include "platform/desktop/desktop_popups.h"

#include <SDL.h>

namespace lumora {

void DesktopPopups::ShowMessage(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr)) {
    log::Warn("Cannot show a pop-up: {}", SDL_GetError());
  }
  // Queued even when the box could not be shown, so the caller still gets its answer.
  answers_.Add([this] { messageClosed(PopupResult::Closed); });
}

void DesktopPopups::ShowDialog(const std::string& title, const std::string& text,
                               const std::string& yes, const std::string& no) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, int(PopupResult::Yes), yes.c_str()},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, int(PopupResult::No), no.c_str()}};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), text.c_str(),
                               SDL_arraysize(buttons),     buttons, nullptr};
  // Stays at -1 if the box fails or is closed without a button, which then counts as Closed. The
  // button ids are PopupResult values, so a press converts straight back.
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed)) log::Warn("Cannot show a pop-up: {}", SDL_GetError());
  const PopupResult result = pressed < 0 ? PopupResult::Closed : PopupResult(pressed);
  answers_.Add([this, result] { dialogClosed(result); });
}

}  // namespace lumora
