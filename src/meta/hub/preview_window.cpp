/*
 * Keeps the shared 3D character stage on only while the window is enabled and hides its picture
 * during both animations; derived windows that override these methods have to call these versions
 * too.
 */
#include "meta/hub/preview_window.h"

#include "collection/hud_character_3d_model.h"

namespace lumora {

void PreviewWindow::OnEnable(const UIParams& params) {
  UIWindow::OnEnable(params);
  HudCharacter3dModel::_this->object()->SetActive(true);
  HudCharacter3dModel::_this->DoNotRotate = false;  // An earlier screen may have frozen it.
}

void PreviewWindow::OnDisable(const UIParams& params) {
  UIWindow::OnDisable(params);
  HudCharacter3dModel::_this->object()->SetActive(false);
}

void PreviewWindow::OnAnimIn() {
  UIWindow::OnAnimIn();
  _CharacterModelTransparent->SetActive(false);
}

void PreviewWindow::OnAnimInEnd() {
  UIWindow::OnAnimInEnd();
  _CharacterModelTransparent->SetActive(true);
}

void PreviewWindow::OnAnimOut() {
  UIWindow::OnAnimOut();
  _CharacterModelTransparent->SetActive(false);
}

// The picture is switched back on so that the closing animation does not leave it inactive.
void PreviewWindow::OnAnimOutEnd() {
  UIWindow::OnAnimOutEnd();
  _CharacterModelTransparent->SetActive(true);
}

}  // namespace lumora
