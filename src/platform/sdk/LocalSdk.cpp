/*
 * Ties the offline advertisements, analytics, store and review to one world and plays the start-up
 * delay of an SDK. Install publishes them as the world's facilities and hooks the frame start;
 * Advance then adds up real time until the delay has passed, and Initialize starts the
 * advertisements and tells the listeners. Elapsed time and the initialised state survive
 * Uninstall, so a later Install carries on from them.
 */
#include "platform/sdk/LocalSdk.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/IAds.h"
#include "platform/sdk/IAnalytics.h"

namespace platform::sdk {

LocalSdk::LocalSdk(storage::Storage& storage, Settings settings)
    : analytics_(storage, settings.sessionId.empty() ? LocalAnalytics::NewSessionId() : settings.sessionId,
                 settings.analyticsWriter),
      ads_(settings.noAds, &analytics_, settings.adTiming),
      store_(storage, &analytics_),
      review_(&analytics_),
      initDelay(settings.initDelaySeconds) {
  store_.SetForcedAnswer(settings.storeAnswer);
  if (!settings.storeCatalogue.empty()) store_.LoadCatalogue(settings.storeCatalogue);
}

LocalSdk::~LocalSdk() { Uninstall(); }

void LocalSdk::Install(core::World& world) {
  Uninstall();
  world_ = &world;
  world.SetFacility<IMonetisationSdk>(this);
  world.SetFacility<IAds>(&ads_);
  world.SetFacility<IAnalytics>(&analytics_);
  // Hooked before the advertisements, so that they count from the frame the SDK starts.
  hook = world.AddPhaseHook(core::World::Phase::FrameStart, [this] { Advance(world_->time().unscaledDeltaTime); });
  ads_.Install(world);
  world.SetFacility<IStore>(&store_);
  world.SetFacility<IReview>(&review_);
  store_.Install(world);
  review_.Install(world);
}

void LocalSdk::Uninstall() {
  if (!world_) return;
  ads_.Uninstall();
  store_.Uninstall();
  review_.Uninstall();
  // A facility is cleared only while it still points here, so one that another object has
  // published since is left in place.
  if (world_->Facility<IStore>() == &store_) world_->SetFacility<IStore>(nullptr);
  if (world_->Facility<IReview>() == &review_) world_->SetFacility<IReview>(nullptr);
  world_->RemovePhaseHook(hook);
  if (world_->Facility<IMonetisationSdk>() == this) world_->SetFacility<IMonetisationSdk>(nullptr);
  if (world_->Facility<IAds>() == &ads_) world_->SetFacility<IAds>(nullptr);
  if (world_->Facility<IAnalytics>() == &analytics_) world_->SetFacility<IAnalytics>(nullptr);
  world_ = nullptr;
  hook = 0;
}

void LocalSdk::Advance(double unscaledSeconds) {
  if (initialized) return;
  // With a delay of 0.5 and frames of 0.2 seconds the third frame initialises; a delay of 0 does
  // so on the first.
  elapsed += unscaledSeconds;
  if (elapsed >= initDelay) Initialize();
}

void LocalSdk::Initialize() {
  // Set before the listeners run, so one added from inside a listener gets 0 and is not kept. The
  // advertisements start first, so listeners can already find them ready.
  initialized = true;
  core::Log::Info("LocalSdk -> initialised");
  ads_.Start();
  listeners_.Fire();
}

int LocalSdk::AddInitializedListener(std::function<void()> listener) {
  return initialized ? 0 : listeners_.Add(std::move(listener));
}

void LocalSdk::RemoveInitializedListener(int id) { listeners_.Remove(id); }

}  // namespace platform::sdk
