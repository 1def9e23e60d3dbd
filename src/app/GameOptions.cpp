/*
 * Turns the command line into a GameOptions and holds the usage text. Parse goes through the
 * arguments once from left to right, checks each value and stores it, so a repeated option keeps
 * its last value. It answers nullopt when all is well and otherwise a text to show. It stops at
 * the first problem with the earlier options already stored, so the result is complete only after
 * nullopt.
 */
#include "app/GameOptions.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace app {

namespace {
// The whole text as one number of T within [min, max]: no sign other than '-', no spaces, no
// rest, nothing out of T's range, and for floating-point values nothing infinite or NaN.
template <class T>
bool ParseNumber(const char* text, T& out, T min, T max) {
  // A null text means the option was the last argument, so a missing value and an empty one are
  // refused alike.
  if (!text || !*text) return false;
  const char* end = text + std::strlen(text);
  T value{};
  const auto [stop, error] = std::from_chars(text, end, value);
  // The parser stops at the first character that does not fit: "12abc" reads as 12 but leaves stop
  // short of end, and "1.5" fails the same way for a whole number.
  if (error != std::errc() || stop != end) return false;
  // The texts "nan" and "inf" parse as floating-point values, and NaN would slip through the range
  // test below, because every comparison with it is false.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return false;
  if (value < min || value > max) return false;
  // Written only once all tests have passed, so a refused text leaves the caller's value as it
  // was.
  out = value;
  return true;
}

// "WIDTHxHEIGHT", each side within [min, max].
bool ParseSize(const char* text, int& width, int& height, int min, int max) {
  if (!text) return false;
  const std::string_view all(text);
  // The first small x splits the text: "720x1280" gives 720 and 1280, while "720x1280x2" leaves
  // "1280x2" for the height, which ParseNumber refuses.
  const size_t x = all.find('x');
  if (x == std::string_view::npos) return false;
  // Copied into strings because ParseNumber needs text that ends in a null, which a part of a view
  // does not have.
  const std::string w(all.substr(0, x)), h(all.substr(x + 1));
  return ParseNumber(w.c_str(), width, min, max) && ParseNumber(h.c_str(), height, min, max);
}
}  // namespace

// Plain ASCII ranges, whatever the locale. "level_2" passes, while "../x" fails at its first
// character; 64 characters are allowed and 65 are not.
bool GameOptions::IsLevelDataName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

// The limits and defaults are written out by hand here, and the limits again in Parse's messages,
// so a changed limit has to be changed in each place.
const char* GameOptions::Usage() {
  return "usage: game [options]\n"
         "  --headless               no window and no sound; fixed 1/60 s frames as fast as possible\n"
         "  --frames N               stop after N frames\n"
         "  --seconds S              stop after S seconds of game time (at most 100000)\n"
         "  --data-dir DIR           folder for the save file and preferences\n"
         "  --seed N                 seed of every random choice of the run (0 to 4294967295)\n"
         "  --window WxH             window size (default 720x1280, each side 64 to 8192)\n"
         "  --screenshot FILE        write the last frame as a PNG (needs a window: not with --headless)\n"
         "  --remote-config-delay S  seconds before the local remote configuration is ready (at most 3600)\n"
         "  --no-remote-config       the remote configuration never becomes ready\n"
         "  --sdk-init-delay S       seconds before the local monetisation SDK initialises (at most 3600)\n"
         "  --no-ads                 advertisements never have fill: none is ever ready\n"
         "  --store-answer A         the store answers a confirmed purchase with A: cancelled or failed\n"
         "  --autoplay               a built-in pilot plays through the touch input\n"
         "  --pilot NAME             which pilot plays (implies --autoplay): default, or weak (reacts late,\n"
         "                           buys only towers)\n"
         "  --until-state N          stop once the campaign's Nth state is won (exit 1 if the run ends first)\n"
         "  --content DIR            content folder (default: the one built with)\n"
         "  --verbose                print every log message\n"
         "  --record-audio FILE      record the mixed sound of the run to a WAV file (works with --headless)\n"
         "  --debug-panel            open the debug panel at start (F1 or a three-finger tap toggles it)\n"
         "  --write-level-data NAME  write the main scene's level data to\n"
         "                           <data-dir>/Varndale/Data/RemoteData/RemoteConfigLevels_NAME.json and exit\n";
}

