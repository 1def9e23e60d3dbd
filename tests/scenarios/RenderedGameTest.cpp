// The real game in a real window (SDL offscreen + EGL + Mesa): the last frame's screenshot
// shows the scene with the camp where the main camera sees it, and mouse events pushed
// into SDL's queue drive touch 0 and the touch marker. Skipped only without a GL context.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "app/TouchMarkerView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/sdl/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shared/Signals.h"
#include "support/TestSdk.h"

#if defined(__SANITIZE_ADDRESS__)
#define RENDERED_GAME_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RENDERED_GAME_LSAN 1
#endif
#endif
#ifdef RENDERED_GAME_LSAN
#include <sanitizer/lsan_interface.h>
#endif

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace fs = std::filesystem;

namespace {

struct Png {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;

  glm::ivec3 At(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
};

Png LoadPng(const fs::path& path) {
  Png png;
  int channels = 0;
  if (unsigned char* data = stbi_load(path.string().c_str(), &png.width, &png.height, &channels, 4)) {
    png.rgba.assign(data, data + static_cast<size_t>(png.width) * static_cast<size_t>(png.height) * 4);
    stbi_image_free(data);
  }
  return png;
}

class RenderedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
#ifdef RENDERED_GAME_LSAN
    // Mesa keeps allocations it never frees and is unloaded before the leak report, so
    // its leaks cannot be told apart by module; this test's allocations are left out.
    __lsan_disable();
#endif
    dir_ = fs::temp_directory_path() / ("rendered_game_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  void TearDown() override {
    game_.reset();
    fs::remove_all(dir_);
#ifdef RENDERED_GAME_LSAN
    __lsan_enable();
#endif
  }

  // Boots the windowed game; false (the test is then skipped) when no GL context exists.
  bool Boot(long frames, const std::string& screenshot = {}) {
    app::GameOptions options;
    options.contentDir = GAME_CONTENT_DIR;
    options.dataDir = (dir_ / "data").string();
    options.frames = frames;
    options.screenshot = screenshot;
    game_ = std::make_unique<app::GameApplication>(options);
    // An SDK that is up at once, so the loading screen is gone before the first shot.
    game_->UseSdk(&sdk_, &sdk_);
    if (game_->Boot()) return true;
    auto* window = game_->window();
    EXPECT_TRUE(window && !window->isOpen()) << "the window opened but the game did not start";
    return false;
  }

  // Runs frames until the main scene's touch marker exists.
  app::TouchMarkerView* WaitForMarker() {
    for (int i = 0; i < 240; ++i) {
      if (auto* o = game_->world().Find("TouchMarker"))
        if (auto* marker = o->GetComponent<app::TouchMarkerView>()) return marker;
      game_->Frame(1 / 60.f);
    }
    return nullptr;
  }

