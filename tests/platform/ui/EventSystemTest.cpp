/*
 * Drives scripted touches through the input and event systems and checks which of them become
 * clicks, which count as being over the interface, and what a ray cast reports. A touch is queued
 * on the scripted source and takes effect when the next frame runs, so the tests alternate between
 * touch calls and frames. The click tests share a scene with one button and a click counter; the
 * others build their own canvas.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"

namespace platform::ui::testing {
namespace {

// A mask with bit n set leaves out layer n; this one matches the layer 31 given to the joystick
// zone below.
constexpr uint32_t kAllowMovementLayers = 1u << 31;

// A canvas with one button whose clicks are counted. It is a plain struct, not a test fixture, so
// that a test can also create further scenes of its own. The listener holds this scene's address,
// so the scene must stay where it was built.
struct ClickScene : UiScene {
  ClickScene() {
    canvas = &MakeCanvas();
    button = &MakeButton("button", *canvas, onButton, {100, 100});
    button->onClick.AddListener([this] { ++clicks; });
  }
  // Presses at `from`, moves to `to`, releases there, over three frames.
  void Tap(glm::vec2 from, glm::vec2 to) {
    touches.Press(from);
    Frame();
    touches.MoveTo(to);
    Frame();
    touches.Release();
    Frame();
    // One more frame after the release, so that a late or repeated click would show in the count
    // too.
    Frame();
  }
  const glm::vec2 onButton{200, 200};
  const glm::vec2 offButton{600, 1000};
  core::GameObject* canvas;
  Button* button;
  int clicks = 0;
};

class ClickTest : public ::testing::Test, public ClickScene {};

TEST_F(ClickTest, NeedsPressAndReleaseOnAnInteractableButton) {
  struct Case {
    const char* name;
    glm::vec2 from, to;
    void (*setup)(ClickScene&);
    int clicks;
  };
  // The button spans 150 to 250 in both directions, so a release 30 to the right, at 230, is still
  // on it. The setup lambdas capture nothing, which lets them be stored as plain function
  // pointers.
  const Case cases[] = {
      {"press and release on it", onButton, onButton + glm::vec2(30, 0), nullptr, 1},
      {"slides off before release", onButton, offButton, nullptr, 0},
      {"pressed elsewhere, released on it", offButton, onButton, nullptr, 0},
      {"not interactable", onButton, onButton, [](ClickScene& t) { t.button->interactable = false; }, 0},
      {"group forbids interaction", onButton, onButton,
       [](ClickScene& t) { t.canvas->AddComponent<CanvasGroup>()->interactable = false; }, 0},
      {"covered by a panel", onButton, onButton,
       [](ClickScene& t) {
         // Made after the button under the same canvas, so it lies on top and takes the touch.
         t.MakeImage("cover", *t.canvas, {200, 200}, {50, 50});
       },
       0},
      {"covered by a panel that lets touches through", onButton, onButton,
       [](ClickScene& t) {
         t.MakeImage("cover", *t.canvas, {200, 200}, {50, 50}).AddComponent<CanvasGroup>()->blocksRaycasts = false;
       },
       1},
      {"a label on the button still clicks it", onButton, onButton,
       [](ClickScene& t) {
         // The label covers the whole button and is hit first, but has no button of its own; the
         // click goes to the one above it in the hierarchy.
         t.MakeRect("label", t.button->gameObject(), {0, 0}, {1, 1}, {.5f, .5f}, {}, {}).AddComponent<Text>();
       },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClickScene fresh;  // each case on its own scene
    if (c.setup) c.setup(fresh);
    fresh.Tap(c.from, c.to);
    EXPECT_EQ(fresh.clicks, c.clicks);
  }
}

TEST_F(ClickTest, PressedWhileTheFingerIsOnItAndClickOnRelease) {
  touches.Press(onButton);
  Frame();
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(events.pressedButton(0), button);
  touches.MoveTo(offButton);
  Frame();
  EXPECT_FALSE(button->isPressed());
  // Sliding off does not give up the press: coming back presses the button again, and the release
  // then clicks.
  touches.MoveTo(onButton);
  Frame();
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(clicks, 0);
  touches.Release();
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->isPressed());
}

TEST_F(ClickTest, CanceledTouchDoesNotClick) {
  touches.Press(onButton);
  Frame();
  touches.Cancel();
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());
}

TEST_F(ClickTest, ButtonDestroyedWhilePressedIsForgotten) {
  touches.Press(onButton);
  Frame();
  world.Destroy(button->gameObject());
  // Lets the destruction finish while the finger is still down, so the release finds no button
  // left to click.
  Frame();
  touches.Release();
  Frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ClickTest, QuickTapInOneFrameClicks) {
  // Press and release arrive before any frame has run, and the tap must still not be lost.
  touches.Press(onButton);
  touches.Release();
  Frame();
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, PointerOverUiIgnoresElementsOnTheAllowMovementLayer) {
  auto& canvas = MakeCanvas();
  // Covers x 0 to 720 and y 0 to 400, with the shop button lying on top of its right part.
  auto& joystickZone = MakeImage("joystickZone", canvas, {360, 200}, {720, 400});
  joystickZone.layer = 31;
  auto& shopButton = MakeImage("shop", canvas, {600, 200}, {100, 100});
  shopButton.layer = 5;

  EXPECT_FALSE(events.IsPointerOverUI({100, 200}, kAllowMovementLayers));
  EXPECT_TRUE(events.IsPointerOverUI({100, 200}));
  // The shop's layer 5 is not in the mask, so it counts although the ignored zone is under it.
  EXPECT_TRUE(events.IsPointerOverUI({600, 200}, kAllowMovementLayers));
  EXPECT_FALSE(events.IsPointerOverUI({100, 1000}, kAllowMovementLayers));

  // The same rule for remembering where a touch began; it holds until the touch is gone.
  events.SetIgnoredLayerMask(kAllowMovementLayers);
  touches.Press({100, 200}, 0);
  touches.Press({600, 200}, 1);
  Frame();
  EXPECT_FALSE(events.TouchStartedOverUI(0));
  EXPECT_TRUE(events.TouchStartedOverUI(1));
  // The finger ends over empty screen, yet the answer depends on where it began.
  touches.MoveTo({100, 1000}, 1);
  touches.Release(1);
  Frame();
  EXPECT_TRUE(events.TouchStartedOverUI(1));  // the frame its end is reported
  Frame();
  EXPECT_FALSE(events.TouchStartedOverUI(1));
}

TEST_F(UiFixture, TagsOfHitObjectsAreReadable) {
  auto& canvas = MakeCanvas();
  MakeImage("blocker", canvas, {100, 100}, {50, 50}).tag = "DisableTouchesLayer";
  const auto hits = events.RaycastAll({100, 100});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_TRUE(hits[0].gameObject->CompareTag("DisableTouchesLayer"));
  EXPECT_EQ(hits[0].canvas, canvas.GetComponent<Canvas>());
}

}  // namespace
}  // namespace platform::ui::testing
