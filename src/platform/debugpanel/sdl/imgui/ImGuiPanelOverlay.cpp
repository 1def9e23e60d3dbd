/*
 * Runs the debug panel with Dear ImGui in a window that the game also draws to. Events arrive
 * between frames and are written into ImGui's input state, while the return value tells the caller
 * whether the panel used them. Draw then consumes that input, lays out the rows and records the
 * window's rectangle, against which the next presses are tested. Mouse and fingers share one ImGui
 * pointer, and PointerOwner decides which press moves it. Start must succeed before events or
 * drawing.
 */
#include "platform/debugpanel/sdl/imgui/ImGuiPanelOverlay.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/render/sdl/Window.h"

namespace platform::debugpanel {

namespace {

// Gives the mouse an id of its own so that it can share PointerOwner with the finger ids.
constexpr int64_t MousePointer = std::numeric_limits<int64_t>::min();
constexpr const char* FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// ImGui looks up its named keys in KeysDown through this table. KeyEvent fills KeysDown by SDL
// scancode, so the entries here must be scancodes too, not key symbols.
void MapKeys(ImGuiIO& io) {
  io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
  io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
  io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
  io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
  io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
  io.KeyMap[ImGuiKey_PageUp] = SDL_SCANCODE_PAGEUP;
  io.KeyMap[ImGuiKey_PageDown] = SDL_SCANCODE_PAGEDOWN;
  io.KeyMap[ImGuiKey_Home] = SDL_SCANCODE_HOME;
  io.KeyMap[ImGuiKey_End] = SDL_SCANCODE_END;
  io.KeyMap[ImGuiKey_Insert] = SDL_SCANCODE_INSERT;
  io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
  io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
  io.KeyMap[ImGuiKey_Space] = SDL_SCANCODE_SPACE;
  io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
  io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
  io.KeyMap[ImGuiKey_KeyPadEnter] = SDL_SCANCODE_KP_ENTER;
  io.KeyMap[ImGuiKey_A] = SDL_SCANCODE_A;
  io.KeyMap[ImGuiKey_C] = SDL_SCANCODE_C;
  io.KeyMap[ImGuiKey_V] = SDL_SCANCODE_V;
  io.KeyMap[ImGuiKey_X] = SDL_SCANCODE_X;
  io.KeyMap[ImGuiKey_Y] = SDL_SCANCODE_Y;
  io.KeyMap[ImGuiKey_Z] = SDL_SCANCODE_Z;
}

}  // namespace

std::unique_ptr<PanelOverlay> PanelOverlay::Create(DebugPanel& panel, render::Window& window) {
  auto overlay = std::make_unique<ImGuiPanelOverlay>(panel, window);
  // On failure the destructor still frees the ImGui context that Start created.
  if (!overlay->Start()) return nullptr;
  return overlay;
}

ImGuiPanelOverlay::ImGuiPanelOverlay(DebugPanel& panel, render::Window& window) : panel_(panel), window_(window) {}

ImGuiPanelOverlay::~ImGuiPanelOverlay() {
  if (!context) return;
  ImGui::SetCurrentContext(context);
  // The GL backend goes first, while its context still exists, and only if it started.
  if (glStarted) ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(context);
}

bool ImGuiPanelOverlay::Start() {
  context = ImGui::CreateContext();
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  // Nothing of the panel's layout is written next to the game.
  io.IniFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  MapKeys(io);
  ImGui::StyleColorsDark();
  // Readable on a phone's screen: the text grows with the viewport's height.
  const float fontSize = std::clamp(window_.viewport().height / 48.f, 13.f, 40.f);
  // A viewport 720 high gives 720 / 48 = 15 pixels; 480 gives 10, raised to 13. The font file is
  // rasterised at that size and the paddings are scaled to match. Without it, ImGui's built-in
  // 13-pixel font is stretched by the global scale instead.
  if (std::filesystem::exists(FontPath) && io.Fonts->AddFontFromFileTTF(FontPath, fontSize)) {
    ImGui::GetStyle().ScaleAllSizes(fontSize / 13.f);
  } else {
    io.Fonts->AddFontDefault();
    io.FontGlobalScale = fontSize / 13.f;
  }
  glStarted = ImGui_ImplOpenGL3_Init("#version 300 es");
  if (!glStarted) core::Log::Error("DebugPanel -> ImGui's GL ES 3 backend did not start; the panel is off");
  return glStarted;
}

// The rectangle dates from the last drawn frame; panelDrawn keeps an old one from counting after
// Draw has seen the panel closed.
bool ImGuiPanelOverlay::OverPanel(float x, float y) const {
  return panel_.IsOpen() && panelDrawn && panelRect.Contains({x, y});
}

bool ImGuiPanelOverlay::PointerDown(int64_t pointer, float x, float y) {
  if (!owner.Down(pointer, OverPanel(x, y))) return false;
  // A second finger on the panel is still claimed, but it must not pull ImGui's pointer away from
  // the first.
  if (owner.Driver() == pointer) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(x, y);
    io.MouseDown[0] = true;
    pressedSinceFrame = true;
    // Cancels what an earlier tap left for Draw to do, which would otherwise release this new
    // press.
    releaseAfterFrame = hideCursorAfterFrame = false;
  }
  return true;
}

