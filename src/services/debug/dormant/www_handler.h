// Puts a picture from the web into an image. The game does not use it.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class Image;

class WWWHandler : public Behaviour {
 public:
  static inline Ref<WWWHandler> _this;

  // Returns at once. When no picture comes, the image keeps the one it has.
  void LoadUrlToImage(std::string url, Ref<Image> imageToLoad) {
    StartRoutine(Download(std::move(url), imageToLoad));
  }

 private:
  void Awake() override { _this = this; }
  static Routine Download(std::string url, Ref<Image> image);
};

}  // namespace lumora
