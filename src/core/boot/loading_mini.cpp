/*
 * Fades a black veil in and out and plays a separate white flash. Both veil calls run FadeVeil,
 * which holds _isLoading for its 0.3 s so that two fades never overlap. The flash does not use
 * that flag and can play over the veil.
 */
#include "core/boot/loading_mini.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {
namespace {

constexpr float kVeilSeconds = 0.3f;
constexpr float kFlashInSeconds = 1;
constexpr float kFlashOutSeconds = 0.5f;

}  // namespace

LUMORA_COMPONENT(LoadingMini);

void LoadingMini::Describe(Fields& f) {
  f("_canvas", _canvas)("_canvasWhite", _canvasWhite)("_text", _text);
}

void LoadingMini::SetInLoading(float alpha, std::string text) {
  const Ref<Object> veil = _canvas->object();
  // The second test covers a veil that is already fully up: a new call then changes neither its
  // message nor its darkness.
  if (_isLoading || veil->activeSelf()) return;
  if (_text) {
    _text->object()->SetActive(!text.empty());
    _text->text = std::move(text);
  }
  // The darkness lives in the image colour, while the fade runs on the canvas alpha from 0 to 1.
  // With alpha 0.5 the veil ends half black.
  veil->Get<Image>()->color = kBlack.WithAlpha(alpha);
  veil->SetActive(true);
  StartRoutine(FadeVeil(true));
}

void LoadingMini::SetOutLoading() {
  // A call dropped here is not kept for later, so a caller has to wait out the fade-in before
  // closing the veil.
  if (!_isLoading) StartRoutine(FadeVeil(false));
}

void LoadingMini::SetWhiteEffect() { StartRoutine(Flash()); }

Routine LoadingMini::FadeVeil(bool in) {
  _isLoading = true;
  _canvas->alpha = in ? 0 : 1;
  co_await tween::Fade(_canvas, in ? 1 : 0, kVeilSeconds).RealTime();
  _canvas->object()->SetActive(in);
  _isLoading = false;
}

Routine LoadingMini::Flash() {
  _canvasWhite->alpha = 0;
  _canvasWhite->object()->SetActive(true);
  co_await tween::Fade(_canvasWhite, 1, kFlashInSeconds).RealTime();
  co_await tween::Fade(_canvasWhite, 0, kFlashOutSeconds).RealTime();
  _canvasWhite->object()->SetActive(false);
}

}  // namespace lumora