bool ImGuiPanelOverlay::PointerMove(int64_t pointer, float x, float y) {
  ImGuiIO& io = ImGui::GetIO();
  const bool owned = owner.PanelOwns(pointer);
  // A claimed pointer moves ImGui's only while it drives. An unclaimed mouse may hover as long as
  // nothing drives; an unclaimed finger never does.
  if (owned ? owner.Driver() == pointer : (pointer == MousePointer && !owner.Driver())) io.MousePos = ImVec2(x, y);
  return owned;
}

bool ImGuiPanelOverlay::PointerUp(int64_t pointer, float x, float y) {
  // Asked before owner.Up, which clears the driver.
  const bool drove = owner.Driver() == pointer;
  if (!owner.Up(pointer)) return false;
  if (drove) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(x, y);
    // ImGui samples the button once per NewFrame, so a press and lift between two frames would go
    // unseen. The button then stays down until Draw has started a frame with it.
    if (pressedSinceFrame)
      releaseAfterFrame = true;
    else
      io.MouseDown[0] = false;
    // A finger leaves nothing hovering behind it.
    hideCursorAfterFrame = pointer != MousePointer;
    if (hideCursorAfterFrame && !releaseAfterFrame) io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  }
  return true;
}

void ImGuiPanelOverlay::KeyEvent(const SDL_KeyboardEvent& key, bool down) {
  ImGuiIO& io = ImGui::GetIO();
  const int code = key.keysym.scancode;
  // The scancode indexes a fixed array, hence the range check.
  if (code >= 0 && code < static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) io.KeysDown[code] = down;
  const SDL_Keymod mods = SDL_GetModState();
  io.KeyShift = (mods & KMOD_SHIFT) != 0;
  io.KeyCtrl = (mods & KMOD_CTRL) != 0;
  io.KeyAlt = (mods & KMOD_ALT) != 0;
  io.KeySuper = (mods & KMOD_GUI) != 0;
}

