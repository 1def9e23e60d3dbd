/*
 * Builds small interfaces in code and checks the draw list that their canvas collects: the order
 * of the items, what is left out, and the colours, rectangles and text they carry. The tests set
 * up objects with the fixture's helpers, call CollectDrawList and compare the items with
 * worked-out values. Changes to colours, groups and buttons show at the next collection; a frame
 * is run just where touches have to reach the buttons first.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"

namespace platform::ui::testing {
namespace {

std::vector<std::string> Names(const std::vector<DrawItem>& items) {
  std::vector<std::string> out;
  for (const auto& i : items) out.push_back(i.object->name);
  return out;
}

TEST_F(UiFixture, DrawListIsInHierarchyOrderWithoutHiddenElements) {
  auto& canvas = MakeCanvas();
  auto& a = MakeImage("a", canvas, {100, 100}, {10, 10});
  MakeImage("a1", a, {0, 0}, {5, 5});
  MakeImage("b", canvas, {200, 100}, {10, 10});
  // Three ways to drop out of the list: an inactive object, an image whose own alpha is 0, and a
  // disabled component.
  MakeImage("hidden", canvas, {0, 0}, {1, 1}).SetActive(false);
  MakeImage("transparent", canvas, {0, 0}, {1, 1}).GetComponent<Image>()->color.a = 0;
  MakeImage("disabled", canvas, {0, 0}, {1, 1}).GetComponent<Image>()->SetEnabled(false);
  EXPECT_THAT(Names(canvas.GetComponent<Canvas>()->CollectDrawList()), ::testing::ElementsAre("a", "a1", "b"));
}

TEST_F(UiFixture, NestedGroupsMultiplyAlpha) {
  auto& canvas = MakeCanvas();
  canvas.AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto& panel = MakeRect("panel", canvas, {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
  panel.AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto& icon = MakeImage("icon", panel, {10, 10}, {10, 10});
  auto* image = icon.GetComponent<Image>();
  // Drawn alpha is the image's own times both groups': 0.8 * 0.5 * 0.5 = 0.2. The other channels
  // stay as they are, so green remains 0.5.
  image->color = {1, 0.5f, 0, 0.8f};

  const auto items = canvas.GetComponent<Canvas>()->CollectDrawList();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_FLOAT_EQ(items[0].groupAlpha, 0.25f);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(items[0].color.g, 0.5f);
  EXPECT_FLOAT_EQ(image->effectiveAlpha(), 0.2f);
  EXPECT_TRUE(image->isVisible());
  // One group at zero hides the whole branch, whatever the image's own alpha is.
  panel.GetComponent<CanvasGroup>()->alpha = 0;
  EXPECT_FALSE(image->isVisible());
  EXPECT_TRUE(canvas.GetComponent<Canvas>()->CollectDrawList().empty());
}

TEST_F(UiFixture, ImagesAndTextsCarryWhatTheRendererNeeds) {
  SetScreen(1440, 2560);  // canvas scale 2
  auto& canvas = MakeCanvas();
  auto& bar = MakeImage("bar", canvas, {100, 100}, {50, 10});
  auto* image = bar.GetComponent<Image>();
  image->sprite = "UI/HealthBar";
  image->type = Image::Type::Filled;
  image->fillMethod = Image::FillMethod::Radial360;
  // Out of range on purpose: the draw item carries the amount clamped to 1.
  image->fillAmount = 1.7f;
  auto& label = MakeRect("label", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 20});
  auto* text = label.AddComponent<Text>();
  text->text = "Level 3";
  text->fontSize = 24;
  text->alignment = TextAnchor::MiddleCenter;
  label.transform().SetLocalEulerAngles({0, 0, 30});

  const auto items = canvas.GetComponent<Canvas>()->CollectDrawList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, DrawItem::Kind::Image);
  EXPECT_EQ(items[0].sprite, "UI/HealthBar");
  EXPECT_EQ(items[0].fillMethod, Image::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(items[0].fillAmount, 1.f);
  // Centre (100, 100) and size (50, 10) double to (200, 200) and (100, 20), which puts the corner
  // at (150, 190).
  EXPECT_EQ(items[0].rect, (Rect{150, 190, 100, 20}));
  EXPECT_EQ(items[1].kind, DrawItem::Kind::Text);
  EXPECT_EQ(items[1].text, "Level 3");
  // The font grows with the canvas as well: 24 * 2.
  EXPECT_FLOAT_EQ(items[1].fontSize, 48.f);
  EXPECT_EQ(items[1].alignment, TextAnchor::MiddleCenter);
  EXPECT_NEAR(items[1].rotation, 30.f, 1e-3f);
}

TEST_F(UiFixture, PressedButtonsTintOrShrinkOnlyInTheDrawing) {
  auto& canvas = MakeCanvas();
  Button& tint = MakeButton("tint", canvas, {100, 100}, {100, 100});
  Button& shrink = MakeButton("shrink", canvas, {400, 100}, {100, 100});
  shrink.transition = Button::Transition::Scale;
  shrink.pressedScale = 0.5f;
  MakeImage("shrinkLabel", shrink.gameObject(), {100, 50}, {20, 20});  // right edge of the button

  touches.Press({100, 100}, 0);
  touches.Press({400, 100}, 1);
  Frame();
  const auto items = canvas.GetComponent<Canvas>()->CollectDrawList();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].color, tint.pressedColor);
  // Half of the 100-pixel box around its centre (400, 100): 50 wide, starting at 400 - 25.
  EXPECT_EQ(items[1].rect, (Rect{375, 75, 50, 50}));
  // Children shrink about the button's centre, not their own: the label's centre moves from (450,
  // 100) to (425, 100) and its size drops from 20 to 10.
  EXPECT_EQ(items[2].rect, (Rect{420, 95, 10, 10}));
  // Touches still see the full button.
  EXPECT_EQ(shrink.gameObject().GetComponent<RectTransform>()->screenRect(), (Rect{350, 50, 100, 100}));

  // Finger 0 still rests on this button, so the disabled colour must win over the pressed one.
  tint.interactable = false;
  EXPECT_EQ(canvas.GetComponent<Canvas>()->CollectDrawList()[0].color, tint.disabledColor);
}

}  // namespace
}  // namespace platform::ui::testing
