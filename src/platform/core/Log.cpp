/*
 * Sends messages through Write, which counts errors, then hands the message to the sink or,
 * without one, prints it to stderr. LogCapture borrows that one shared sink, so nested captures
 * must end in reverse order of creation.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform::core {
namespace {
struct LogState {
  Log::Sink sink;
  int errors = 0;
  bool quiet = false;
};
LogState& State() {
  // Built on first use, so logging also works while other static objects are being initialised.
  static LogState state;
  return state;
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  auto& s = State();
  if (level == LogLevel::Error) ++s.errors;
  if (s.sink) {
    s.sink(level, message);
    return;
  }
  if (level == LogLevel::Info && s.quiet) return;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // A string_view need not end in a null character, so its length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

int Log::ErrorCount() { return State().errors; }
void Log::ResetErrorCount() { State().errors = 0; }

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(State().sink);
  State().sink = std::move(sink);
  return previous;
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

LogCapture::LogCapture() {
  errorsBefore = Log::ErrorCount();
  // The sink holds this pointer, so the capture must stay at one address until its destructor puts
  // the previous sink back.
  previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++errors_;
    text_.append(level == LogLevel::Error ? "E " : "I ");
    text_.append(message);
    text_.push_back('\n');
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const { return text_.find(text) != std::string::npos; }

}  // namespace platform::core
