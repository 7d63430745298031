// The base of every window, panel and part of one: its objects, its parts, and its way in and out.
#pragma once

#include <memory>
#include <string_view>

#include "core/ui/life_circle.h"
#include "core/ui/ui_window_configs.h"
#include "engine/scene/object.h"

namespace lumora {

class UIWindowComponent;

class UIWindow : public LifeCircle {
 public:
  UIWindow();
  ~UIWindow() override;

  void Construct(Ref<Object> root, UIParams params);
  void TryInit();

  void OnEnable(const UIParams& params) override;
  // An animated screen stays enabled until it has faded out.
  void OnDisable(const UIParams& params) override;
  void OnDestroy() override;

  // Shown, and not on its way out.
  bool IsOpen() const { return enabled && !pendingClose_; }
  // Cuts a closing fade short, so that it cannot hide the screen after it has been opened again.
  void FinishPendingClose();

  bool inited = false;
  Ref<Object> rootGameObject;
  UIParams constructParams;
  std::vector<std::unique_ptr<UIWindowComponent>> components;
  bool haveInOutAnim = false;
  InAnimType animType = InAnimType::ReScale;

 protected:
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnLateUpdate() override;
  virtual void OnAnimIn();
  virtual void OnAnimInEnd();
  virtual void OnAnimOut();
  virtual void OnAnimOutEnd();

  // The object, or its component, at a path below the root; a Fault when it is missing.
  Ref<Object> At(std::string_view path) const { return rootGameObject->At(path); }
  template <class T>
  Ref<T> At(std::string_view path) const {
    return rootGameObject->At<T>(path);
  }

  template <class T>
  Ref<T> AddComponent(Ref<Object> root, UIParams params = {}) {
    T* component = new T;
    Adopt(component, root, std::move(params));
    return component;
  }

 private:
  void Adopt(UIWindowComponent* component, Ref<Object> root, UIParams params);
  void AnimateIn();
  void AnimateOut();
  void Hide(const UIParams& params);
  void ForEachComponent(void (UIWindow::*hook)());

  // Owns the tweens of the animation in progress: replacing it ends them.
  std::unique_ptr<Tracked> animation_;
  std::optional<UIParams> pendingClose_;
};

// A screen that opens beside the window rather than in its place.
class UIPanel : public UIWindow {};

// A part of a screen, which follows its owner's calls and never animates.
class UIWindowComponent : public UIWindow {
 protected:
  void OnUpdate() override {}
  void OnFixedUpdate() override {}
  void OnLateUpdate() override {}
};

// Makes a window or panel class known to the table of screens. Write it in the class's .cpp file.
#define LUMORA_SCREEN(Class)                                                               \
  [[maybe_unused]] static const bool registered##Class = ::lumora::UIItemConfig::Register( \
      #Class, [] { return std::unique_ptr<::lumora::UIWindow>(new Class); })

}  // namespace lumora
