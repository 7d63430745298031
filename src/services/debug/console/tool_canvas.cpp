/*
 * Passes input to Dear ImGui, runs its frames and converts its triangles for the engine's draw
 * list. Offer queues each event and answers at once who it belongs to; Frame later takes from the
 * queue as much as one frame can digest, then lays out the widgets; Paint reads the result of the
 * latest Frame. All of this goes through the library's single current context, which lives from
 * the constructor to the destructor.
 */
#include "services/debug/console/tool_canvas.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/base/log.h"
#include "engine/input/keys.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/font.h"

namespace lumora {
namespace {

using Kind = input::DeskEvent::Kind;

constexpr float kFontPixels = 18;
// The library demands a time step above zero, which a paused or very quick frame might not give.
constexpr float kShortestFrame = 0.001f;

// Pairs a key the library asks about with the engine's code, which is also its index in KeysDown.
// The letters serve the shortcuts for select all, clipboard, undo and redo.
constexpr std::pair<ImGuiKey, char> kKeys[] = {{ImGuiKey_Tab, key::kTab},
                                               {ImGuiKey_LeftArrow, key::kLeft},
                                               {ImGuiKey_RightArrow, key::kRight},
                                               {ImGuiKey_UpArrow, key::kUp},
                                               {ImGuiKey_DownArrow, key::kDown},
                                               {ImGuiKey_Home, key::kHome},
                                               {ImGuiKey_End, key::kEnd},
                                               {ImGuiKey_Delete, key::kDelete},
                                               {ImGuiKey_Backspace, key::kBackspace},
                                               {ImGuiKey_Space, key::kSpace},
                                               {ImGuiKey_Enter, key::kEnter},
                                               {ImGuiKey_Escape, key::kEscape},
                                               {ImGuiKey_A, 'a'},
                                               {ImGuiKey_C, 'c'},
                                               {ImGuiKey_V, 'v'},
                                               {ImGuiKey_X, 'x'},
                                               {ImGuiKey_Y, 'y'},
                                               {ImGuiKey_Z, 'z'}};

// The library counts pixels from the top, and the engine from the bottom.
ImVec2 FromTop(Vec2 pixel) { return {pixel.x, Display::height() - pixel.y}; }

bool IsOverWindow(Vec2 pixel) {
  const ImGuiContext& context = *ImGui::GetCurrentContext();
  if (!context.OpenPopupStack.empty()) return true;  // A click anywhere closes it.
  // The rectangles are those of the last layout, so a window counts as it was last shown.
  return std::ranges::any_of(context.Windows, [&](const ImGuiWindow* window) {
    return window->Active && window->OuterRectClipped.Contains(FromTop(pixel));
  });
}

DrawVertex Convert(const ImDrawVert& vertex) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  return {{vertex.pos.x, Display::height() - vertex.pos.y, 0},
          {vertex.uv.x, vertex.uv.y},
          {color.x, color.y, color.z, color.w}};
}

// The clip holds left, top, right and bottom, while the result holds the lower left corner and a
// size. With a display 1000 high, the clip 10, 20, 110, 220 becomes 10, 780, 100, 200. A reversed
// clip gets size 0.
PixelRect Scissor(const ImVec4& clip) {
  return {int(clip.x), Display::height() - int(clip.w), std::max(int(clip.z - clip.x), 0),
          std::max(int(clip.w - clip.y), 0)};
}

}  // namespace

ToolCanvas::ToolCanvas() {
  const std::string fontFile = ResourceFile(font::kPath, font::kKind);
  // Checked before the context is made, because the destructor does not run for a constructor that
  // throws and the context would be left behind.
  if (!std::filesystem::exists(fontFile)) throw Fault("the font is missing");
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Without file names the library writes neither its settings nor its log to disk.
  io.IniFilename = io.LogFilename = nullptr;
  // Promises that Paint adds each command's VtxOffset, which lets one list exceed the reach of
  // 16-bit indices.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  for (const auto& [name, code] : kKeys) io.KeyMap[name] = code;
  ImGui::GetStyle().FrameRounding = 3;
  LoadFont(fontFile);
}

ToolCanvas::~ToolCanvas() { ImGui::DestroyContext(); }

void ToolCanvas::LoadFont(const std::string& file) {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  ImFontConfig config;
  config.OversampleH = 1;  // With every Chinese character in it, the sheet is large enough.
  config.PixelSnapH = true;
  atlas.AddFontFromFileTTF(file.c_str(), kFontPixels, &config, atlas.GetGlyphRangesChineseFull());
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
  font_ = std::make_unique<Texture>(width, height, Texture::Format::Alpha);
  // The pixels belong to the atlas, so this must come before ClearTexData frees them. The glyph
  // measures stay in the atlas for layout.
  font_->Update(0, 0, width, height, {pixels, size_t(width) * height});
  atlas.ClearTexData();
}

