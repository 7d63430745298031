/*
 * Lays a tool window over the game and shares input, frames and drawing between the two. Key and
 * pointer events pass through Intercept first, Update lays out the widgets, and the overlay paints
 * what the latest layout produced. The flag open_ governs all three, and it becomes true only
 * after SetOpen has made the canvas, so code behind an open_ test may use canvas_ freely.
 */
#include "services/debug/console/debug_console.h"

#include <imgui.h>

#include "app/application.h"
#include "engine/input/keys.h"
#include "engine/render/display.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"

namespace lumora {
namespace {

constexpr int kAboveEverything = INT32_MAX;
constexpr float kShareOfHeight = 0.6f;  // The runner stays in view below.

[[maybe_unused]] const bool registered = [] {
  Application::OnLaunched().Add(nullptr, [](const LaunchOptions& options) {
    if (!options.scripted) DebugConsole::Install();
  });
  return true;
}();

void Tab(const char* name, const std::function<void()>& show) {
  if (!ImGui::BeginTabItem(name)) return;
  show();
  ImGui::EndTabItem();
}

}  // namespace

void DebugConsole::Install() {
  const Ref<Object> holder = Object::Create("DebugConsole");
  KeepAlive(holder);
  holder->Add<DebugConsole>();
  log::Info("F1 opens the debug console");
}

void DebugConsole::Awake() {
  // This handler and the overlay's lambda both hold a bare pointer to the console, so OnDestroy
  // has to withdraw both.
  input::intercept = std::bind_front(&DebugConsole::Intercept, this);
  overlay_ = render::AddOverlay(kAboveEverything, [this](DrawList& list) {
    if (open_) canvas_->Paint(list);
  });
}

void DebugConsole::OnDestroy() {
  input::intercept = nullptr;
  render::RemoveOverlay(overlay_);
}

bool DebugConsole::Intercept(const input::DeskEvent& event) {
  // While closed, the test of open_ comes first and keeps canvas_, which may still be null, from
  // being touched.
  if (event.key != key::kF1) return open_ && canvas_->Offer(event);
  if (event.down) SetOpen(!open_);
  return true;
}

void DebugConsole::SetOpen(bool open) {
  if (!canvas_) canvas_ = std::make_unique<ToolCanvas>();
  // Done on closing as well as on opening: a closed console offers the canvas no events, so a key
  // released meanwhile would otherwise seem held at the next opening.
  canvas_->LetGo();
  open_ = open;
}

void DebugConsole::Update() {
  if (!open_) return;
  std::optional<PostModeSetting::PostModes> mode;
  // The wish to send is only noted during layout and acted on after Frame returns, as
  // PictureOfGame draws the whole game again.
  canvas_->Frame(Time::realDelta(), [&] { mode = ShowWindow(); });
  if (mode) bugReport_.Send(*mode, log_.entries(), PictureOfGame());
}

std::optional<PostModeSetting::PostModes> DebugConsole::ShowWindow() {
  std::optional<PostModeSetting::PostModes> mode;
  ImGui::SetNextWindowPos({0, 0}, ImGuiCond_Once);
  ImGui::SetNextWindowSize(ImVec2(Display::width(), Display::height() * kShareOfHeight),
                           ImGuiCond_Once);
  if (ImGui::Begin("Debug console (F1)", &open_) && ImGui::BeginTabBar("Pages")) {
    Tab("Options", [&] { options_.Show(); });
    Tab("Log", [&] { log_.Show(); });
    Tab("Bug report", [&] { mode = bugReport_.Show(); });
    ImGui::EndTabBar();
  }
  // Dear ImGui wants End after each Begin, whatever Begin answered, but EndTabBar only after a
  // BeginTabBar that answered true.
  ImGui::End();
  return mode;
}

std::string DebugConsole::PictureOfGame() {
  const bool wasOpen = std::exchange(open_, false);
  Guarded(render::DrawFrame);
  open_ = wasOpen;
  return Display::Screenshot();
}

}  // namespace lumora
