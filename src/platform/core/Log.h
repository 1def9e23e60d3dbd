// The engine's log: every message of the engine and of the game's log facade ends here.
// It is static on purpose (one log for the whole run, like the game's own log facade),
// counts the errors for the run's summary, and can be redirected by tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::core {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  static int ErrorCount();
  static void ResetErrorCount();
  // Replaces where messages go; an empty sink restores stderr. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // Stops writing Info messages to stderr (errors still count and still go to the sink).
  static void SetQuiet(bool quiet);
};

// Collects messages while alive and restores the previous sink when destroyed (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Errors() const { return errors_; }
  bool Contains(std::string_view text) const;
  const std::string& Text() const { return text_; }

 private:
  Log::Sink previous_;
  int errorsBefore = 0;
  int errors_ = 0;
  std::string text_;
};

}  // namespace platform::core
