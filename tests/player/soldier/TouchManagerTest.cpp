/*
 * Checks how TouchManager turns scripted finger input into began, moved and end signals, and which
 * touches it ignores. A test scripts a gesture on touches and runs a frame so that the service
 * polls it, then compares the log that TouchTestScene writes from the signals. StartTouches has to
 * come first in the tests that read the log, since it creates the service and connects the
 * listeners. The last test covers the pointer check of GameHelper, which needs only the scene's
 * widgets and event system.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TouchTestScene.h"
#include "shared/GameHelper.h"

namespace player::testing {
namespace {

using Log = std::vector<std::string>;

// Inheriting the scene lets the tests use its members by bare name. The tests that run a table
// build a fresh scene for each row instead, so no touch or log entry carries over.
class TouchManagerTest : public ::testing::Test, public TouchTestScene {};

TEST_F(TouchManagerTest, DragSendsBeganMovesAndEndWithItsPositions) {
  auto& tm = StartTouches();
  EXPECT_FALSE(input.multiTouchEnabled());

  touches.Press({100, 100});
  Frame();
  EXPECT_EQ(log, Log{"began"});
  EXPECT_TRUE(tm.IsTouched());
  EXPECT_EQ(tm.StartTouchPosition(), glm::vec3(100, 100, 0));
  EXPECT_EQ(tm.ScreenTouchPosition(), glm::vec3(100, 100, 0));

  touches.MoveTo({150, 180});
  Frame();
  EXPECT_EQ(tm.ScreenTouchPosition(), glm::vec3(150, 180, 0));
  // The change since the previous frame: 150 - 100 = 50 and 180 - 100 = 80.
  EXPECT_EQ(tm.ScreenTouchDelta(), glm::vec3(50, 80, 0));
  EXPECT_EQ(tm.StartTouchPosition(), glm::vec3(100, 100, 0));
  // The flat camera maps 100 px to one world unit and screen y to world z, so (150, 180) becomes
  // (1.5, 0, 1.8).
  EXPECT_EQ(tm.WorldTouchPosition(), glm::vec3(1.5f, 0, 1.8f));

  // A finger held still still reports a move, with no change.
  Frame();
  EXPECT_EQ(tm.ScreenTouchDelta(), glm::vec3(0));

  touches.Release();
  Frame();
  // The further frames would show an end that is sent more than once.
  Frames(3);
  EXPECT_EQ(log, (Log{"began", "moved", "moved", "end"}));
  EXPECT_FALSE(tm.IsTouched());
}

TEST_F(TouchManagerTest, LockingElementsIgnoreTouchesThatBeginOnThem) {
  const glm::vec2 onLock{200, 200}, offLock{500, 900}, offLock2{520, 950};
  struct Case {
    const char* name;
    // A plain function pointer, which works because the lambdas below capture nothing. That is why
    // the scene and all three points are passed in, even to gestures that use fewer.
    void (*gesture)(TouchTestScene&, glm::vec2 on, glm::vec2 off, glm::vec2 off2);
    const char* tag;
    Log expected;
  };
  const Case cases[] = {
      {"begins on it, slides off and lifts elsewhere: nothing at all",
       [](TouchTestScene& s, glm::vec2 on, glm::vec2 off, glm::vec2) {
         s.touches.Press(on);
         s.Frame();
         s.touches.MoveTo(off);
         s.Frame();
         s.Frame();
         s.touches.Release();
         s.Frame();
       },
       "DisableTouchesLayer",
       {}},
      {"begins elsewhere and lifts over it: still ends",
       [](TouchTestScene& s, glm::vec2 on, glm::vec2 off, glm::vec2) {
         s.touches.Press(off);
         s.Frame();
         // This move lands on the element and is dropped, which is why the log goes straight from
         // began to end.
         s.touches.MoveTo(on);
         s.Frame();
         s.touches.Release();
         s.Frame();
       },
       "DisableTouchesLayer",
       {"began", "end"}},
      {"begins elsewhere and is cancelled over it: ends",
       [](TouchTestScene& s, glm::vec2 on, glm::vec2 off, glm::vec2) {
         s.touches.Press(off);
         s.Frame();
         s.touches.MoveTo(on);
         s.Frame();
         // A cancelled touch has to end like a lifted one, or the touch would stay in progress.
         s.touches.Cancel();
         s.Frame();
       },
       "DisableTouchesLayer",
       {"began", "end"}},
      {"moves over it are dropped, moves off it go on",
       [](TouchTestScene& s, glm::vec2 on, glm::vec2 off, glm::vec2 off2) {
         s.touches.Press(off);
         s.Frame();
         s.touches.MoveTo(on);
         s.Frame();
         // The first move was dropped over the element and this one lies outside it, so exactly
         // one moved is expected.
         s.touches.MoveTo(off2);
         s.Frame();
         s.touches.Release();
         s.Frame();
       },
       "DisableTouchesLayer",
       {"began", "moved", "end"}},
      {"an untagged element does not lock",
       [](TouchTestScene& s, glm::vec2 on, glm::vec2 off, glm::vec2) {
         s.touches.Press(on);
         s.Frame();
         s.touches.MoveTo(off);
         s.Frame();
         s.touches.Release();
         s.Frame();
       },
       "Untagged",
       {"began", "moved", "end"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TouchTestScene s;
    // The box is 100 px wide and high around (200, 200), so it covers 150 to 250 on both axes and
    // both off points lie well outside it.
    s.MakeWidget("panel", onLock, {100, 100}, c.tag);
    s.StartTouches();
    c.gesture(s, onLock, offLock, offLock2);
    s.Frames(2);
    EXPECT_EQ(s.log, c.expected);
    EXPECT_FALSE(s.touchManager->IsTouched());
  }
}

TEST_F(TouchManagerTest, ATouchBegunOnALockFollowsTheFingerSilently) {
  MakeWidget("lock", {200, 200}, {100, 100}, std::string(TouchManager::DisableTouchesLayerTag));
  auto& tm = StartTouches();
  touches.Press({200, 200});
  Frame();
  // The position follows the finger although no signal is sent and the touch does not count as
  // one.
  touches.MoveTo({600, 1000});
  Frame();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(tm.IsTouched());
  EXPECT_EQ(tm.ScreenTouchPosition(), glm::vec3(600, 1000, 0));
  // The question is about the point passed in, not about the current touch: (210, 190) lies inside
  // the box, while the finger is at (600, 1000).
  EXPECT_TRUE(tm.IsPointerOverLockingObject({210, 190, 0}));
  EXPECT_FALSE(tm.IsPointerOverLockingObject({600, 1000, 0}));
}

TEST_F(TouchManagerTest, NoTouchIsReadWhilePlayIsNotGoing) {
  StartTouches();
  touches.Press({100, 100});
  Frame();
  ASSERT_EQ(log, Log{"began"});

  // The drag ends while play is stopped: nobody hears it, the touch stays in progress.
  gameModel->SetIsGameGoing(false);
  touches.MoveTo({300, 300});
  Frame();
  touches.Release();
  Frames(2);
  EXPECT_EQ(log, Log{"began"});
  EXPECT_TRUE(touchManager->IsTouched());

  // Play resumes: only a later touch's end ends it.
  gameModel->SetIsGameGoing(true);
  // The lift that was missed while play was stopped is not made up for afterwards.
  Frames(2);
  EXPECT_EQ(log, Log{"began"});
  // The new press sends a second began although the first touch never got its end, so listeners
  // must cope with two in a row.
  touches.Press({400, 400});
  Frame();
  touches.Release();
  Frames(2);
  EXPECT_EQ(log, (Log{"began", "began", "end"}));
}

TEST_F(TouchManagerTest, ASecondFingerIsIgnored) {
  auto& tm = StartTouches();
  touches.Press({100, 100}, 0);
  Frame();
  touches.Press({600, 600}, 1);
  Frame();
  touches.MoveTo({650, 650}, 1);
  Frame();
  // Still the place of finger 0, although finger 1 has been pressed and moved.
  EXPECT_EQ(tm.ScreenTouchPosition(), glm::vec3(100, 100, 0));
  touches.Release(0);
  Frame();
  // The second finger is still down but never becomes the steering touch.
  touches.MoveTo({700, 700}, 1);
  Frames(2);
  touches.Release(1);
  Frames(2);
  // Both moves come from the first finger, which is held still during the two frames in which the
  // second one presses and moves. After the end nothing more is heard from the second.
  EXPECT_EQ(log, (Log{"began", "moved", "moved", "end"}));
}

TEST_F(TouchManagerTest, TouchesAreReadBeforeThePhysicsSteps) {
  StartTouches();
  std::vector<std::string> order;
  connections.Listen(*in.Get<shared::OnTouchMovedSignal>(), [&] { order.push_back("moved"); });
  world.AddPhaseHook(platform::core::World::Phase::PhysicsStep, [&] { order.push_back("step"); });
  touches.Press({100, 100});
  Frame();
  // Drops what the frame of the press recorded, including its physics step, so that only the frame
  // of the move is compared.
  order.clear();
  touches.MoveTo({300, 100});
  Frame();
  EXPECT_EQ(order, (Log{"moved", "step"}));
}

TEST_F(TouchManagerTest, PollingEndsWithTheService) {
  // The signals and the game model outlive the second service, so a poll it left behind
  // would still be heard.
  shared::OnTouchBeganSignal began;
  shared::OnTouchMovedSignal moved;
  shared::OnTouchEndSignal end;
  data::GameModel model;
  model.SetIsGameGoing(true);
  int heard = 0;
  began.AddListener([&] { ++heard; });
  {
    // The service belongs to this injector and goes away with it at the end of the block. The
    // fixture's own service is never created here, so it cannot answer in its place.
    platform::ioc::Injector other;
    other.BindValue<platform::core::World>(&world);
    other.BindValue(&input);
    other.BindValue(&events);
    other.BindValue<platform::ui::IScreenProjector>(&camera);
    other.BindValue<data::IGameModel>(&model);
    other.BindValue(&began);
    other.BindValue(&moved);
    other.BindValue(&end);
    other.Bind<TouchManager>();
    // The first request creates the service, and with it the polling.
    other.Get<TouchManager>();
    touches.Press({100, 100});
    Frame();
    ASSERT_EQ(heard, 1);
    // The touch is ended before the service goes, so the press after the block is a new one that a
    // leftover poll would report as began.
    touches.Release();
    Frames(2);
  }
  touches.Press({100, 100});
  Frames(2);
  EXPECT_EQ(heard, 1);
}

TEST(GameHelper, PointerOverUiEveryElementCountsButTheAllowMovementLayer) {
  struct Case {
    const char* name;
    int layer;
    glm::vec2 point;
    bool over;
  };
  // The layer 0 row guards against taking 0 to mean no layer. In the last row the point (600, 900)
  // lies outside the box, which covers 150 to 250 on both axes.
  const Case cases[] = {
      {"element on an ordinary layer", 5, {200, 200}, true},
      {"element on layer 0", 0, {200, 200}, true},
      {"element on the allow-movement layer", 31, {200, 200}, false},
      {"nothing under the point", 5, {600, 900}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TouchTestScene s;
    s.MakeWidget("panel", {200, 200}, {100, 100}, "Untagged", c.layer);
    s.Frame();
    EXPECT_EQ(shared::GameHelper::IsPointerOverUIObject(s.events, c.point), c.over);
  }
}

}  // namespace
}  // namespace player::testing
