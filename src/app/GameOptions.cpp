#include "app/GameOptions.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace app {

namespace {
template <class T>
bool ParseNumber(const char* text, T& out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<T>(std::strtod(text, &end));
  } else {
    out = static_cast<T>(std::strtoll(text, &end, 10));
  }
  return end && *end == '\0';
}
}  // namespace

const char* GameOptions::Usage() {
  return "usage: game [options]\n"
         "  --headless               no window and no sound; fixed 1/60 s frames as fast as possible\n"
         "  --frames N               stop after N frames\n"
         "  --seconds S              stop after S seconds of game time\n"
         "  --data-dir DIR           folder for the save file and preferences\n"
         "  --seed N                 seed of every random choice of the run\n"
         "  --window WxH             window size (default 720x1280)\n"
         "  --screenshot FILE        write the last frame as a PNG\n"
         "  --remote-config-delay S  seconds before the local remote configuration is ready\n"
         "  --no-remote-config       the remote configuration never becomes ready\n"
         "  --autoplay               a built-in pilot plays through the touch input\n"
         "  --until-state N          stop once the campaign's Nth state is won (exit 1 if the run ends first)\n"
         "  --content DIR            content folder (default: the one built with)\n"
         "  --verbose                print every log message\n";
}

std::optional<std::string> GameOptions::Parse(int argc, char** argv, GameOptions& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    auto bad = [&](const char* what) { return std::optional<std::string>(arg + ": " + what); };
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--frames") {
      if (!ParseNumber(value(), out.frames) || out.frames < 0) return bad("expected a number of frames");
    } else if (arg == "--seconds") {
      if (!ParseNumber(value(), out.seconds) || out.seconds < 0) return bad("expected a number of seconds");
    } else if (arg == "--data-dir") {
      const char* v = value();
      if (!v || !*v) return bad("expected a folder");
      out.dataDir = v;
    } else if (arg == "--seed") {
      long long seed = 0;
      if (!ParseNumber(value(), seed) || seed < 0) return bad("expected a non-negative integer");
      out.seed = static_cast<uint32_t>(seed);
    } else if (arg == "--window") {
      const char* v = value();
      int w = 0, h = 0;
      if (!v || std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192)
        return bad("expected WIDTHxHEIGHT, for example 720x1280");
      out.windowWidth = w;
      out.windowHeight = h;
    } else if (arg == "--screenshot") {
      const char* v = value();
      if (!v || !*v) return bad("expected a file name");
      out.screenshot = v;
    } else if (arg == "--remote-config-delay") {
      if (!ParseNumber(value(), out.remoteConfigDelay) || out.remoteConfigDelay < 0)
        return bad("expected a number of seconds");
    } else if (arg == "--no-remote-config") {
      out.noRemoteConfig = true;
    } else if (arg == "--autoplay") {
      out.autoplay = true;
    } else if (arg == "--until-state") {
      if (!ParseNumber(value(), out.untilState) || out.untilState < 1) return bad("expected a state number from 1");
    } else if (arg == "--content") {
      const char* v = value();
      if (!v || !*v) return bad("expected a folder");
      out.contentDir = v;
    } else if (arg == "--verbose") {
      out.verbose = true;
    } else if (arg == "--help" || arg == "-h") {
      return std::string(Usage());
    } else {
      return "unknown option " + arg + "\n" + Usage();
    }
  }
  return std::nullopt;
}

}  // namespace app
