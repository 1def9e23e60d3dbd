// Starts the win effect when a state is won (StartStateWinEffectSignal: the game model shows
// a win in progress) and clears the kept fireworks once the next state's play begins
// (LevelPlayStartSignal).
#pragma once

#include "campaign/StateWinEffectView.h"
#include "platform/ioc/MediatorOf.h"

namespace platform::ioc {
class Injector;
}
namespace app {
struct LevelPlayStartSignal;
struct StartStateWinEffectSignal;
}  // namespace app
namespace data {
class IGameModel;
}

namespace campaign {

class StateWinEffectMediator : public platform::ioc::MediatorOf<StateWinEffectView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

 private:
  void ProcessStateWin(IEnemyState* state);

  data::IGameModel* gameModel = nullptr;
  app::StartStateWinEffectSignal* startStateWinEffectSignal = nullptr;
  app::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
};

}  // namespace campaign
