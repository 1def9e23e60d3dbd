// The windowed panel on a real GL context (SDL offscreen + EGL + Mesa): which events it keeps
// from the game. Skipped without a GL context, or in a build without the panel.
#include "platform/debugpanel/sdl/PanelOverlay.h"

#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <cstdlib>

#include "platform/debugpanel/DebugPanel.h"
#include "platform/render/sdl/Window.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using namespace platform::debugpanel;

class OneAction : public PanelOptions {
 public:
  OneAction() : PanelOptions("Test") {
    AddValue("Value", "Group", [] { return PanelValue(1); });
    AddAction("Act", "Group", [this] { ++runs; });
  }
  int runs = 0;
};

SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, Uint32 ms) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.timestamp = ms;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.95f;  // below the panel
  return e;
}

class PanelOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
#ifdef __SANITIZE_ADDRESS__
    // Mesa's allocations outlive its unloading; see GlRendererTest.
    __lsan_disable();
#endif
    platform::render::WindowSettings settings;
    settings.size = {360, 640};
    settings.vsync = false;
    if (!window.Open(settings)) GTEST_SKIP() << "No GL context: " << window.lastError();
    panel.Register(options);
    overlay = PanelOverlay::Create(panel, window);
    if (!overlay) GTEST_SKIP() << "This build has no debug panel";
  }
  bool Handle(const SDL_Event& e) { return overlay->HandleEvent(e); }

  platform::render::Window window;
  OneAction options;
  DebugPanel panel;
  std::unique_ptr<PanelOverlay> overlay;
};

TEST_F(PanelOverlayTest, KeepsFromTheGameOnlyThePressesThatLandOnIt) {
  SDL_Event f1{};
  f1.type = SDL_KEYDOWN;
  f1.key.keysym.sym = PanelOverlay::ToggleKey;
  EXPECT_TRUE(Handle(f1));
  ASSERT_TRUE(panel.IsOpen());
  overlay->Draw(1.f / 60);

  // On the panel: the press and its drag are the panel's, even where it leaves the panel.
  EXPECT_TRUE(Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 120)));
  EXPECT_TRUE(Handle(Mouse(SDL_MOUSEMOTION, 100, 630)));
  EXPECT_TRUE(Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 630)));
  overlay->Draw(1.f / 60);

  // Below it: the game's, even where the drag crosses the panel.
  EXPECT_FALSE(Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 630)));
  EXPECT_FALSE(Handle(Mouse(SDL_MOUSEMOTION, 100, 120)));
  EXPECT_FALSE(Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 120)));

  // Three fingers close it; each of them lands beside it and stays the game's.
  EXPECT_FALSE(Handle(Finger(SDL_FINGERDOWN, 1, 1000)));
  EXPECT_FALSE(Handle(Finger(SDL_FINGERDOWN, 2, 1050)));
  EXPECT_FALSE(Handle(Finger(SDL_FINGERDOWN, 3, 1100)));
  EXPECT_FALSE(panel.IsOpen());
  for (SDL_FingerID id : {1, 2, 3}) Handle(Finger(SDL_FINGERUP, id, 1200));

  // Closed, it takes nothing but its key.
  overlay->Draw(1.f / 60);
  EXPECT_FALSE(Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 120)));
  EXPECT_FALSE(Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 120)));
}

// A quick tap, its press and lift between two frames as on a touch screen, still clicks: from
// the panel's bottom up, the first thing a tap at its middle finds is the action's button.
TEST_F(PanelOverlayTest, AQuickTapOnAButtonRunsItsAction) {
  panel.SetOpen(true);
  overlay->Draw(1.f / 60);
  overlay->Draw(1.f / 60);
  for (int y = 560; y > 60 && options.runs == 0; y -= 3) {
    SDL_Event down = Finger(SDL_FINGERDOWN, 7, 0), up = Finger(SDL_FINGERUP, 7, 0);
    down.tfinger.y = up.tfinger.y = static_cast<float>(y) / 640.f;
    ASSERT_TRUE(Handle(down)) << "the panel covers y " << y;
    ASSERT_TRUE(Handle(up));
    overlay->Draw(1.f / 60);
    overlay->Draw(1.f / 60);
  }
  EXPECT_EQ(options.runs, 1);
}

// The colour of a drawable pixel, origin top-left.
glm::vec3 PixelAt(platform::render::Window& window, int x, int y) {
  unsigned char rgba[4] = {};
  glReadPixels(x, window.drawableSize().y - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return glm::vec3(rgba[0], rgba[1], rgba[2]);
}

TEST_F(PanelOverlayTest, SitsInTheGamesViewportWhenTheWindowHasBars) {
  // A wider window: the portrait viewport is centred with black bars on either side.
  SDL_SetWindowSize(window.handle(), 800, 640);
  window.PumpEvents();
  const platform::render::Rect vp = window.viewport();
  ASSERT_GT(vp.x, 100.f);
  panel.SetOpen(true);
  glViewport(0, 0, window.drawableSize().x, window.drawableSize().y);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  overlay->Draw(1.f / 60);  // ImGui shows a new window from its second frame
  glClear(GL_COLOR_BUFFER_BIT);
  overlay->Draw(1.f / 60);
  // The panel starts a little inside the viewport's left edge, not the window's. (Mesa's
  // offscreen surface keeps its first width, so only the left of the viewport can be read.)
  const int middleY = static_cast<int>(vp.y + vp.height * 0.5f);
  EXPECT_NE(PixelAt(window, static_cast<int>(vp.x + vp.width * 0.1f), middleY), glm::vec3(0))
      << "drawn in the viewport";
  EXPECT_EQ(PixelAt(window, static_cast<int>(vp.x) - 20, middleY), glm::vec3(0)) << "nothing on the left bar";
}

}  // namespace
