#ifdef GAME_RENDER_HAS_UI

// Round images (the joystick ring, the pads' hold fills) as the renderer cuts them into slices.
#include <gtest/gtest.h>

#include "platform/render/ui/UiDrawing.h"
#include "platform/ui/DrawItem.h"

using namespace platform;

namespace {

ui::DrawItem Round(float fill, int origin = 2, bool clockwise = true, float hole = 0) {
  ui::DrawItem item;
  item.rect = {0, 0, 100, 60};  // centre (50, 30), radii 50 and 30
  item.shape = ui::Image::Shape::Ellipse;
  item.imageType = ui::Image::Type::Filled;
  item.fillMethod = ui::Image::FillMethod::Radial360;
  item.fillAmount = fill;
  item.fillOrigin = origin;
  item.fillClockwise = clockwise;
  item.hole = hole;
  return item;
}

// Which quadrants around the centre the slices reach (right-up, left-up, left-down, right-down).
std::array<bool, 4> Quadrants(const std::vector<std::array<glm::vec2, 4>>& quads) {
  std::array<bool, 4> reached{};
  for (const auto& q : quads) {
    const glm::vec2 mid = (q[1] + q[2]) * 0.5f - glm::vec2(50, 30);
    reached[mid.y >= 0 ? (mid.x >= 0 ? 0 : 1) : (mid.x < 0 ? 2 : 3)] = true;
  }
  return reached;
}

TEST(EllipseQuads, ARadialFillGrowsAsASliceFromItsOrigin) {
  const struct {
    const char* what;
    ui::DrawItem item;
    std::array<bool, 4> quadrants;
  } cases[] = {
      {"a quarter from the top, clockwise", Round(0.25f), {true, false, false, false}},
      {"a quarter from the top, the other way", Round(0.25f, 2, false), {false, true, false, false}},
      {"half from the bottom, clockwise", Round(0.5f, 0), {false, true, true, false}},
      {"full", Round(1), {true, true, true, true}},
  };
  std::vector<std::array<glm::vec2, 4>> quads;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::render::EllipseQuads(c.item, quads);
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(Quadrants(quads), c.quadrants);
    for (const auto& q : quads) {
      // The outer corners lie on the ellipse inside the rect.
      for (const glm::vec2 p : {q[1], q[2]}) {
        const glm::vec2 d = (p - glm::vec2(50, 30)) / glm::vec2(50, 30);
        EXPECT_NEAR(glm::length(d), 1.f, 1e-4f);
      }
    }
  }
  platform::render::EllipseQuads(Round(0), quads);
  EXPECT_TRUE(quads.empty()) << "an empty fill draws nothing";
}

TEST(EllipseQuads, ARingKeepsItsHoleAndASimpleImageIsWhole) {
  std::vector<std::array<glm::vec2, 4>> quads;
  ui::DrawItem ring = Round(0.3f, 2, true, 0.8f);
  ring.imageType = ui::Image::Type::Simple;  // not filled: the whole ring whatever the amount
  platform::render::EllipseQuads(ring, quads);
  EXPECT_EQ(Quadrants(quads), (std::array<bool, 4>{true, true, true, true}));
  for (const auto& q : quads)
    for (const glm::vec2 p : {q[0], q[3]})
      EXPECT_NEAR(glm::length((p - glm::vec2(50, 30)) / glm::vec2(50, 30)), 0.8f, 1e-4f);
}

}  // namespace

#endif
