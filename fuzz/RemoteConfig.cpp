// The remote configuration: the local service reading "remote_config.json", then every value
// of the game's remote-aware options read from it (the lists parsed from their JSON texts).
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "data/RemoteConfigOptions.h"
#include "platform/core/World.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/Storage.h"

namespace {
fuzz::ScratchFolder* folder = nullptr;

// The game's values, each read twice: the lists are parsed at the first read and kept.
void ReadEveryValue(const data::RemoteConfigOptions& o) {
  for (int pass = 0; pass < 2; ++pass) {
    o.EnableIntersOnWaveStart();
    o.EnableIntersOnStateWinNoThanks();
    o.EnableIntersOnCampDestroyed();
    o.EnableIntersOnPlayerDeath();
    o.InterTimerStartState();
    o.InterAfterRewardedDelayTime();
    o.InterGlobalDelayTime();
    o.StarterPackShowingStateNum();
    o.CoinsButtonShowingDelay();
    o.CoinsButtonShowingTime();
    o.EnableBanner();
    o.CoinsRvInflation();
    o.CompleteInterTimerStartState();
    o.EnableIntersOnAttackStart();
    o.EnableShop();
    o.ShopShowingStateNum();
    o.ShowOfferOnLastWave();
    o.ShowOfferOnStateWin();
    o.PlayerSpeedMultiplier();
    for (const auto& offer : o.StoreOffers())
      for (const auto& item : offer.BuyerItems) item.ValueAmount();
    o.InnerOffers();
    o.CoinsButtonStateInfos();
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  folder = new fuzz::ScratchFolder();
  std::atexit([] { delete folder; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::sdk::LocalRemoteConfig;
  platform::storage::Storage storage(folder->Path());
  fuzz::WriteFile(folder->Path() / LocalRemoteConfig::FileName, data, size);
  platform::core::World world;
  LocalRemoteConfig config(storage, 0.0);
  config.Install(world);
  world.Frame(1.f / 60);
  if (!config.IsReady()) std::abort();
  auto* options = world.CreateGameObject("Options").AddComponent<data::RemoteConfigOptions>();
  options->SetRemoteConfig(&config);
  ReadEveryValue(*options);
  // Every key of the file through every getter, whatever its value's type.
  nlohmann::json root;
  std::string error;
  if (platform::storage::ParseJson(fuzz::TextOf(data, size), root, error) && root.is_object()) {
    for (const auto& [key, value] : root.items()) {
      config.GetBool(key, false);
      config.GetInt(key, 0);
      config.GetDouble(key, 0);
      config.GetString(key, "");
    }
  }
  config.Uninstall();
  return 0;
}
