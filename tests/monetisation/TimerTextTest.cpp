// The offers' countdown label: its text, its one end, and a countdown that starts already over.
#include <gtest/gtest.h>

#include "data/DateTime.h"
#include "monetisation/TimerText.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace monetisation {
namespace {

// 26 h loses its whole day and leaves 2 h. A started second counts as a full one, so 59.2 s reads
// as one minute, and a negative rest is held at zero.
TEST(TimerText, ShowsHoursMinutesAndSecondsWithoutWholeDays) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{26 * 3600, "02:00:00"},
               {59.2, "00:01:00"},
               {3661, "01:01:01"},
               {23 * 3600 + 59 * 60 + 59, "23:59:59"},
               {-5, "00:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(TimerText::Format(c.seconds), c.text) << c.seconds;
}

struct TimerScene {
  TimerScene() {
    auto& o = world.CreateGameObject("Timer");
    text = o.AddComponent<platform::ui::Text>();
    timer = o.AddComponent<TimerText>();
    timer->timerText = text;
    timer->TimerEndSignal.AddListener([this] { ++ends; });
  }
  // The returned function reads the scene's now at each call, so moving that field moves the
  // countdown. It holds a pointer to the scene and must not outlive it.
  TimerText::Clock Clock() {
    return [this] { return now; };
  }
  void Seconds(float s) {
    // Steps of a tenth of a second, so Seconds(3) runs 30 frames. The clock moves before each
    // frame, so the timer's update sees the new time.
    for (int i = 0; i < static_cast<int>(s * 10); ++i) {
      now = now.AddSeconds(0.1);
      world.Frame(0.1f);
    }
  }
  platform::core::World world;
  data::DateTime now = *data::DateTime::FromParts(2030, 5, 1, 12, 0, 0, 0);
  platform::ui::Text* text = nullptr;
  TimerText* timer = nullptr;
  int ends = 0;
};

TEST(TimerText, CountsDownOnItsClockAndTellsItsEndOnce) {
  TimerScene s;
  // 2.5 s left rounds up to 3. After 1.1 s there are 1.4 s left, shown as 2, and the further 3 s
  // run past the end, where the signal must be raised just once.
  s.timer->StartTimer(s.now.AddSeconds(2.5), s.Clock());
  EXPECT_EQ(s.text->text, "00:00:03");
  s.Seconds(1.1f);
  EXPECT_EQ(s.text->text, "00:00:02");
  EXPECT_EQ(s.ends, 0);
  s.Seconds(3);
  EXPECT_EQ(s.ends, 1);
  EXPECT_FALSE(s.timer->IsRunning());
  EXPECT_EQ(s.text->text, "00:00:00");
}

TEST(TimerText, AnEndAlreadyPastShowsZeroAndRaisesNothingAndAStopKeepsTheListener) {
  TimerScene s;
  s.timer->StartTimer(s.now.AddSeconds(-1), s.Clock());
  s.Seconds(1);
  EXPECT_EQ(s.text->text, "00:00:00");
  EXPECT_EQ(s.ends, 0) << "a panel refreshed on its end must not loop";

  s.timer->StartTimer(s.now.AddSeconds(1), s.Clock());
  s.timer->StopTimer();
  s.Seconds(2);
  EXPECT_EQ(s.ends, 0) << "a stopped countdown ends nothing";
  // The listener was added once, in the scene's constructor. The single end counted below
  // therefore shows that StopTimer left it attached.
  s.timer->StartTimer(s.now.AddSeconds(1), s.Clock());
  s.Seconds(2);
  EXPECT_EQ(s.ends, 1) << "the panel still hears its next countdown";
}

}  // namespace
}  // namespace monetisation
