/*
 * Starts the review routine when the current enemy state number equals the configured one and a
 * review service is present. The routine runs on the shared executor and waits for two answers in
 * turn, the request's and then the launch's, each written by a platform callback into a shared
 * ReviewAnswer.
 */
#include "app/TryShowRateUsCommand.h"

#include <memory>
#include <string>

#include "analytics/EventsManager.h"
#include "data/ICampaignProgress.h"
#include "data/StatesOptions.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/Wait.h"
#include "platform/sdk/IReview.h"
#include "shared/CoroutineExecutor.h"
#include "shared/Debugger.h"

namespace app {

namespace {

// One asynchronous answer; shared with the platform's callback, which may come after the
// routine (and the main scene) has gone.
struct ReviewAnswer {
  bool done = false;
  std::string error;
};

}  // namespace

void TryShowRateUsCommand::Inject(platform::ioc::Injector& in) {
  in(statesOptions);
  in(statesManager);
  in(coroutineExecutor);
  in(eventsManager);
  // Optional: review may stay null, which Execute checks before it starts the routine.
  in.Optional(review);
}

void TryShowRateUsCommand::Execute() {
  if (statesOptions->ShowRateUsAfterStateNum != statesManager->CurrentEnemyStateNum()) return;
  if (!review) return;
  coroutineExecutor->StartCoroutine(ReviewRoutine(review, eventsManager));
}

// Static, with its services passed in, so the routine uses nothing of the command after Execute
// returns.
platform::routines::Routine TryShowRateUsCommand::ReviewRoutine(platform::sdk::IReview* review,
                                                                analytics::EventsManager* events) {
  auto request = std::make_shared<ReviewAnswer>();
  review->RequestReviewFlow([request](const std::string& error) {
    request->error = error;
    request->done = true;
  });
  // The wait's lambda holds only a plain pointer; request, a local of the routine, keeps the
  // answer alive across the wait.
  const ReviewAnswer* requested = request.get();
  co_await platform::routines::WaitUntil([requested] { return requested->done; });
  if (!requested->error.empty()) {
    shared::Debugger::Log("TryShowRateUsCommand -> Review flow not available: " + requested->error);
    events->LogReviewRequested("unavailable");
    co_return;
  }
  // Logged before the launch call, so it records the attempt, not its result.
  events->LogReviewRequested("launched");
  auto launch = std::make_shared<ReviewAnswer>();
  review->LaunchReviewFlow([launch](const std::string& error) {
    launch->error = error;
    launch->done = true;
  });
  const ReviewAnswer* launched = launch.get();
  co_await platform::routines::WaitUntil([launched] { return launched->done; });
}

}  // namespace app
