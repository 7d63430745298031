/*
 * Shows the panel at full opacity over the given background, then fades it out and turns its
 * object off. PlayIn flows straight into PlayOut, which records the consent as the fade begins.
 */
#include "services/consent/gdpr_control.h"

#include "data/save/player_record.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

LUMORA_COMPONENT(GDPRControl);

void GDPRControl::Describe(Fields& f) {
  f("_rectTransform", _rectTransform)("_imgBg", _imgBg)("_version", _version);
  f("_loginFBBtn", _loginFBBtn);
}

// PlayIn and PlayOut both use this group, so neither may run before OnStart.
void GDPRControl::OnStart() { _canvasGroup = _rectTransform->Get<CanvasGroup>(); }

void GDPRControl::PlayIn(Asset<Sprite> _backgroundImg, std::string version) {
  _version->text = std::move(version);
  _imgBg->sprite = std::move(_backgroundImg);
  _canvasGroup->object()->SetActive(true);
  PlayOut();
}

void GDPRControl::PlayOut() {
  Player().passedGDPR = true;
  _canvasGroup->alpha = 1;
  // Runs on real time, so a stopped or slowed game clock does not hold the panel on screen.
  tween::Fade(_canvasGroup, 0, kFadeSeconds).RealTime().OnComplete([this] {
    _canvasGroup->object()->SetActive(false);
  });
}

}  // namespace lumora
