// The touch marker of the shipped main scene, driven headless by scripted fingers: its ring
// sits where the first touch landed and its knob follows that finger, kept inside the ring;
// it ignores later fingers, and hides on the frame the first one lifts or is taken away.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/GameApplication.h"
#include "app/TouchMarkerView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace fs = std::filesystem;

TEST(TouchMarker, FollowsTheFirstTouchAndHidesWhenItLifts) {
  const fs::path dataDir = fs::temp_directory_path() / ("touch_marker_" + std::to_string(::getpid()));
  app::GameOptions options;
  options.headless = true;
  options.contentDir = GAME_CONTENT_DIR;
  options.dataDir = dataDir.string();
  app::GameApplication game(options);
  ASSERT_TRUE(game.Boot());

  app::TouchMarkerView* marker = nullptr;
  for (int i = 0; i < 240 && !marker; ++i) {
    game.Frame(1 / 60.f);
    if (auto* o = game.world().Find("TouchMarker")) marker = o->GetComponent<app::TouchMarkerView>();
  }
  ASSERT_NE(marker, nullptr);
  const auto* rect = marker->gameObject().GetComponent<platform::ui::RectTransform>();
  ASSERT_NE(rect, nullptr);
  // The dot's pieces are children that show and hide with it.
  ASSERT_GT(marker->transform().childCount(), 0);
  const platform::core::GameObject& piece = marker->transform().GetChild(0).gameObject();

  auto& fingers = game.scriptedTouches();
  struct Step {
    const char* what;
    void (*act)(platform::input::ScriptedTouchSource&);
    bool shown;
    glm::vec2 knob;  // the knob's offset from the ring's centre while shown
  };
  const Step steps[] = {
      {"press",
       [](auto& f) {
         f.Press({100, 200});
       },
       true,
       {0, 0}},
      {"short drag",
       [](auto& f) {
         f.MoveTo({130, 160});
       },
       true,
       {30, -40}},
      // Far beyond the ring the knob stays on its edge, pointing at the finger.
      {"long drag",
       [](auto& f) {
         f.MoveTo({400, 600});
       },
       true,
       {60, 80}},
      {"second finger lands and moves",
       [](auto& f) {
         f.Press({600, 100}, 1);
         f.MoveTo({650, 150}, 1);
       },
       true,
       {60, 80}},
      // The game plays with one finger: a second one is ignored until it lifts.
      {"first finger lifts", [](auto& f) { f.Release(0); }, false, {}},
      {"the second finger still counts for nothing", [](auto&) {}, false, {}},
      {"it is taken away", [](auto& f) { f.Cancel(1); }, false, {}},
      {"nothing touches", [](auto&) {}, false, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(fingers);
    game.Frame(1 / 60.f);
    EXPECT_EQ(marker->shown(), step.shown);
    EXPECT_EQ(piece.activeSelf(), step.shown);
    if (step.shown) {
      EXPECT_NEAR(rect->screenRect().center().x, 100, 0.5f);
      EXPECT_NEAR(rect->screenRect().center().y, 200, 0.5f);
      EXPECT_NEAR(marker->knobOffset().x, step.knob.x, 0.5f);
      EXPECT_NEAR(marker->knobOffset().y, step.knob.y, 0.5f);
    }
  }
  fs::remove_all(dataDir);
}
