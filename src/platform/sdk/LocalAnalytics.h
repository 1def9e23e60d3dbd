// Analytics that work offline: every event becomes one JSON line appended to
// "analytics.jsonl" in the data folder (time, session, event name, parameters), so a run can
// be read back line by line. A line cut by a crash is dropped when the next run opens the file.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "platform/sdk/IAnalytics.h"

namespace platform::storage {
class Storage;
class TextWriter;
}  // namespace platform::storage

namespace platform::sdk {

class LocalAnalytics : public IAnalytics {
 public:
  static constexpr std::string_view FileName = "analytics.jsonl";

  // Opens the file: a last line without its newline (an append a crash stopped) is cut off
  // and logged. `sessionId` names this run of the application in every line. With a writer,
  // lines are handed to it (a background one adds them off the frame, many at a time);
  // without, each is added at once.
  LocalAnalytics(storage::Storage& storage, std::string sessionId, storage::TextWriter* writer = nullptr);

  // A fresh id for a run: random hex, unrelated to the game's seeded random numbers.
  static std::string NewSessionId();
  // The local date-time of now, ISO 8601 with milliseconds and the UTC offset.
  static std::string NowText();

  // Appends one line {"time", "session", "event", "params"}. After a failed append the rest
  // of the run's events are dropped (logged once): a half-written line must not be followed.
  void Record(std::string_view event, const nlohmann::json& params);

  // A design event's name is its text up to the first ":"; the parts after it are its "args".
  void DesignEvent(const std::string& text, float value) override;
  void ProgressionEvent(ProgressionStatus status, const std::string& name, int value) override;
  void LevelStarted(int level) override;
  void LevelCompleted(int level) override;
  void LevelFailed(int level) override;
  void TutorialStepStarted(int step) override;
  void TutorialStepCompleted(int step) override;
  void TutorialStepFailed(int step) override;
  void SuggestedRewarded(const std::string& placement) override;

  const std::string& sessionId() const { return session; }
  // Events written, and whether writing has stopped after a failure.
  int RecordedCount() const { return recorded; }
  bool Stopped() const { return stopped; }

 private:
  storage::Storage& storage_;
  storage::TextWriter* writer_;
  std::string session;
  int recorded = 0;
  bool stopped = false;
};

}  // namespace platform::sdk
