// Brings the game back after the player revives a fallen camp: play resumes, the intact camp
// body replaces the ruin, the camera returns to the soldier and every enemy on the field dies.
// The camp's and the soldier's mediators hear the same ReviveBaseSignal for their own parts.
#pragma once

#include "platform/ioc/Command.h"

namespace shared {
struct KillAllEnemiesSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace data {
class CommonOptions;
class IGameModel;
}  // namespace data

namespace player {

class ReviveBaseCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  data::IGameModel* gameModel = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  shared::KillAllEnemiesSignal* killAllEnemiesSignal = nullptr;
};

}  // namespace player
