/*
 * Feeds hand-built SDL mouse, finger and window events to the desktop touch source and checks the
 * touches that Input then reports. An event passed to HandleEvent becomes visible only after the
 * next Input::Update, so the tests alternate the two calls. Expected positions are in screen
 * pixels with y counted from the bottom, whereas SDL counts it from the top.
 */
#include <SDL_touch.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/sdl/DesktopTouchSource.h"

namespace platform::input {
namespace {

// Events are built by hand: no SDL_Init, no display.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  // SDL_Event is a union, so the type decides whether the motion or the button member is filled.
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// SDL finger coordinates are fractions of the window from 0 to 1, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class DesktopTouchSourceTest : public ::testing::Test {
 protected:
  DesktopTouchSourceTest() { input.SetScreenSize(720, 1280); }
  // Declared before source, which is constructed with a reference to it.
  Input input;
  DesktopTouchSource source{input};
};

TEST_F(DesktopTouchSourceTest, MouseIsFingerZeroWithYFlipped) {
  EXPECT_TRUE(source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)));
  input.Update(0);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0)->fingerId, 0);
  // y is 1280 - 200 = 1080.
  EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(100, 1080));

  EXPECT_TRUE(source.HandleEvent(Mouse(SDL_MOUSEMOTION, 150, 100)));
  input.Update(0.1);
  EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(150, 1180));

  EXPECT_TRUE(source.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 150, 100)));
  input.Update(0.2);
  EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Ended);
}

TEST_F(DesktopTouchSourceTest, HoveringMouseAndTouchSynthesisedMouseAreIgnored) {
  // No button is held, so the motion belongs to no touch and is reported as unhandled.
  EXPECT_FALSE(source.HandleEvent(Mouse(SDL_MOUSEMOTION, 10, 10)));
  // SDL_TOUCH_MOUSEID marks mouse events that SDL made from a finger; accepting them would count
  // that finger twice.
  EXPECT_FALSE(source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)));
  input.Update(0);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(DesktopTouchSourceTest, WindowCoordinatesScaleToTheScreen) {
  source.SetWindowSize(360, 640);  // a high-density screen: drawable twice the window
  source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 90, 160));
  input.Update(0);
  // Window to screen doubles the point to (180, 320), then the flip gives y = 1280 - 320 = 960.
  EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(180, 960));
}

TEST_F(DesktopTouchSourceTest, FingersTakeTheLowestFreeIds) {
  source.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  // The mouse gets id 1 here because the finger, SDL id 77, already holds 0.
  source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
  input.Update(0);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0)->fingerId, 0);
  // x is 0.5 * 720 = 360 and y is 1280 - 0.25 * 1280 = 960.
  EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(360, 960));
  EXPECT_EQ(input.GetTouch(1)->fingerId, 1);

  source.HandleEvent(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  input.Update(0.1);
  EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Ended);
  // The lift carries its own position, so the touch ends at 1280 - 640 = 640 without a motion
  // event before it.
  EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(360, 640));
}

TEST_F(DesktopTouchSourceTest, LosingFocusCancelsHeldTouches) {
  source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
  input.Update(0);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No button-up is sent, so the focus event alone must end the touch.
  source.HandleEvent(e);
  input.Update(0.1);
  EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace platform::input
