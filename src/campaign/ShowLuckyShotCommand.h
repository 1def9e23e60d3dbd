// Marks a lucky shot on the soldier: a fresh copy of the lucky-shot effect as his child,
// played once and destroyed when it ends. Run by ShowLuckyShotSignal, which an enemy sends
// when a hit of the lucky-shot amount lands on it.
#pragma once

#include "platform/ioc/Command.h"

namespace shared {
class PrefabsManager;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace data {
class CommonOptions;
}

namespace campaign {

class ShowLuckyShotCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  shared::PrefabsManager* prefabsManager = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
};

}  // namespace campaign
