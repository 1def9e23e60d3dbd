/*
 * Checks the countdown label and the level label by the text they end up showing. The countdown
 * tests share a scene that wires a real world, routine runner and injection context around one
 * timer, with a clock the test moves by hand. Time passes only through the scene's stepping
 * helper, which advances clock and frames together, so a run of seconds finishes at once. The
 * formatting and level-number tests need none of that wiring.
 */
#include <gtest/gtest.h>

#include "campaign/LevelNumberText.h"
#include "campaign/TimerText.h"
#include "campaign/TimerTextMediator.h"
#include "data/DateManager.h"
#include "platform/core/World.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/ui/Text.h"
#include "support/TestContext.h"

namespace campaign {
namespace {

TEST(TimerText, ShowsHoursMinutesAndSecondsWithoutWholeDays) {
  // Whole days are dropped and fractions cut, not rounded: 26 h leaves 2 h, and 59.9 s shows 59.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{26 * 3600, "02:00:00"}, {59.9, "00:00:59"}, {3661, "01:01:01"}, {23 * 3600 + 59 * 60 + 59, "23:59:59"}};
  for (const auto& c : cases) EXPECT_EQ(TimerText::FormatTimeLeft(c.seconds), c.text) << c.seconds;
}

struct TimerScene {
  TimerScene() {
    routines.Install(world);
    world.SetFacility(&views);
    context = std::make_unique<test_support::TestContext>(
        views,
        [this](platform::ioc::Injector& in, platform::ioc::MediationBinder& mediation, platform::ioc::CommandBinder&) {
          in.BindValue(&routines);
          // Bound by address, so the clock the tests move is the one the context hands out.
          in.BindValue(&clock);
          mediation.Bind<TimerText, TimerTextMediator>();
        });
    EXPECT_TRUE(context->Start());
    clock.SetNow(data::DateTime::FromParts(2030, 5, 1, 12, 0, 0, 0));
    auto& o = world.CreateGameObject("Timer");
    text = o.AddComponent<platform::ui::Text>();
    timer = o.AddComponent<TimerText>();
    timer->timerText = text;
  }
  // The world is declared first and so destroyed last; the context, registry and runner must be
  // detached from it before they go.
  ~TimerScene() {
    context.reset();
    world.SetFacility<platform::ioc::ViewRegistry>(nullptr);
    routines.Uninstall();
  }
  // Steps of 0.1 s, the clock moved before each frame so that the frame sees the new time.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 10); ++i) {
      clock.SetNow(clock.Now().AddSeconds(0.1));
      world.Frame(0.1f);
    }
  }
  platform::core::World world;
  platform::routines::RoutineRunner routines;
  platform::ioc::ViewRegistry views;
  data::DateManager clock;
  std::unique_ptr<test_support::TestContext> context;
  platform::ui::Text* text = nullptr;
  TimerText* timer = nullptr;
};

TEST(TimerText, CountsDownOnTheClockAndTellsItsEndOnce) {
  TimerScene s;
  int ends = 0;
  s.timer->TimerEndSignal().AddListener([&] { ++ends; });
  s.timer->StartTimer(s.clock.Now().AddSeconds(2.5));
  EXPECT_EQ(s.text->text, "00:00:02");
  s.Seconds(0.5f);
  EXPECT_EQ(s.text->text, "00:00:02") << "once a second, not every frame";
  // 1.1 s have now run of the 2.5, so 1.4 s are left and the label shows 1.
  s.Seconds(0.6f);
  EXPECT_EQ(s.text->text, "00:00:01");
  EXPECT_EQ(ends, 0);
  s.Seconds(3);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(s.timer->IsRunning());
}

TEST(TimerText, StoppingDropsTheListenersOnlyWhenACountdownRuns) {
  TimerScene s;
  int ends = 0;
  s.timer->TimerEndSignal().AddListener([&] { ++ends; });
  s.timer->StopTimer();  // nothing running: the listener stays
  s.timer->StartTimer(s.clock.Now().AddSeconds(1));
  s.Seconds(2);
  EXPECT_EQ(ends, 1);

  s.timer->StartTimer(s.clock.Now().AddSeconds(1));
  // This stop interrupts a running countdown and drops the listener, so the third countdown ends
  // unheard and the count stays at 1.
  s.timer->StopTimer();
  s.timer->StartTimer(s.clock.Now().AddSeconds(1));
  s.Seconds(2);
  EXPECT_EQ(ends, 1) << "the listener of the stopped countdown heard a later end";
}

TEST(LevelNumberText, ShowsTheStoredLevelAsThePlayerCountsIt) {
  platform::core::World world;
  auto& o = world.CreateGameObject("Level");
  auto* label = o.AddComponent<platform::ui::Text>();
  auto* level = o.AddComponent<LevelNumberText>();
  level->numberText = label;
  // Stored levels count from zero, so the label shows one more: 0 gives 1, 11 gives 12.
  level->Show(0);
  EXPECT_EQ(label->text, "Level 1");
  level->textFormat = "Lv. {0}";
  level->Show(11);
  EXPECT_EQ(label->text, "Lv. 12");
}

}  // namespace
}  // namespace campaign
