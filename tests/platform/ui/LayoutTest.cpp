/*
 * Checks where laid-out interface objects land on the screen, in pixels counted from the
 * bottom-left corner, by building small scenes through the fixture's helpers and comparing screen
 * rectangles with values worked out by hand. Changes made through a RectTransform setter or a new
 * screen size must show at the next read, while changes made through the plain transform, the
 * hierarchy or activation are checked only after another frame. Some tests also ask the event
 * system what lies under a point, so layout and touch hits are held to the same state. The last
 * ones cover placing by world point, slider fills and canvases that live in the world.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "platform/ui/IScreenProjector.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WorldSpaceCanvas.h"

namespace platform::ui::testing {
namespace {

// The tolerance absorbs float rounding from scale factors. A mismatch is reported at the lines in
// here, so tests that loop over cases add a trace with the case's name.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The last argument weighs width against height. {1440, 1280} is twice the reference width and
// exactly its height, so weight 0 gives 2 and weight 1 gives 1. For {1440, 640} the ratios are 2
// and 0.5, whose logarithms cancel at weight 0.5 and give 1; a plain average would give 1.25.
TEST(CanvasScale, MatchesWidthHeightOrABlendInLogSpace) {
  const glm::vec2 ref{720, 1280};
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1080, 1920}, ref, 0.5f), 1.5f);
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1440, 1280}, ref, 0.f), 2.f);
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1440, 1280}, ref, 1.f), 1.f);
  // Twice as wide and half as tall: the blend keeps the reference size.
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1440, 640}, ref, 0.5f), 1.f);
}

struct LayoutCase {
  // Serves both as the trace text and as the name of the object made for the case.
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  // Expected rectangle as a function of the screen (w, h) and the canvas scale s.
  Rect (*expected)(float w, float h, float s);
};

class LayoutAtScreenSizes : public UiFixture, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(LayoutAtScreenSizes, AnchorsPivotAndSizeFollowTheScreen) {
  const glm::ivec2 screen = GetParam();
  SetScreen(screen.x, screen.y);
  auto& canvas = MakeCanvas();
  // Read only after the screen size is set, since it depends on it. The expected rectangles take
  // the scale from here, so this test checks anchoring and not the scale itself.
  const float s = canvas.GetComponent<Canvas>()->scaleFactor();
  const LayoutCase cases[] = {
      {"top-right corner badge",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -20},
       {100, 50},
       [](float w, float h, float s) {
         // The pivot is the box's own top-right corner, placed 10 left of and 20 below the
         // screen's. The left edge is then 10 + 100 units from the right side, and the bottom edge
         // 20 + 50 units from the top.
         return Rect{w - 110 * s, h - 70 * s, 100 * s, 50 * s};
       }},
      {"centred box",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 100},
       {200, 80},
       [](float w, float h, float s) {
         // The box's centre sits 100 units above the screen's centre; half the height of 80 comes
         // off that, which leaves 60.
         return Rect{w / 2 - 100 * s, h / 2 + 60 * s, 200 * s, 80 * s};
       }},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -60},
       [](float w, float h, float s) {
         // With the anchors apart, the size delta is added to the span between them, so negative
         // values shrink the box. The centred pivot splits the 40 and 60 evenly into margins of 20
         // and 30 on each side.
         return Rect{20 * s, 30 * s, w - 40 * s, h - 60 * s};
       }},
      {"bottom strip",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 10},
       {0, 120},
       [](float w, float, float s) {
         // The anchors span the width but not the height, so the width is the whole screen plus 0
         // while the height comes from the size delta alone.
         return Rect{0, 10 * s, w, 120 * s};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& o = MakeRect(c.name, canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
    ExpectRect(o.GetComponent<RectTransform>()->screenRect(),
               c.expected(static_cast<float>(screen.x), static_cast<float>(screen.y), s));
  }
}

// The first two screens share the reference's proportions. The third is landscape, where the width
// and height ratios disagree, so an axis mix-up would show.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutAtScreenSizes,
                         ::testing::Values(glm::ivec2(720, 1280), glm::ivec2(1080, 1920), glm::ivec2(1600, 900)));

TEST_F(UiFixture, ChildrenAreLaidOutInTheirParentAndScaledWithIt) {
  auto& canvas = MakeCanvas();
  auto& panel = MakeRect("panel", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
  panel.transform().SetLocalScale({2, 2, 1});
  auto& child = MakeRect("child", panel, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 20});
  // The panel grows about its pivot (its bottom-left corner); the child keeps to its corner.
  Frame();
  ExpectRect(panel.GetComponent<RectTransform>()->screenRect(), {100, 100, 400, 200});
  // The panel's top-right corner is at (500, 300) after scaling. The child's 50 by 20 doubles to
  // 100 by 40 and hangs from that corner, which puts its origin at (400, 260).
  ExpectRect(child.GetComponent<RectTransform>()->screenRect(), {400, 260, 100, 40});
}

TEST_F(UiFixture, SettersRelayoutWithinTheFrame) {
  auto& canvas = MakeCanvas();
  auto& box = MakeRect("box", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
  auto* rt = box.GetComponent<RectTransform>();
  // This read forces a first layout, so the setter below has to replace a result that already
  // exists.
  EXPECT_EQ(rt->screenRect().x, 0.f);
  rt->SetAnchoredPosition({50, 60});
  ExpectRect(rt->screenRect(), {50, 60, 10, 10});
  // A new screen size is picked up without waiting for a frame.
  SetScreen(1440, 2560);
  ExpectRect(rt->screenRect(), {100, 120, 20, 20});
}

TEST_F(UiFixture, MovingAParentCarriesItsSubtreeAtOnceAndLeavesItsSiblings) {
  auto& canvas = MakeCanvas();
  auto& panel = MakeRect("panel", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
  auto& child = MakeRect("child", panel, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 20});
  auto& grandchild = MakeImage("grandchild", child, {10, 10}, {4, 4});
  auto& sibling = MakeRect("sibling", canvas, {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10});
  Frame();
  panel.GetComponent<RectTransform>()->SetAnchoredPosition({300, 400});
  // Within the same frame, no new one begun.
  ExpectRect(child.GetComponent<RectTransform>()->screenRect(), {450, 480, 50, 20});
  // The child now starts at (450, 480); the grandchild's centre is 10 units in from there and half
  // its size of 4 comes off, giving 458 and 488.
  ExpectRect(grandchild.GetComponent<RectTransform>()->screenRect(), {458, 488, 4, 4});
  ExpectRect(sibling.GetComponent<RectTransform>()->screenRect(), {5, 5, 10, 10});
  // Only the grandchild carries an image, so the panel and child are not hit although they cover
  // the point too.
  EXPECT_THAT(NamesUnder({460, 490}), ::testing::ElementsAre("grandchild"));
  EXPECT_TRUE(NamesUnder({160, 90}).empty());
}

TEST_F(UiFixture, ChangesMadeBehindTheLayoutsBackShowFromTheNextFrame) {
  struct Change {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the scene and its objects
    // are passed in.
    void (*apply)(UiScene& ui, core::GameObject& panel, core::GameObject& box, core::GameObject& other);
    Rect boxRect;                   // the box's screen rectangle after the change
    std::vector<std::string> hits;  // what a touch at (60, 60) hits after it
  };
  const Change changes[] = {
      {"nothing changed",
       [](UiScene&, core::GameObject&, core::GameObject&, core::GameObject&) {},
       {50, 50, 20, 20},
       {"box"}},
      {"the panel scaled by its transform",
       [](UiScene&, core::GameObject& panel, core::GameObject&, core::GameObject&) {
         // Scaling about the panel's corner at the origin moves the box's centre from 60 to 120
         // and doubles its size to 40. It then starts at 100, and a touch at 60 misses it.
         panel.transform().SetLocalScale({2, 2, 1});
       },
       {100, 100, 40, 40},
       {}},
      {"the box turned",
       [](UiScene&, core::GameObject&, core::GameObject& box, core::GameObject&) {
         box.transform().SetLocalEulerAngles({0, 0, 90});
       },
       {50, 50, 20, 20},
       {"box"}},
      {"the box moved under another panel",
       [](UiScene&, core::GameObject&, core::GameObject& box, core::GameObject& other) {
         // The box keeps its anchored position under the new parent, which starts at x 500, so its
         // left edge is 500 + 60 - 10 = 550.
         box.transform().SetParent(&other.transform(), false);
       },
       {550, 50, 20, 20},
       {}},
      {"a new image added under the panel",
       [](UiScene& ui, core::GameObject& panel, core::GameObject&, core::GameObject&) {
         // The newcomer covers 57 to 67 on both axes, so it contains the touch point, and as the
         // later sibling it is hit before the box.
         ui.MakeImage("newcomer", panel, {62, 62}, {10, 10});
       },
       {50, 50, 20, 20},
       {"newcomer", "box"}},
      {"a new image added under the panel while it was hidden",
       [](UiScene& ui, core::GameObject& panel, core::GameObject&, core::GameObject&) {
         panel.SetActive(false);
         // A whole frame passes while the panel is hidden, so the object added next must still be
         // found once the panel is shown again.
         ui.Frame();
         EXPECT_TRUE(ui.NamesUnder({60, 60}).empty());
         ui.MakeImage("newcomer", panel, {62, 62}, {10, 10});
         panel.transform().SetLocalScale({1, 1, 1});
         ui.Frame();
         EXPECT_TRUE(ui.NamesUnder({60, 60}).empty());
         panel.SetActive(true);
       },
       {50, 50, 20, 20},
       {"newcomer", "box"}},
      {"the panel scaled while it was hidden",
       [](UiScene& ui, core::GameObject& panel, core::GameObject&, core::GameObject&) {
         panel.SetActive(false);
         ui.Frame();
         EXPECT_TRUE(ui.NamesUnder({60, 60}).empty());
         // The scale changes and a frame runs while nothing under the panel is visible; the change
         // must not be lost by the time the panel returns.
         panel.transform().SetLocalScale({2, 2, 1});
         ui.Frame();
         EXPECT_TRUE(ui.NamesUnder({60, 60}).empty());
         panel.SetActive(true);
       },
       {100, 100, 40, 40},
       {}},
      {"an image put on the panel itself",
       [](UiScene&, core::GameObject& panel, core::GameObject&, core::GameObject&) { panel.AddComponent<Image>(); },
       {50, 50, 20, 20},
       {"box", "panel"}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // Each change gets its own scene instead of the fixture's, so no change carries over into the
    // next case.
    UiScene ui;
    auto& canvas = ui.MakeCanvas();
    auto& panel = ui.MakeRect("panel", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200});
    auto& other = ui.MakeRect("other", canvas, {0, 0}, {0, 0}, {0, 0}, {500, 0}, {200, 200});
    auto& box = ui.MakeImage("box", panel, {60, 60}, {20, 20});
    ui.Frame();
    // Confirms the starting state and makes sure layout and hits have been worked out once before
    // the change.
    EXPECT_THAT(ui.NamesUnder({60, 60}), ::testing::ElementsAre("box"));
    c.apply(ui, panel, box, other);
    ui.Frame();
    ExpectRect(box.GetComponent<RectTransform>()->screenRect(), c.boxRect);
    EXPECT_EQ(ui.NamesUnder({60, 60}), c.hits);
  }
}

TEST_F(UiFixture, ScreenPositionRoundTripsThroughScaledParents) {
  SetScreen(1080, 1920);
  auto& canvas = MakeCanvas();
  auto& panel = MakeRect("panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -40}, {300, 300});
  // Together with the canvas scale of 1.5 this makes one unit inside the panel 0.75 pixels, so
  // setting a screen position has to undo both scales and the panel's offset.
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  auto& marker = MakeRect("marker", panel, {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 20});
  Frame();
  auto* rt = marker.GetComponent<RectTransform>();
  rt->SetScreenPosition({123, 456});
  const glm::vec2 p = rt->screenPosition();
  EXPECT_NEAR(p.x, 123, 1e-3f);
  EXPECT_NEAR(p.y, 456, 1e-3f);
}

// Maps the world origin to the middle of a 720 by 1280 screen at ten pixels a unit and passes z
// through as the depth, so expected positions can be worked out by hand.
class OrthoProjector : public IScreenProjector {
 public:
  glm::vec3 WorldToScreenPoint(const glm::vec3& w) const override { return {360 + w.x * 10, 640 + w.y * 10, w.z}; }
  glm::vec3 ScreenToWorldPoint(const glm::vec3& s) const override { return {(s.x - 360) / 10, (s.y - 640) / 10, s.z}; }
  glm::ivec2 screenSize() const override { return {720, 1280}; }
};

TEST_F(UiFixture, PlaceAtWorldPointUsesTheProjectorAndSkipsPointsBehind) {
  auto& canvas = MakeCanvas();
  auto* rt = MakeRect("marker", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20}).GetComponent<RectTransform>();
  OrthoProjector camera;
  EXPECT_TRUE(rt->PlaceAtWorldPoint(camera, {5, -2, 10}));
  EXPECT_EQ(rt->screenPosition(), glm::vec2(410, 620));
  // The negative depth puts the point behind the camera: the call reports failure and the marker
  // stays where the previous call left it.
  EXPECT_FALSE(rt->PlaceAtWorldPoint(camera, {0, 0, -1}));
  EXPECT_EQ(rt->screenPosition(), glm::vec2(410, 620));
}

TEST_F(UiFixture, SliderStretchesItsFillAlongItsDirection) {
  auto& canvas = MakeCanvas();
  auto& bar = MakeRect("bar", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 20});
  auto& fill = MakeRect("fill", bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* slider = bar.AddComponent<Slider>();
  slider->fillRect = fill.GetComponent<RectTransform>();
  slider->minValue = 10;
  slider->maxValue = 20;
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

  slider->SetValue(12.5f);
  // 12.5 is a quarter of the way from 10 to 20, so the fill takes 50 of the bar's 200 pixels.
  ExpectRect(fill.GetComponent<RectTransform>()->screenRect(), {100, 100, 50, 20});
  slider->SetValue(99);  // clamped
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.f);
  slider->SetValue(20);  // no change, no event
  slider->direction = Slider::Direction::TopToBottom;
  slider->SetValueWithoutNotify(15);
  // 15 is halfway, and the fill now hangs from the top: the upper 10 of the bar's 20 pixels, at
  // full width.
  ExpectRect(fill.GetComponent<RectTransform>()->screenRect(), {100, 110, 200, 10});
  // The 99 is reported as the clamped 20; the repeated 20 and the silent 15 add nothing.
  EXPECT_EQ(changes, (std::vector<float>{12.5f, 20.f}));
}

TEST_F(UiFixture, WorldSpaceCanvasLaysOutInCanvasUnitsAroundItsObject) {
  auto& unit = world.CreateGameObject("enemy");
  auto& barObject = world.CreateGameObject("hitpoints", &unit.transform());
  barObject.transform().SetLocalPosition({0, 2, 0});
  auto* canvas = barObject.AddComponent<WorldSpaceCanvas>();
  canvas->size = {100, 10};
  auto& fill = MakeRect("fill", barObject, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0});
  fill.AddComponent<Image>()->color = {1, 0, 0, 1};

  const auto items = canvas->CollectDrawList();
  ASSERT_EQ(items.size(), 1u);
  // The canvas is centred on its object, so its 100 by 10 units start at (-50, -5), and the fill
  // covers the left half. The object's own position in the world does not enter into it.
  ExpectRect(items[0].rect, {-50, -5, 50, 10});
  EXPECT_EQ(events.WorldSpaceCanvases(), std::vector<Canvas*>{canvas});
  EXPECT_TRUE(events.ScreenCanvases().empty());
  // World-space panels never take touches.
  EXPECT_TRUE(events.RaycastAll({360, 640}).empty());
}

}  // namespace
}  // namespace platform::ui::testing
