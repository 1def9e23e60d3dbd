// Shows the level number once, when the text registers, from the preference store.
#pragma once

#include "campaign/LevelNumberText.h"
#include "platform/ioc/Mediator.h"

namespace platform::ioc {
class Injector;
}
namespace platform::storage {
class PreferenceStore;
}

namespace campaign {

class LevelNumberTextMediator : public platform::ioc::Mediator {
 public:
  LevelNumberText* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override {}

 private:
  platform::storage::PreferenceStore* preferences = nullptr;
};

}  // namespace campaign
