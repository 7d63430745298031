/*
 * Switches its object on when both the flag and the player's setting are true, so an unflagged
 * object is hidden.
 */
#include "track/roads/theme_object.h"

#include "data/save/player_record.h"

namespace lumora {

LUMORA_COMPONENT(ThemeObject);

void ThemeObject::Describe(Fields& f) { f("isNewButterFly", isNewButterFly); }

void ThemeObject::ReloadTheme() {
  object()->SetActive(isNewButterFly && Player().isOpenButterflyGuide);
}

}  // namespace lumora
