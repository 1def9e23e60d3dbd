/*
 * Turns game events into JSON text and appends them to the analytics file, through the text writer
 * when one was given, else straight through the storage. The typed event methods only choose a
 * name and parameters; they meet in Record, which stamps the time and session and does the append.
 * The constructor and Record share the stopped flag: once the opening check or an append fails it
 * stays set, and later events are dropped at the top of Record.
 */
#include "platform/sdk/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TextWriter.h"

namespace platform::sdk {

using nlohmann::json;

LocalAnalytics::LocalAnalytics(storage::Storage& storage, std::string sessionId, storage::TextWriter* writer)
    : storage_(storage), writer_(writer), session(std::move(sessionId)) {
  // No value means the last line could not be checked, zero that nothing was cut, and a larger
  // number is the bytes removed.
  const std::optional<std::size_t> cut = storage_.CutTornLastLine(std::string(FileName));
  if (!cut) {
    // Appending behind a torn line would glue the next event onto it.
    core::Log::Error("LocalAnalytics -> " + storage_.FullPath(std::string(FileName)).string() +
                     " can't be checked; no analytics are written in this run");
    stopped = true;
  } else if (*cut > 0) {
    core::Log::Warning("LocalAnalytics -> " + storage_.FullPath(std::string(FileName)).string() + ": cut " +
                       std::to_string(*cut) + " bytes of a last line that a crash left unfinished");
  }
}

std::string LocalAnalytics::NewSessionId() {
  std::random_device device;
  // The clock is mixed into the seed so that runs still differ where the random device repeats its
  // values.
  std::mt19937_64 bits((static_cast<uint64_t>(device()) << 32) ^ device() ^
                       static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits()));
  return text;
}

std::string LocalAnalytics::NowText() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // strftime has no field for fractions of a second, so the milliseconds come from the same
  // instant and are padded to three digits: 7 becomes .007.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  char offset[8];
  std::strftime(offset, sizeof offset, "%z", &local);  // +0100
  std::string text = date;
  char ms[8];
  std::snprintf(ms, sizeof ms, ".%03d", static_cast<int>(millis < 0 ? millis + 1000 : millis));
  text += ms;
  const std::string zone = offset;
  // Puts the colon into the offset: +0100 is split after three characters and becomes +01:00. Text
  // of another length is added unchanged.
  text += zone.size() == 5 ? zone.substr(0, 3) + ":" + zone.substr(3) : zone;
  return text;
}

void LocalAnalytics::Record(std::string_view event, const json& params) {
  if (stopped) return;
  // An indent of -1 dumps without line breaks, and those inside strings are escaped, so the
  // newline added at the end is the only one in the record.
  const json line = {{"time", NowText()}, {"session", session}, {"event", event}, {"params", params}};
  // Texts come from the game and may not be valid UTF-8: replace rather than fail.
  std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace);
  text += '\n';
  const bool added = writer_ ? writer_->Append(std::string(FileName), std::move(text))
                             : storage_.AppendText(std::string(FileName), text);
  if (!added) {
    core::Log::Error("LocalAnalytics -> can't append to " + storage_.FullPath(std::string(FileName)).string() +
                     "; the rest of this run's analytics is dropped");
    stopped = true;
    return;
  }
  ++recorded;
}

void LocalAnalytics::DesignEvent(const std::string& text, float value) {
  // For "shop:buy:gold" the name is "shop" and the args are "buy" and "gold": each pass takes the
  // text between one colon and the next, or the end. Without a colon the whole text is the name
  // and args stays an empty array; two colons in a row give an empty arg.
  json args = json::array();
  const size_t colon = text.find(':');
  const std::string name = text.substr(0, colon);
  for (size_t start = colon; start != std::string::npos;) {
    const size_t next = text.find(':', start + 1);
    args.push_back(text.substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1));
    start = next;
  }
  Record(name, {{"text", text}, {"args", std::move(args)}, {"value", value}});
}

void LocalAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& name, int value) {
  Record("progression", {{"status", ProgressionStatusName(status)}, {"name", name}, {"value", value}});
}

void LocalAnalytics::LevelStarted(int level) { Record("level_started", {{"level", level}}); }
void LocalAnalytics::LevelCompleted(int level) { Record("level_completed", {{"level", level}}); }
void LocalAnalytics::LevelFailed(int level) { Record("level_failed", {{"level", level}}); }
void LocalAnalytics::TutorialStepStarted(int step) { Record("tutorial_step_started", {{"step", step}}); }
void LocalAnalytics::TutorialStepCompleted(int step) { Record("tutorial_step_completed", {{"step", step}}); }
void LocalAnalytics::TutorialStepFailed(int step) { Record("tutorial_step_failed", {{"step", step}}); }
void LocalAnalytics::SuggestedRewarded(const std::string& placement) {
  Record("rewarded_suggested", {{"placement", placement}});
}

}  // namespace platform::sdk
