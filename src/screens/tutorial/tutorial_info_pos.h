// Where a step's speech box stands, so as to leave its control in view.
#pragma once

namespace lumora {

enum class TutorialInfoPos { Top, Middle, Bottom };

}  // namespace lumora
