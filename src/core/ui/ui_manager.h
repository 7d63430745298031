// Opens and closes screens by kind: one window at a time, and any number of panels.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/singleton.h"
#include "core/ui/ui_window.h"
#include "engine/base/signal.h"

namespace lumora {

class Camera;

// A screen is made at its first opening and kept. A fault in a screen's own code is logged, and
// the caller goes on.
class UIManager : public Singleton<UIManager> {
 public:
  // Finds the camera and the layer roots of the scene "Game".
  void Init();

  // Closes the window that is shown, even when it is the same one.
  void OpenWindow(UIWindowType type, const UIParams& params = {});
  void CloseWindow(UIWindowType type, bool destroy = false);
  void CloseStackPeekWindow();
  void Back();
  void OpenUIPanel(UIPanelType type, const UIParams& params = {});
  // A destroyed panel lasts to the end of the frame, so it may close itself.
  void CloseUIPanel(UIPanelType type, bool destroy = false, const UIParams& params = {});

  // Empty when that kind has not been opened yet.
  template <class T>
  Ref<T> GetUIWindowByType(UIWindowType type) const {
    return dynamic_cast<T*>(Find(type));
  }
  template <class T>
  Ref<T> GetUIPanelByType(UIPanelType type) const {
    return dynamic_cast<T*>(Find(type));
  }
  std::optional<UIWindowType> ShownWindow() const;
  bool IsPanelOpen(UIPanelType type) const;
  std::vector<UIPanelType> OpenPanels() const;

  void Update() { Tick(&LifeCircle::Update); }
  void FixedUpdate() { Tick(&LifeCircle::FixedUpdate); }
  void LateUpdate() { Tick(&LifeCircle::LateUpdate); }

  Ref<Camera> UICamera;
  // After any window has opened, by whatever route.
  Signal<UIWindowType> onWindowOpened;

 private:
  UIWindow* Find(UIWindowType type) const;
  UIWindow* Find(UIPanelType type) const;
  void Open(std::unique_ptr<UIWindow>& screen, const UIItemConfig& config, const UIParams& params);
  void Tick(void (LifeCircle::*tick)());

  std::map<UIWindowType, std::unique_ptr<UIWindow>> windowDic;
  std::map<UIPanelType, std::unique_ptr<UIWindow>> panelDic;
  std::vector<UIWindowType> windowStack;
  std::map<UILayer, Ref<Object>> layerDic;
};

}  // namespace lumora
