// Shows the save notice once the start has read the save file: the start command runs before
// any view of the scene gets its mediator, so the notice is known by then.
#pragma once

#include "app/SaveNoticeView.h"
#include "platform/ioc/MediatorOf.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
}

namespace app {

class SaveNoticeMediator : public platform::ioc::MediatorOf<SaveNoticeView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;

 private:
  data::DataManager* dataManager = nullptr;
};

}  // namespace app
