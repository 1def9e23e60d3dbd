// Starts the win effect when a state is won (StartStateWinEffectSignal: the game model shows
// a win in progress) and clears the kept fireworks once the next state's play begins
// (LevelPlayStartSignal).
#pragma once

#include "campaign/StateWinEffectView.h"
#include "platform/ioc/MediatorOf.h"

namespace shared {
struct LevelPlayStartSignal;
struct StartStateWinEffectSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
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
  shared::StartStateWinEffectSignal* startStateWinEffectSignal = nullptr;
  shared::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
};

}  // namespace campaign
