// The analytics back end as the game sees it: design events (one text, the event name
// followed by its parameters, each after a colon, with a number), progression events, the
// standard level and tutorial events and suggested rewarded placements.
#pragma once

#include <string>

namespace platform::sdk {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void DesignEvent(const std::string& text, float value) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& name, int value) = 0;
  virtual void LevelStarted(int level) = 0;
  virtual void LevelCompleted(int level) = 0;
  virtual void LevelFailed(int level) = 0;
  virtual void TutorialStepStarted(int step) = 0;
  virtual void TutorialStepCompleted(int step) = 0;
  virtual void TutorialStepFailed(int step) = 0;
  virtual void SuggestedRewarded(const std::string& placement) = 0;
};

// "Start", "Complete" and so on, as the event texts spell a status.
const char* ProgressionStatusName(ProgressionStatus status);

}  // namespace platform::sdk
