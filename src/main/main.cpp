// The game executable: windowed by default, headless with --headless. Prints the run's
// summary as one JSON line on standard output when it ends.
#include <cstdio>
#include <utility>

#include "app/GameApplication.h"
#include "app/GameOptions.h"
#include "autopilot/Autopilot.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
  app::GameOptions options;
  if (auto message = app::GameOptions::Parse(argc, argv, options)) {
    std::fprintf(stderr, "%s\n", message->c_str());
    return 2;
  }
  platform::core::Log::SetQuiet(!options.verbose);
  int code = 1;
  std::string summary;
  {
    app::PilotFactory pilot = options.pilot == "weak" ? autopilot::Autopilot::Factory(autopilot::PilotHabits::Weak())
                                                      : app::PilotFactory(&autopilot::Autopilot::Create);
    app::GameApplication game(options, std::move(pilot));
    if (game.Boot()) code = game.Run();
    summary = game.SummaryJson();
  }
  std::printf("%s\n", summary.c_str());
  return code;
}