std::optional<std::string> GameOptions::Parse(int argc, char** argv, GameOptions& out) {
  // Starts at 1, as argv[0] is the program. The clash of --headless with --screenshot is tested
  // only after the loop, so their order does not matter.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves i on to the value, so an option may call it only once. It takes the next argument
    // whatever it looks like, and gives null when there is none.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    auto bad = [&](const char* what) { return std::optional<std::string>(arg + ": " + what); };
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--frames") {
      // T is deduced from the target and both bounds together, so their types must agree: 0L for a
      // long, 0.0 for a double, 0.f for a float.
      if (!ParseNumber(value(), out.frames, 0L, std::numeric_limits<long>::max()))
        return bad("expected a number of frames");
    } else if (arg == "--seconds") {
      // The game clock is a float: far beyond this it no longer advances by a frame, and the
      // run would never end.
      if (!ParseNumber(value(), out.seconds, 0.0, MaxSeconds))
        return bad("expected a number of seconds from 0 to 100000");
    } else if (arg == "--data-dir") {
      const char* v = value();
      if (!v || !*v) return bad("expected a folder");
      out.dataDir = v;
    } else if (arg == "--seed") {
      // Seeds are 32-bit: a larger number is refused rather than wrapped onto another seed.
      if (!ParseNumber(value(), out.seed, uint32_t{0}, std::numeric_limits<uint32_t>::max()))
        return bad("expected an integer from 0 to 4294967295");
    } else if (arg == "--window") {
      // Read into locals because ParseSize may have written the width before it refuses the
      // height; the options change only when both are good.
      int w = 0, h = 0;
      if (!ParseSize(value(), w, h, 64, 8192))
        return bad("expected WIDTHxHEIGHT, each from 64 to 8192, for example 720x1280");
      out.windowWidth = w;
      out.windowHeight = h;
    } else if (arg == "--screenshot") {
      const char* v = value();
      if (!v || !*v) return bad("expected a file name");
      out.screenshot = v;
    } else if (arg == "--remote-config-delay") {
      if (!ParseNumber(value(), out.remoteConfigDelay, 0.f, 3600.f))
        return bad("expected a number of seconds from 0 to 3600 (--no-remote-config for never)");
    } else if (arg == "--no-remote-config") {
      out.noRemoteConfig = true;
    } else if (arg == "--sdk-init-delay") {
      if (!ParseNumber(value(), out.sdkInitDelay, 0.f, 3600.f))
        return bad("expected a number of seconds from 0 to 3600");
    } else if (arg == "--no-ads") {
      out.noAds = true;
    } else if (arg == "--store-answer") {
      const char* v = value();
      // Null becomes an empty text, so a missing answer fails the same test as a wrong one.
      const std::string answer = v ? v : "";
      if (answer != "cancelled" && answer != "failed") return bad("expected cancelled or failed");
      out.storeAnswer = answer;
    } else if (arg == "--autoplay") {
      out.autoplay = true;
    } else if (arg == "--pilot") {
      const char* v = value();
      const std::string_view name = v ? v : "";
      if (name != "default" && name != "weak") return bad("expected default or weak");
      out.pilot = name;
      out.autoplay = true;
    } else if (arg == "--until-state") {
      // Starts from 1 because the run takes 0 to mean that no target is set.
      if (!ParseNumber(value(), out.untilState, 1, std::numeric_limits<int>::max()))
        return bad("expected a state number from 1");
    } else if (arg == "--content") {
      const char* v = value();
      if (!v || !*v) return bad("expected a folder");
      out.contentDir = v;
    } else if (arg == "--record-audio") {
      const char* v = value();
      if (!v || !*v) return bad("expected a file name");
      out.recordAudio = v;
    } else if (arg == "--verbose") {
      out.verbose = true;
    } else if (arg == "--debug-panel") {
      out.debugPanel = true;
    } else if (arg == "--write-level-data") {
      // The name becomes part of a file name: nothing that could leave the folder.
      const char* v = value();
      if (!v || !IsLevelDataName(v)) return bad("expected a name of 1 to 64 letters, digits, '_' or '-'");
      out.writeLevelData = v;
    } else if (arg == "--help" || arg == "-h") {
      // Help travels the same way as an error, so the caller gets a text and no later argument is
      // read.
      return std::string(Usage());
    } else {
      return "unknown option " + arg + "\n" + Usage();
    }
  }
  // The headless renderer draws nothing, so there would be no picture to write.
  if (out.headless && !out.screenshot.empty())
    return std::string(
        "--screenshot: needs a window and writes nothing with --headless (drop --headless; "
        "SDL_VIDEODRIVER=offscreen gives a window without a display)");
  return std::nullopt;
}

}  // namespace app
