// After the one configured state is won, asks the store platform for an in-app review: a
// review flow is requested and, when it comes without an error, launched. Any error ends it
// quietly; a game without the review service asks nothing.
#pragma once

#include "platform/ioc/Command.h"
#include "platform/routines/Routine.h"

namespace platform::ioc {
class Injector;
}
namespace platform::sdk {
class IReview;
}
namespace data {
class ICampaignProgress;
class StatesOptions;
}  // namespace data
namespace analytics {
class EventsManager;
}
namespace shared {
class CoroutineExecutor;
}

namespace app {

class TryShowRateUsCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  static platform::routines::Routine ReviewRoutine(platform::sdk::IReview* review, analytics::EventsManager* events);

  data::StatesOptions* statesOptions = nullptr;
  data::ICampaignProgress* statesManager = nullptr;
  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  platform::sdk::IReview* review = nullptr;
};

}  // namespace app