bool ImGuiPanelOverlay::HandleEvent(const SDL_Event& e) {
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  // Viewport pixels: the window has already moved pointer events into the game's viewport
  // (fingers as 0..1 of it).
  const glm::vec2 viewport(window_.viewportSize());
  switch (e.type) {
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == ToggleKey) {
        // Key repeats are swallowed without toggling, so holding the key does not flicker the
        // panel.
        if (!e.key.repeat) panel_.Toggle();
        return true;
      }
      // Keys are recorded even while the panel is closed, so ImGui's idea of what is held stays
      // right when it opens.
      KeyEvent(e.key, true);
      return panel_.IsOpen() && io.WantCaptureKeyboard;
    case SDL_KEYUP:
      KeyEvent(e.key, false);
      return panel_.IsOpen() && io.WantCaptureKeyboard;
    case SDL_TEXTINPUT:
      if (!panel_.IsOpen()) return false;
      io.AddInputCharactersUTF8(e.text.text);
      return io.WantTextInput;
    case SDL_MOUSEMOTION:
      return PointerMove(MousePointer, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT)
        return OverPanel(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      return PointerDown(MousePointer, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT)
        return OverPanel(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      return PointerUp(MousePointer, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    case SDL_MOUSEWHEEL: {
      // The wheel is judged by the pointer's last known position.
      if (!OverPanel(io.MousePos.x, io.MousePos.y)) return false;
      // Added up, since several wheel events can arrive before one frame.
      io.MouseWheel += static_cast<float>(e.wheel.y);
      io.MouseWheelH += static_cast<float>(e.wheel.x);
      return true;
    }
    case SDL_FINGERDOWN:
      // SDL timestamps are milliseconds and the tap counts seconds. Toggling comes before the
      // press is assigned, so the finger that closes the panel is not claimed by it.
      if (tap.FingerDown(e.tfinger.fingerId, e.tfinger.timestamp / 1000.0)) panel_.Toggle();
      // Finger positions are fractions: 0.5 on a viewport 1280 wide is pixel 640.
      return PointerDown(e.tfinger.fingerId, e.tfinger.x * viewport.x, e.tfinger.y * viewport.y);
    case SDL_FINGERMOTION:
      return PointerMove(e.tfinger.fingerId, e.tfinger.x * viewport.x, e.tfinger.y * viewport.y);
    case SDL_FINGERUP:
      tap.FingerUp(e.tfinger.fingerId);
      return PointerUp(e.tfinger.fingerId, e.tfinger.x * viewport.x, e.tfinger.y * viewport.y);
    default:
      return false;
  }
}

void ImGuiPanelOverlay::Draw(float deltaTime) {
  if (!panel_.IsOpen()) {
    panelDrawn = false;
    return;
  }
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  const render::Rect vp = window_.viewport();
  io.DisplaySize = ImVec2(vp.width, vp.height);
  io.DisplayFramebufferScale = ImVec2(1, 1);
  // ImGui asserts that the time step is above zero, so a frame of zero length is raised to a tiny
  // one.
  io.DeltaTime = std::max(deltaTime, 1e-4f);

  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  // NewFrame has now sampled the press, so a lift from here on can clear the button directly.
  pressedSinceFrame = false;
  // A quick finger tap takes three frames: the first sees the button down, the second sees it up
  // at the same spot, which makes the click, and the third finds the pointer gone. The else keeps
  // the position through the second.
  if (releaseAfterFrame) {
    io.MouseDown[0] = false;
    releaseAfterFrame = false;
  } else if (hideCursorAfterFrame) {
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    hideCursorAfterFrame = false;
  }

  // Must precede the getters called while drawing, so that they read this frame's snapshot.
  panel_.Refresh();
  // Only the starting place: 4% margins left and right around 92% of the width. Afterwards the
  // user's moving and resizing hold.
  ImGui::SetNextWindowPos(ImVec2(vp.width * 0.04f, vp.height * 0.08f), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(vp.width * 0.92f, vp.height * 0.8f), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.88f);
  bool open = true;
  const std::string title = panel_.options() ? panel_.options()->Title() : std::string("Debug");
  if (ImGui::Begin(title.c_str(), &open)) DrawContents();
  // Read before End, while the panel is still ImGui's current window.
  const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  panelRect = {pos.x, pos.y, size.x, size.y};
  panelDrawn = true;
  // ImGui requires End even when Begin returned false for a collapsed window.
  ImGui::End();
  // The close button takes effect from the next Draw; this frame is still rendered.
  if (!open) panel_.SetOpen(false);
  ImGui::Render();

  // ImGui lays out in the viewport; the backend draws over the whole drawable, so the draw
  // data is moved to where the viewport sits inside it (bars around a resized window).
  ImDrawData* data = ImGui::GetDrawData();
  const glm::ivec2 drawable = window_.drawableSize();
  // The backend subtracts DisplayPos, so with a viewport starting at x = 100 a vertex at 0 lands
  // at 0 - (-100) = 100.
  data->DisplayPos = ImVec2(-vp.x, -vp.y);
  data->DisplaySize = ImVec2(static_cast<float>(drawable.x), static_cast<float>(drawable.y));
  ImGui_ImplOpenGL3_RenderDrawData(data);
}

void ImGuiPanelOverlay::DrawContents() {
  PanelOptions* options = panel_.options();
  if (!options) {
    ImGui::TextDisabled("Nothing to show");
    return;
  }
  for (const std::string& group : options->Groups()) {
    if (!ImGui::CollapsingHeader(group.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    // The group's id keeps its table and buttons apart from equally named ones in other groups.
    ImGui::PushID(group.c_str());
    if (ImGui::BeginTable("values", 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
      for (const PanelProperty& p : options->Properties())
        if (p.group == group) DrawProperty(p);
      ImGui::EndTable();
    }
    for (const PanelAction& a : options->Actions()) {
      if (a.group != group) continue;
      // The action runs in the middle of this loop, so it must not add actions or destroy the
      // options. It is found by name, so of two with one name the first runs.
      if (ImGui::Button(a.name.c_str(), ImVec2(-FLT_MIN, 0))) panel_.Run(a.name);
    }
    ImGui::PopID();
  }
}

void ImGuiPanelOverlay::DrawProperty(const PanelProperty& p) {
  ImGui::TableNextRow();
  ImGui::TableNextColumn();
  ImGui::TextUnformatted(p.name.c_str());
  ImGui::TableNextColumn();
  const PanelValue value = p.get ? p.get() : PanelValue{};
  // Each editor uses the hidden label "##v", so the row's name is what makes its id distinct.
  ImGui::PushID(p.name.c_str());
  ImGui::SetNextItemWidth(-FLT_MIN);
  // An editable row with nothing to read shows "-" and offers no editor.
  if (p.ReadOnly() || std::holds_alternative<std::monostate>(value)) {
    ImGui::TextUnformatted(PanelValueText(value).c_str());
  } else if (p.edit == PanelProperty::Edit::Toggle) {
    bool on = std::holds_alternative<bool>(value) && std::get<bool>(value);
    if (ImGui::Checkbox("##v", &on)) panel_.Set(p.name, on);
  } else if (p.edit == PanelProperty::Edit::Int) {
    int v = std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
    // InputInt knows nothing of the limits; Set clamps what was typed, and the next frame shows
    // whatever the getter then returns.
    if (ImGui::InputInt("##v", &v)) panel_.Set(p.name, v);
  } else {
    float v = std::holds_alternative<float>(value) ? std::get<float>(value) : 0.f;
    // Without limits there is no range for a slider, so the value is dragged at 0.05 a pixel, 20
    // pixels making 1.0; equal bounds of 0 mean unbounded to ImGui.
    const bool changed = p.HasLimits() ? ImGui::SliderFloat("##v", &v, p.min, p.max, "%.2f")
                                       : ImGui::DragFloat("##v", &v, 0.05f, 0.f, 0.f, "%.2f");
    if (changed) panel_.Set(p.name, v);
  }
  ImGui::PopID();
}

}  // namespace platform::debugpanel