bool ToolCanvas::Offer(const input::DeskEvent& event) {
  // Queued even when the game gets the event too, so that the library's pointer and keys stay
  // current.
  events_.push_back(event);
  switch (event.kind) {
    case Kind::Button:
      // A release goes where its press went.
      if (!event.down) return std::exchange(holdsButton_, false);
      // Remembered until the release, so a drag begun on a tool window stays with it even outside
      // its edges, and one begun in the game stays with the game.
      holdsButton_ = IsOverWindow(event.position);
      return holdsButton_;
    case Kind::Move:
      return holdsButton_;
    case Kind::Wheel:
      return IsOverWindow(event.position);
    default:
      // The game always hears a key come up, or it could be left steering.
      return ImGui::GetIO().WantTextInput && (event.down || event.kind == Kind::Text);
  }
}

void ToolCanvas::LetGo() {
  // Events still queued would otherwise press keys or buttons again in a later frame.
  events_.clear();
  ImGuiIO& io = ImGui::GetIO();
  io.ClearInputKeys();
  io.MouseDown[0] = holdsButton_ = false;
}

// Buttons and keys are sampled once a frame, so each change of one gets a frame to itself.
void ToolCanvas::FeedEvents() {
  ImGuiIO& io = ImGui::GetIO();
  // The event is removed in the loop's step, so `continue` and a normal pass consume it while
  // `break` leaves it for the next frame. A click at a new place thus takes three frames: the
  // pointer moves, the button goes down, the button comes up.
  for (bool changed = false; !changed && !events_.empty(); events_.pop_front()) {
    const input::DeskEvent& event = events_.front();
    if (event.kind == Kind::Text) {
      io.AddInputCharactersUTF8(event.text.c_str());
    } else if (event.kind == Kind::Key) {
      io.KeysDown[int(event.key)] = event.down;
      // Plain typing arrives as text, and need not wait.
      changed = io.KeyCtrl || event.key < key::kSpace || event.key == key::kDelete;
    } else {
      const ImVec2 at = FromTop(event.position);
      const bool moved = at.x != io.MousePos.x || at.y != io.MousePos.y;
      io.MousePos = at;
      io.MouseWheel += event.wheel;
      if (event.kind != Kind::Button) continue;
      if (moved) break;  // Widgets must see the pointer arrive before it presses.
      io.MouseDown[0] = event.down;
      changed = true;
    }
  }
  // Derived after the loop, so the modifiers agree with the keys as this frame's widgets will see
  // them.
  io.KeyCtrl = io.KeysDown[int(key::kControl)];
  io.KeyShift = io.KeysDown[int(key::kShift)];
}

void ToolCanvas::Frame(float seconds, const std::function<void()>& layOut) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(Display::width(), Display::height());
  io.DeltaTime = std::max(seconds, kShortestFrame);
  // NewFrame samples the input, so events must be fed before it; widgets may only be described
  // between NewFrame and Render.
  FeedEvents();
  ImGui::NewFrame();
  layOut();
  ImGui::Render();
}

void ToolCanvas::Paint(DrawList& list) const {
  const ImDrawData* data = ImGui::GetDrawData();
  // There is nothing to draw until a first frame has been rendered.
  if (!data) return;
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
  for (const ImDrawList* window : std::span(data->CmdLists, data->CmdListsCount)) {
    for (const ImDrawCmd& command : window->CmdBuffer) {
      // Also keeps minmax below from an empty range, for which it has no answer.
      if (command.ElemCount == 0) continue;
      const std::span used(window->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
      // A command uses only part of its window's vertices, so just that stretch is converted and
      // the indices are counted from its start. Indices 40, 41, 42, 42, 43, 40 give four vertices
      // and 0, 1, 2, 2, 3, 0.
      const auto [first, last] = std::ranges::minmax(used);
      vertices.clear();
      indices.clear();
      for (int i = first; i <= last; ++i)
        vertices.push_back(Convert(window->VtxBuffer[command.VtxOffset + i]));
      for (const ImDrawIdx index : used) indices.push_back(index - first);
      list.Add({.texture = font_.get(), .scissor = Scissor(command.ClipRect)}, vertices, indices);
    }
  }
}

}  // namespace lumora
