// The monetisation SDK that works offline: it initialises a set real-time delay after
// Install, like a real one reaching its servers, and owns the local advertisements and
// analytics, the store and the in-app review. Install publishes it as the world's
// IMonetisationSdk, IAds, IAnalytics, IStore and IReview.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/IMonetisationSdk.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalReview.h"
#include "platform/sdk/LocalStore.h"
#include "platform/sdk/OnceListeners.h"

namespace platform::core {
class World;
}
namespace platform::storage {
class Storage;
class TextWriter;
}  // namespace platform::storage

namespace platform::sdk {

class LocalSdk : public IMonetisationSdk {
 public:
  static constexpr double DefaultInitDelay = 0.3;

  struct Settings {
    double initDelaySeconds = DefaultInitDelay;  // real seconds from Install
    bool noAds = false;                          // no advertisement is ever ready (--no-ads)
    LocalAds::Timing adTiming{};
    std::string sessionId;       // empty: a new one
    std::string storeCatalogue;  // the store's products file (empty: no products)
    LocalStore::ForcedAnswer storeAnswer = LocalStore::ForcedAnswer::None;
    storage::TextWriter* analyticsWriter = nullptr;  // where analytics lines go (none: at once)
  };

  LocalSdk(storage::Storage& storage, Settings settings);
  ~LocalSdk() override;
  LocalSdk(const LocalSdk&) = delete;
  LocalSdk& operator=(const LocalSdk&) = delete;

  // Publishes the three facilities and starts counting towards initialisation each frame.
  // Uninstall (also run by the destructor) must happen while the world still exists.
  void Install(core::World& world);
  void Uninstall();

  bool IsInitialized() const override { return initialized; }
  // The listener runs once, when the SDK initialises; one added afterwards never runs (id 0).
  int AddInitializedListener(std::function<void()> listener) override;
  void RemoveInitializedListener(int id) override;

  LocalAds& ads() { return ads_; }
  LocalAnalytics& analytics() { return analytics_; }
  LocalStore& store() { return store_; }
  LocalReview& review() { return review_; }

 private:
  void Advance(double unscaledSeconds);
  void Initialize();

  LocalAnalytics analytics_;
  LocalAds ads_;
  LocalStore store_;
  LocalReview review_;
  double initDelay;
  double elapsed = 0;
  bool initialized = false;
  core::World* world_ = nullptr;
  int hook = 0;
  OnceListeners listeners_;
};

}  // namespace platform::sdk
