// The consent panel that a new player sees as the loading screen goes. It passes by itself.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace lumora {

class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;

class GDPRControl : public Behaviour {
 public:
  static inline Ref<GDPRControl> instance;

  void Describe(Fields& f) override;

  void PlayIn(Asset<Sprite> _backgroundImg, std::string version);
  void PlayOut();
  void Hide() { object()->SetActive(false); }

  // There are no pages or accounts behind these.
  void OnClickTermOfSerivce() {}
  void OnClickPrivacyPolicy() {}
  void OnLoginFacebook() {}

 private:
  void Awake() override { instance = this; }
  void OnStart() override;

  Ref<Object> _rectTransform;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _imgBg;
  Ref<Text> _version;
  Ref<Button> _loginFBBtn;
};

}  // namespace lumora
