// The game's command-line options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct GameOptions {
  // The longest --seconds the float game clock can still count out frame by frame.
  static constexpr double MaxSeconds = 100000;

  bool headless = false;
  long frames = -1;     // stop after this many frames (-1: no limit)
  double seconds = -1;  // stop after this much game time (-1: no limit)
  std::string dataDir;  // empty: the XDG data folder
  uint32_t seed = 1;
  std::string contentDir;  // empty: the content folder the game was built with
  std::string screenshot;  // PNG written after the last frame
  int windowWidth = 720;
  int windowHeight = 1280;
  float remoteConfigDelay = 0.5f;
  bool noRemoteConfig = false;
  float sdkInitDelay = 0.3f;
  bool noAds = false;
  // "cancelled" or "failed": how the store answers a confirmed purchase (empty: it buys).
  std::string storeAnswer;
  bool autoplay = false;
  // Which built-in pilot plays (--pilot): "default", or "weak" (late reactions, towers only).
  std::string pilot = "default";
  int untilState = -1;
  bool verbose = false;
  // The mixed sound output is written here as WAV (empty: not recorded).
  std::string recordAudio;
  // The debug panel is open from the start (a windowed build with the panel).
  bool debugPanel = false;
  // Writes the level data of the main scene under this name to the data folder and exits.
  std::string writeLevelData;
  // The first scene; tests start from the main scene of a small content folder.
  std::string startScene = "LoadingScene";

  // Parses argv; on a bad option (a value out of its range included, and --screenshot with
  // --headless) returns the message to show.
  static std::optional<std::string> Parse(int argc, char** argv, GameOptions& out);
  static const char* Usage();
  // A name the level data may be written under: 1 to 64 of A-Z, a-z, 0-9, '_' and '-'.
  static bool IsLevelDataName(std::string_view name);
};

}  // namespace app
