// Runs on the first state win in a load of the main scene (bound once): the level-win
// analytics event. Later wins before the next load reach only the signal's listeners.
#pragma once

#include "platform/ioc/Command.h"

namespace campaign {

class ProcessLevelWinCommand : public platform::ioc::Command {
 public:
  void Execute() override;
};

}  // namespace campaign
