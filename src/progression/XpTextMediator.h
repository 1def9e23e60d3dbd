// Refreshes the experience counter on every kill. A dying enemy announces its death before it
// pays its experience, so the counter trails the total by the last kill's share.
#pragma once

#include "platform/ioc/MediatorOf.h"
#include "progression/XpTextView.h"

namespace platform::ioc {
class Injector;
}
namespace shared {
struct EnemyDeadSignal;
}
namespace data {
class DataManager;
}

namespace progression {

class XpTextMediator : public platform::ioc::MediatorOf<XpTextView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  void Refresh();

  data::DataManager* dataManager = nullptr;
  shared::EnemyDeadSignal* enemyDeadSignal = nullptr;
};

}  // namespace progression
