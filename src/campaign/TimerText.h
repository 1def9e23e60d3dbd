// A countdown shown as "hh:mm:ss" (offer widgets): once a second of real time it shows the
// time left until an end date on the device's clock, whole days left out; at the end it stops
// and dispatches TimerEndSignal. StopTimer also drops every listener of that signal, so a
// widget reused for another offer does not hear the old one's end.
#pragma once

#include <memory>
#include <string>

#include "data/DateTime.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace platform::ui {
class Text;
}
namespace data {
class DateManager;
}

namespace campaign {

class TimerText : public platform::ioc::View {
 public:
  static constexpr const char* Format = "{0:00}:{1:00}:{2:00}";

  platform::ui::Text* timerText = nullptr;
  // Heard by the widget that started the countdown; replaced (listeners dropped) by StopTimer.
  platform::ioc::Signal<>& TimerEndSignal() { return *timerEndSignal; }

  void Inject(platform::ioc::Injector& in);
  void Visit(platform::content::FieldVisitor& v) override;

  virtual void StartTimer(const data::DateTime& endDate);
  virtual void StopTimer();
  bool IsRunning() const;

  // The hours, minutes and seconds of a time left, as the text shows it.
  static std::string FormatTimeLeft(double secondsLeft);

 private:
  platform::routines::Routine TimerRoutine(data::DateTime endDate);
  // Writes the time left; false once it is over.
  bool Refresh(const data::DateTime& endDate);

  platform::routines::RoutineRunner* routines = nullptr;
  data::DateManager* dateManager = nullptr;
  platform::routines::RoutineHandle timerRoutine{};
  std::unique_ptr<platform::ioc::Signal<>> timerEndSignal = std::make_unique<platform::ioc::Signal<>>();
};

}  // namespace campaign
