/*
 * Keeps one slot for each kind of window and panel, creates the screen on its first open and
 * reuses it until a close destroys it. Opening a window first closes the one shown, which is the
 * last kind in windowStack; panels stay outside that stack and can be open side by side. Init has
 * to run before anything opens, because new screens are attached to the layers it finds.
 */
#include "core/ui/ui_manager.h"

#include "engine/base/enum.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace lumora {
namespace {

// The parameter keeps the screen alive until the frame ends, so a screen can be closed from inside
// one of its own methods.
Routine KeepToEndOfFrame([[maybe_unused]] std::unique_ptr<UIWindow> screen) {
  co_await EndOfFrame();
}

void Close(std::unique_ptr<UIWindow>& slot, bool destroy, const UIParams& params) {
  if (!slot) return;
  UIWindow* const screen = slot.get();
  // The slot is emptied before the screen's callbacks run, so opening the same kind from one of
  // them creates a new screen. The raw pointer stays valid meanwhile, because the routine now owns
  // the object.
  if (destroy) RunRoutine(nullptr, KeepToEndOfFrame(std::move(slot)));
  Guarded([&] { screen->OnDisable(params); });
  if (destroy) Guarded([&] { screen->OnDestroy(); });
}

template <class Table, class Kind>
UIWindow* Lookup(const Table& table, Kind kind) {
  // A plain find, since operator[] would add an empty slot. Null means either never created or
  // destroyed.
  const auto found = table.find(kind);
  return found != table.end() ? found->second.get() : nullptr;
}

}  // namespace

void UIManager::Init() {
  const Ref<Object> root = SceneRoot().At("UI");
  UICamera = root->At<Camera>("Camera");
  // Each layer needs an object under "UI" named exactly like its enum value, and the values must
  // run without gaps up to TopMost.
  for (int layer = 0; layer <= int(UILayer::TopMost); ++layer) {
    layerDic[UILayer(layer)] = root->At(EnumName(UILayer(layer)));
  }
}

void UIManager::Open(std::unique_ptr<UIWindow>& slot, const UIItemConfig& config,
                     const UIParams& params) {
  if (!slot) {
    std::unique_ptr<UIWindow> made = config.Create();
    made->Construct(Instantiate(RequireTemplate(config.prefabPath), layerDic.at(config.layer)), {});
    // Filled only once construction has succeeded, so a failure leaves the slot empty and the next
    // open tries again.
    slot = std::move(made);
  }
  UIWindow& screen = *slot;
  screen.haveInOutAnim = config.haveInOutAnim;
  screen.animType = config.inAnimType;
  screen.TryInit();
  screen.FinishPendingClose();
  screen.OnEnable(params);
}

// The kind is pushed before the window hears of it, so that a window which opens another as it
// appears is itself closed by that.
void UIManager::OpenWindow(UIWindowType type, const UIParams& params) {
  CloseStackPeekWindow();
  windowStack.push_back(type);
  Guarded([&] { Open(windowDic[type], UIWindowConfigs::WindowType2Config.at(type), params); });
  // If window A opens B while it appears, B is on top by now, so no signal is sent for A after
  // B's.
  if (ShownWindow() == type) onWindowOpened(type);
}

void UIManager::CloseStackPeekWindow() {
  if (const auto shown = ShownWindow()) CloseWindow(*shown);
}

void UIManager::CloseWindow(UIWindowType type, bool destroy) {
  if (std::ranges::find(windowStack, type) == windowStack.end()) return;
  windowStack.pop_back();
  Close(windowDic[type], destroy, {});
  if (!destroy) ForgetTemplate(UIWindowConfigs::WindowType2Config.at(type).prefabPath);
}

void UIManager::Back() {
  if (windowStack.size() < 2) return;
  CloseStackPeekWindow();
  if (UIWindow* below = Find(windowStack.back())) Guarded([&] { below->OnEnable({}); });
}

void UIManager::OpenUIPanel(UIPanelType type, const UIParams& params) {
  Guarded([&] { Open(panelDic[type], UIWindowConfigs::PanelType2Config.at(type), params); });
}

void UIManager::CloseUIPanel(UIPanelType type, bool destroy, const UIParams& params) {
  Close(panelDic[type], destroy, params);
  if (!destroy) ForgetTemplate(UIWindowConfigs::PanelType2Config.at(type).prefabPath);
}

UIWindow* UIManager::Find(UIWindowType type) const { return Lookup(windowDic, type); }
UIWindow* UIManager::Find(UIPanelType type) const { return Lookup(panelDic, type); }

std::optional<UIWindowType> UIManager::ShownWindow() const {
  return windowStack.empty() ? std::nullopt : std::optional(windowStack.back());
}

// A closed screen usually stays in its slot for reuse, so its presence alone does not mean it is
// open.
bool UIManager::IsPanelOpen(UIPanelType type) const { return Find(type) && Find(type)->IsOpen(); }

std::vector<UIPanelType> UIManager::OpenPanels() const {
  std::vector<UIPanelType> open;
  for (const auto& [type, panel] : panelDic) {
    if (IsPanelOpen(type)) open.push_back(type);
  }
  return open;
}

void UIManager::Tick(void (LifeCircle::*tick)()) {
  // Ticks may open or close screens and so change both tables, which is why the list is gathered
  // first. A Ref turns null when its screen is destroyed, and each is tested just before its turn.
  std::vector<Ref<UIWindow>> screens;
  for (const auto& [type, window] : windowDic) screens.push_back(window.get());
  for (const auto& [type, panel] : panelDic) screens.push_back(panel.get());
  for (UIWindow* screen : screens) {
    if (screen) Guarded([&] { (screen->*tick)(); });
  }
}

}  // namespace lumora
