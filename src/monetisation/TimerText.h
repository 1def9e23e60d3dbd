// A countdown label, "{0:00}:{1:00}:{2:00}" (hours, minutes, seconds; whole days are not
// shown), towards an end date on a given clock. It counts only while its object is active,
// and raises TimerEndSignal once when the end is reached; a countdown started on an end that
// has already passed shows zero and raises nothing, so a panel refreshed on an end cannot
// loop.
#pragma once

#include <functional>

#include "data/DateTime.h"
#include "platform/core/Component.h"
#include "platform/ioc/Signal.h"

namespace platform::ui {
class Text;
}

namespace monetisation {

class TimerText : public platform::core::Component {
 public:
  using Clock = std::function<data::DateTime()>;

  platform::ui::Text* timerText = nullptr;  // null: the Text on this object
  platform::ioc::Signal<> TimerEndSignal;

  void StartTimer(const data::DateTime& endDate, Clock clock);
  // Stops a running countdown; its panel keeps listening for the next one.
  void StopTimer();
  bool IsRunning() const { return running; }
  // The shown text for a number of seconds left.
  static std::string Format(double secondsLeft);

  void Update() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  void Show(double secondsLeft);
  platform::ui::Text* Label();

  data::DateTime end;
  Clock clock;
  bool running = false;
};

}  // namespace monetisation
