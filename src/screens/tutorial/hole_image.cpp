// A dim with a hole in it: drawn only outside the shape of the mask above. It stops touches in the
// hole too, so that only what is drawn over it can be pressed.
#include "engine/ui/image.h"

namespace lumora {

class HoleImage : public Image {
 public:
  HoleImage() { outsideMask = blocks = true; }
};

LUMORA_COMPONENT(HoleImage);

}  // namespace lumora