  fs::path dir_;
  testing_support::TestSdk sdk_{true};
  std::unique_ptr<app::GameApplication> game_;
};

// Pushes a left-button mouse event at a window position, as SDL would report it.
void PushMouse(Uint32 type, SDL_Window* window, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.which = 0;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.windowID = SDL_GetWindowID(window);
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace

TEST_F(RenderedGame, ScreenshotShowsTheSceneWithTheCampWhereTheMainCameraSeesIt) {
  const fs::path shot = dir_ / "shot.png";
  platform::core::LogCapture log;
  if (!Boot(60, shot.string())) GTEST_SKIP() << "No GL context: " << game_->window()->lastError();
  ASSERT_EQ(game_->Run(), 0);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  ASSERT_TRUE(fs::exists(shot));

  const Png png = LoadPng(shot);
  ASSERT_EQ(png.width, 720);
  ASSERT_EQ(png.height, 1280);

  // Not blank: a lit, coloured scene, not the clear colour or a single flat fill.
  std::set<int> colours;
  for (int y = 8; y < png.height; y += 16)
    for (int x = 8; x < png.width; x += 16) {
      const glm::ivec3 c = png.At(x, y);
      colours.insert((c.r / 8) << 10 | (c.g / 8) << 5 | (c.b / 8));
    }
  EXPECT_GE(colours.size(), 12u);

  platform::render::Camera* camera = game_->renderer().mainCamera();
  ASSERT_NE(camera, nullptr);
  platform::core::GameObject* campBody = game_->world().Find("CampBody");
  ASSERT_NE(campBody, nullptr);
  const auto* materials = game_->world().Facility<platform::render::MaterialLibrary>();
  ASSERT_NE(materials, nullptr);
  const platform::render::Material* camp = materials->Find("Camp");
  ASSERT_NE(camp, nullptr);
  platform::core::GameObject* sun = game_->world().Find("Sun");
  ASSERT_NE(sun, nullptr);
  const auto* light = sun->GetComponent<platform::render::DirectionalLight>();
  ASSERT_NE(light, nullptr);

  // The camera's screen space and the PNG both start at the top-left corner.
  const glm::vec3 screen = camera->WorldToScreenPoint(campBody->transform().position());
  ASSERT_GT(screen.z, 0.f);
  ASSERT_GE(screen.x, 0.f);
  ASSERT_LT(screen.x, 720.f);
  ASSERT_GE(screen.y, 0.f);
  ASSERT_LT(screen.y, 1280.f);
  // Seen from above, the camp's top is fully lit by the sun.
  const glm::vec3 lit = glm::vec3(camp->color) * light->color * light->intensity * 255.f;
  const glm::ivec3 pixel = png.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(pixel[i], lit[i], 24.f) << "channel " << i << " at (" << screen.x << ", " << screen.y << ")";
}

// The pause popup as a player sees it: the three settings toggles lit green while on.
// PAUSE_POPUP_SCREENSHOT=file.png keeps the picture.
TEST_F(RenderedGame, ThePausePopupShowsTheSettingsToggles) {
  const fs::path shot = dir_ / "pause.png";
  if (!Boot(150, shot.string())) GTEST_SKIP() << "No GL context: " << game_->window()->lastError();
  for (int i = 0; i < 150; ++i) {
    if (i == 60) {
      platform::core::GameObject* pause = game_->world().Find("PauseButton");
      ASSERT_NE(pause, nullptr);
      ASSERT_TRUE(pause->GetComponent<platform::ui::Button>()->Click());
    }
    game_->Frame(1 / 60.f);
  }
  ASSERT_TRUE(fs::exists(shot));
  if (const char* keep = std::getenv("PAUSE_POPUP_SCREENSHOT"))
    fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
  const Png png = LoadPng(shot);
  for (const char* name : {"MusicButton", "SoundsButton", "VibrationsButton"}) {
    SCOPED_TRACE(name);
    platform::core::GameObject* toggle = game_->world().Find(name);
    ASSERT_NE(toggle, nullptr);
    auto* on = toggle->transform().Find("On")->gameObject().GetComponent<platform::ui::RectTransform>();
    const glm::vec2 centre = on->screenRect().center();
    const glm::ivec3 pixel = png.At(static_cast<int>(centre.x), png.height - 1 - static_cast<int>(centre.y));
    EXPECT_GT(pixel.g, pixel.r + 60) << "green at " << centre.x << ", " << centre.y;
    EXPECT_GT(pixel.g, pixel.b + 60);
  }
}

TEST_F(RenderedGame, MouseDragMovesTouchZeroAndTheMarker) {
  if (!Boot(-1)) GTEST_SKIP() << "No GL context: " << game_->window()->lastError();
  app::TouchMarkerView* marker = WaitForMarker();
  ASSERT_NE(marker, nullptr);
  auto* markerRect = marker->gameObject().GetComponent<platform::ui::RectTransform>();
  ASSERT_NE(markerRect, nullptr);
  EXPECT_FALSE(marker->shown());

  SDL_Window* window = game_->window()->handle();
  const int height = game_->renderer().ScreenSize().y;
  ASSERT_EQ(height, 1280);
  const platform::input::Input& input = game_->input();

  struct Step {
    Uint32 event;
    glm::ivec2 at;  // viewport pixels, top-left, y down
    platform::input::TouchPhase phase;
    bool markerShown;
  };
  const Step steps[] = {
      {SDL_MOUSEBUTTONDOWN, {200, 900}, platform::input::TouchPhase::Began, true},
      {SDL_MOUSEMOTION, {320, 700}, platform::input::TouchPhase::Moved, true},
      {SDL_MOUSEMOTION, {500, 260}, platform::input::TouchPhase::Moved, true},
      {SDL_MOUSEBUTTONUP, {500, 260}, platform::input::TouchPhase::Ended, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "mouse at " << step.at.x << ", " << step.at.y);
    PushMouse(step.event, window, step.at.x, step.at.y);
    game_->Frame(1 / 60.f);
    ASSERT_EQ(input.touchCount(), 1);
    const platform::input::Touch touch = input.touches().front();
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, step.phase);
    const glm::vec2 expected(static_cast<float>(step.at.x), static_cast<float>(height - step.at.y));
    EXPECT_NEAR(touch.position.x, expected.x, 1.f);
    EXPECT_NEAR(touch.position.y, expected.y, 1.f);
    EXPECT_EQ(marker->shown(), step.markerShown);
    if (step.markerShown) {
      // The ring stays where the drag began; its knob points at the finger, inside the ring.
      const glm::vec2 start(200.f, static_cast<float>(height - 900));
      const glm::vec2 centre = markerRect->screenRect().center();
      EXPECT_NEAR(centre.x, start.x, 1.f);
      EXPECT_NEAR(centre.y, start.y, 1.f);
      const float radius = markerRect->screenRect().width * 0.5f;
      const glm::vec2 knob = marker->transform()
                                 .Find("Knob")
                                 ->gameObject()
                                 .GetComponent<platform::ui::RectTransform>()
                                 ->screenRect()
                                 .center();
      EXPECT_NEAR(glm::distance(knob, start), std::min(glm::distance(expected, start), radius), 1.5f);
      if (expected != start) {
        EXPECT_GT(glm::dot(glm::normalize(knob - start), glm::normalize(expected - start)), 0.999f);
      }
    }
  }
  game_->Frame(1 / 60.f);
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(marker->shown());
}

// The camp's damage is on screen: a hurt camp shows its bar over it, filled to its share of hit
// points (the fill's colour on the left, the dark background on the lost right part).
// RENDERED_GAME_SHOTS names a folder to keep the picture in.
TEST_F(RenderedGame, TheCampsDamageShowsOnItsBar) {
  if (!Boot(-1)) GTEST_SKIP() << "No GL context: " << game_->window()->lastError();
  ASSERT_NE(WaitForMarker(), nullptr);
  app::MainContextRoot* root = app::MainContextRoot::Find(game_->world());
  ASSERT_TRUE(root && root->context());
  platform::core::GameObject* campBody = game_->world().Find("CampBody");
  ASSERT_NE(campBody, nullptr);
  platform::core::Transform* barNode = campBody->transform().Find("HitpointsBar");
  ASSERT_NE(barNode, nullptr);
  platform::core::GameObject* bar = &barNode->gameObject();
  for (int i = 0; i < 30; ++i) game_->Frame(1 / 60.f);
  EXPECT_FALSE(bar->activeInHierarchy()) << "a whole camp shows no bar";

  root->context()->injector().Get<shared::OnPlayerCampAttackedSignal>()->Dispatch(145.f);  // of 500
  for (int i = 0; i < 30; ++i) game_->Frame(1 / 60.f);
  ASSERT_TRUE(bar->activeInHierarchy());
  const fs::path shot = dir_ / "camp_bar.png";
  ASSERT_TRUE(game_->renderer().SaveScreenshot(shot.string()));
  if (const char* keep = std::getenv("RENDERED_GAME_SHOTS"))
    fs::copy_file(shot, fs::path(keep) / "camp-health-bar.png", fs::copy_options::overwrite_existing);
  const Png png = LoadPng(shot);
  platform::render::Camera* camera = game_->renderer().mainCamera();
  ASSERT_NE(camera, nullptr);
  const glm::vec3 centre = camera->WorldToScreenPoint(bar->transform().position());
  ASSERT_GT(centre.z, 0.f);
  // The bar is 4.84 m wide: its ends, 2.42 m either side along the screen's x.
  const glm::vec3 right = camera->WorldToScreenPoint(bar->transform().position() + camera->transform().right() * 2.42f);
  const float half = std::abs(right.x - centre.x);
  ASSERT_GT(half, 40.f) << "big enough to read on a phone";
  const glm::ivec3 filled = png.At(static_cast<int>(centre.x - half * 0.6f), static_cast<int>(centre.y));
  const glm::ivec3 lost = png.At(static_cast<int>(centre.x + half * 0.8f), static_cast<int>(centre.y));
  EXPECT_GT(filled.g, 150) << filled.r << "," << filled.g << "," << filled.b;
  EXPECT_LT(filled.b, 110) << "yellow to green";
  EXPECT_LT(lost.r + lost.g + lost.b, 200) << "the lost share is dark: " << lost.r << "," << lost.g << "," << lost.b;
}
