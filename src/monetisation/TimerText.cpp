/*
 * Shows the time left until an end date, reading the given clock on every update instead of adding
 * up frame times.
 */
#include "monetisation/TimerText.h"

#include <cmath>
#include <cstdio>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace monetisation {

void TimerText::Visit(platform::content::FieldVisitor& v) { v.Field("timerText", timerText); }

platform::ui::Text* TimerText::Label() {
  if (!timerText) timerText = gameObject().GetComponent<platform::ui::Text>();
  return timerText;
}

std::string TimerText::Format(double secondsLeft) {
  // Rounds up, so 0.4 seconds left still reads 00:00:01 and zero appears only at the end. 90061
  // seconds (25:01:01) reads 01:01:01, as whole days drop out.
  const long long total = secondsLeft > 0 ? static_cast<long long>(std::ceil(secondsLeft)) : 0;
  const long long hours = total / 3600 % 24;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, total / 60 % 60, total % 60);
  return text;
}

void TimerText::Show(double secondsLeft) {
  if (platform::ui::Text* label = Label()) label->text = Format(secondsLeft);
}

void TimerText::StartTimer(const data::DateTime& endDate, Clock clock_) {
  running = false;
  end = endDate;
  clock = std::move(clock_);
  if (!clock) return;
  const double left = end.SecondsSince(clock());
  Show(left);
  running = left > 0;
}

void TimerText::StopTimer() { running = false; }

void TimerText::Update() {
  if (!running || !clock) return;
  const double left = end.SecondsSince(clock());
  Show(left);
  if (left > 0) return;
  // Cleared before the signal, so a listener may start a new countdown without it being stopped
  // here.
  running = false;
  TimerEndSignal.Dispatch();
}

}  // namespace monetisation
