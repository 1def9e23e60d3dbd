#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "support/WholeGameTest.h"

namespace {

class SoldierWalks : public test_support::WholeGameTest {
 protected:
  platform::core::LogCapture log;  // from the start, the boot's messages too
  void SetUp() override {
    PrepareGame("soldier_walks");
    ASSERT_NO_FATAL_FAILURE(Boot());
    Frames(0.5f);
  }
};

// The shipped main scene: a finger dragged up the screen walks the soldier forward (away
// from the camera), and he coasts to a stop after the finger lifts.
TEST_F(SoldierWalks, DraggingUpTheScreenWalksTheSoldierForward) {
  platform::core::GameObject* soldier = soldier_;
  app::GameApplication& game = *game_;
  const float dt = kDt;
  const glm::vec3 start = soldier->transform().position();

  auto& touches = game.scriptedTouches();
  const glm::vec2 centre(360, 400);
  touches.Press(centre);
  game.Frame(dt);
  for (int i = 1; i <= 60; ++i) {
    touches.MoveTo(centre + glm::vec2(0, std::min(i * 10.f, 200.f)));
    game.Frame(dt);
  }
  const glm::vec3 walking = soldier->transform().position();
  EXPECT_GT(walking.z - start.z, 1.f) << "the soldier should walk forward";
  EXPECT_LT(std::abs(walking.x - start.x), 0.5f);

  touches.Release();
  for (int i = 0; i < 120; ++i) game.Frame(dt);
  const glm::vec3 stopped = soldier->transform().position();
  EXPECT_GE(stopped.z, walking.z);  // coasts on along the last direction
  game.Frame(dt);
  EXPECT_NEAR(soldier->transform().position().z, stopped.z, 1e-3f);  // then stands
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// A finger held towards the side, then towards the back, for long: he stops at the edge of the
// home state's floor (30 x 38 around the origin) each time instead of walking into empty land.
TEST_F(SoldierWalks, TheMapsEdgeHoldsHim) {
  platform::core::GameObject* soldier = soldier_;
  app::GameApplication& game = *game_;
  const float dt = kDt;

  auto& touches = game.scriptedTouches();
  const glm::vec2 centre(360, 600);
  const struct {
    const char* what;
    glm::vec2 drag;
    float (*reach)(const glm::vec3&);  // how far past the floor's edge he got
  } cases[] = {
      {"left", {-200, 0}, [](const glm::vec3& p) { return -15.f - p.x; }},
      {"back", {0, -200}, [](const glm::vec3& p) { return -19.f - p.z; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    touches.Press(centre);
    game.Frame(dt);
    float furthest = -1e9f;
    for (int i = 1; i <= 8 * 60; ++i) {
      touches.MoveTo(centre + c.drag * std::min(i / 10.f, 1.f));
      game.Frame(dt);
      furthest = std::max(furthest, c.reach(soldier->transform().position()));
    }
    touches.Release();
    for (int i = 0; i < 60; ++i) {
      game.Frame(dt);
      furthest = std::max(furthest, c.reach(soldier->transform().position()));
    }
    // He may stand on the border line, not beyond it.
    EXPECT_GT(furthest, 0.f) << "he reached the edge";
    EXPECT_LT(furthest, 1.2f);
  }
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
