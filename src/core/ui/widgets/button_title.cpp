/*
 * Switches a tab between two looks by recolouring its background and text; the integer argument is
 * ignored.
 */
#include "core/ui/widgets/button_title.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

LUMORA_COMPONENT(ButtonTitle);

void ButtonTitle::Describe(Fields& f) { f("_backgroud", _backgroud)("_txt", _txt); }

void ButtonTitle::Enable(int) {
  // 50 of 255 is an alpha of about 0.2.
  _backgroud->color = kWhite.WithAlpha(50 / 255.f);
  _txt->color = kWhite;
}

void ButtonTitle::Disable(int) {
  _backgroud->color = kBlack.WithAlpha(100 / 255.f);
  _txt->color = kWhite.WithAlpha(0.7f);
}

}  // namespace lumora
