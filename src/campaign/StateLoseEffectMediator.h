// Starts the lose effect when the camp falls (StartStateLoseEffectSignal, sent by the camp
// once): the game model shows a loss in progress.
#pragma once

#include "campaign/StateLoseEffectView.h"
#include "platform/ioc/MediatorOf.h"

namespace shared {
struct StartStateLoseEffectSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace data {
class IGameModel;
}

namespace campaign {

class StateLoseEffectMediator : public platform::ioc::MediatorOf<StateLoseEffectView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

 private:
  data::IGameModel* gameModel = nullptr;
  shared::StartStateLoseEffectSignal* startStateLoseEffectSignal = nullptr;
};

}  // namespace campaign
