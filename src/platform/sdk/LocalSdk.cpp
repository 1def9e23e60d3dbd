#include "platform/sdk/LocalSdk.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/IAds.h"
#include "platform/sdk/IAnalytics.h"

namespace platform::sdk {

LocalSdk::LocalSdk(storage::Storage& storage, Settings settings)
    : analytics_(storage, settings.sessionId.empty() ? LocalAnalytics::NewSessionId() : settings.sessionId),
      ads_(settings.noAds, &analytics_, settings.adTiming),
      initDelay(settings.initDelaySeconds) {}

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
}

void LocalSdk::Uninstall() {
  if (!world_) return;
  ads_.Uninstall();
  world_->RemovePhaseHook(hook);
  if (world_->Facility<IMonetisationSdk>() == this) world_->SetFacility<IMonetisationSdk>(nullptr);
  if (world_->Facility<IAds>() == &ads_) world_->SetFacility<IAds>(nullptr);
  if (world_->Facility<IAnalytics>() == &analytics_) world_->SetFacility<IAnalytics>(nullptr);
  world_ = nullptr;
  hook = 0;
}

void LocalSdk::Advance(double unscaledSeconds) {
  if (initialized) return;
  elapsed += unscaledSeconds;
  if (elapsed >= initDelay) Initialize();
}

void LocalSdk::Initialize() {
  initialized = true;
  core::Log::Info("LocalSdk -> initialised");
  ads_.Start();
  std::vector<std::pair<int, std::function<void()>>> pending = std::move(listeners_);
  listeners_.clear();
  firing = &pending;
  for (auto& [id, listener] : pending) {
    if (!listener) continue;  // removed by an earlier listener
    // A listener may remove itself while it runs: call a copy.
    std::function<void()> call = listener;
    call();
  }
  firing = nullptr;
}

int LocalSdk::AddInitializedListener(std::function<void()> listener) {
  if (initialized || !listener) return 0;
  const int id = nextListenerId++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void LocalSdk::RemoveInitializedListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  if (firing) {
    for (auto& entry : *firing)
      if (entry.first == id) entry.second = nullptr;
  }
}

}  // namespace platform::sdk
