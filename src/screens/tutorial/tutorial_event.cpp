/*
 * Registers the lesson marker and describes its one field by name.
 */
#include "screens/tutorial/tutorial_event.h"

#include "engine/scene/fields.h"

namespace lumora {

LUMORA_COMPONENT(TutorialEvent);

void TutorialEvent::Describe(Fields& f) { f("StateTutorial", StateTutorial); }

}  // namespace lumora
