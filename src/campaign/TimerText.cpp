/*
 * Runs the countdown as a routine that writes the time left, waits one real second and repeats
 * until the end date has passed. The handle in timerRoutine tells whether one is running, so a
 * start, a stop and the natural end all reset it. Reaching the end dispatches the signal; a stop
 * or a restart does not.
 */
#include "campaign/TimerText.h"

#include <cmath>

#include "data/DateManager.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"

namespace campaign {

void TimerText::Inject(platform::ioc::Injector& in) {
  in(routines);
  in(dateManager);
}

void TimerText::Visit(platform::content::FieldVisitor& v) { v.Field("timerText", timerText); }

std::string TimerText::FormatTimeLeft(double secondsLeft) {
  // Fractions round down and negative times become zero: 90061.7 seconds, just over a day, gives
  // 01:01:01.
  const long long total = static_cast<long long>(std::floor(std::max(secondsLeft, 0.0)));
  const int hours = static_cast<int>(total / 3600 % 24);
  const int minutes = static_cast<int>(total / 60 % 60);
  const int seconds = static_cast<int>(total % 60);
  return platform::ui::TextFormat::Format(Format, hours, minutes, seconds);
}

bool TimerText::IsRunning() const { return routines && routines->IsRunning(timerRoutine); }

// On an inactive object the old countdown still stops, but no new one starts.
void TimerText::StartTimer(const data::DateTime& endDate) {
  if (routines) routines->Stop(timerRoutine);
  timerRoutine = {};
  if (!routines || !gameObject().activeInHierarchy()) return;
  timerRoutine = routines->Start(this, TimerRoutine(endDate));
}

void TimerText::StopTimer() {
  if (!IsRunning()) return;
  routines->Stop(timerRoutine);
  timerRoutine = {};
  timerEndSignal = std::make_unique<platform::ioc::Signal<>>();
}

bool TimerText::Refresh(const data::DateTime& endDate) {
  const data::DateTime now = dateManager ? dateManager->Now() : data::DateTime::Now();
  const double left = endDate.SecondsSince(now);
  if (left <= 0.0) return false;
  if (timerText) timerText->text = FormatTimeLeft(left);
  return true;
}

platform::routines::Routine TimerText::TimerRoutine(data::DateTime endDate) {
  while (Refresh(endDate)) co_await platform::routines::WaitForSecondsRealtime(1.f);
  // Cleared before the dispatch, so a listener that starts the next countdown keeps its new
  // handle.
  timerRoutine = {};
  timerEndSignal->Dispatch();
}

}  // namespace campaign
