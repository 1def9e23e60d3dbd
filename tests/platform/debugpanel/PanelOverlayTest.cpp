// The windowed panel on a real GL context (SDL offscreen + EGL + Mesa): which events it keeps
// from the game. Skipped without a GL context, or in a build without the panel.
#include "platform/debugpanel/sdl/PanelOverlay.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/debugpanel/DebugPanel.h"
#include "platform/render/Window.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using namespace platform::debugpanel;

class OneAction : public PanelOptions {
 public:
  OneAction() : PanelOptions("Test") {
    AddValue("Value", "Group", [] { return PanelValue(1); });
    AddAction("Act", "Group", [] {});
  }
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

}  // namespace
