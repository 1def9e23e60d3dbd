// Local values of every remotely configurable setting. Each property answers the local field
// until the remote configuration is ready, then the remote value (keys and defaults in DVR);
// the choice is made at every read. The three list properties parse their remote JSON text
// once, on first use after readiness, and keep that parse for the life of the record.
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "data/BaseOptions.h"
#include "data/OfferRecords.h"

namespace platform::sdk {
class IRemoteConfig;
}

namespace data {

class RemoteConfigOptions : public BaseOptions {
 public:
  // Remote once the configuration is ready.
  bool EnableIntersOnWaveStart() const;
  bool EnableIntersOnStateWinNoThanks() const;
  bool EnableIntersOnCampDestroyed() const;
  bool EnableIntersOnPlayerDeath() const;
  int InterTimerStartState() const;
  int InterAfterRewardedDelayTime() const;
  int InterGlobalDelayTime() const;
  int StarterPackShowingStateNum() const;
  float CoinsButtonShowingDelay() const;
  float CoinsButtonShowingTime() const;
  bool EnableBanner() const;
  bool CoinsRvInflation() const;
  int CompleteInterTimerStartState() const;
  bool EnableIntersOnAttackStart() const;
  bool EnableShop() const;
  int ShopShowingStateNum() const;
  bool ShowOfferOnLastWave() const;
  bool ShowOfferOnStateWin() const;
  // The remote value is an integer: a multiplier of 2 doubles the speed, fractions stay local.
  float PlayerSpeedMultiplier() const;
  // The remote list when the configuration is ready and holds one (not the empty marker) that
  // parses to at least one entry; otherwise the local list.
  const std::vector<OfferData>& StoreOffers() const;
  const std::vector<InnerOfferData>& InnerOffers() const;
  const std::vector<CoinsButtonStateInfo>& CoinsButtonStateInfos() const;

  // Never remote.
  int RewardedButtonCoinsDefaultAmount() const { return rewardedButtonCoinsDefaultAmount; }
  int UpgradeTutorialShowingStateNum() const { return upgradeTutorialShowingStateNum; }
  int PlayerDeathEnablingStateNum() const { return playerDeathEnablingStateNum; }
  const std::vector<PopupOrderData>& ShowingOffersOrder() const { return showingOffersOrder; }
  glm::ivec2 MinMaxDailyAmountSoft() const { return minMaxDailyAmountSoft; }
  glm::ivec2 MinMaxDailyAmountHard() const { return minMaxDailyAmountHard; }
  int InterOnSessionStartDelayTime() const { return interOnSessionStartDelayTime; }

  // Binds the record and takes the context's remote configuration, when there is one.
  void OnBinding(platform::ioc::Injector& injectionBinder) override;
  void Visit(platform::content::FieldVisitor& v) override;

  // The remote configuration to follow (null: local values only). Set by OnBinding.
  void SetRemoteConfig(platform::sdk::IRemoteConfig* config) { remoteConfig = config; }
  bool IsRemoteReady() const;

 protected:
  // The remote-aware properties read these local values.
  int interGlobalDelayTime = 0;
  int interAfterRewardedDelayTime = 0;
  int interTimerStartState = 0;
  int completeInterTimerStartState = 0;
  int interOnSessionStartDelayTime = 0;
  bool enableIntersOnPlayerDeath = false;
  bool enableIntersOnCampDestroyed = false;
  bool enableIntersOnStateWinNoThanks = false;
  bool enableIntersOnWaveStart = false;
  bool enableIntersOnAttackStart = false;
  bool coinsRvInflation = false;
  float coinsButtonShowingDelay = 0;
  float coinsButtonShowingTime = 0;
  int rewardedButtonCoinsDefaultAmount = 0;
  std::vector<CoinsButtonStateInfo> coinsButtonStateInfos;
  int playerDeathEnablingStateNum = 0;
  int upgradeTutorialShowingStateNum = 0;
  float playerSpeedMultiplier = 1;
  bool enableBanner = true;
  int starterPackShowingStateNum = 0;
  bool enableShop = true;
  bool showOfferBeforeLastWave = false;
  bool showOfferOnStateWin = false;
  std::vector<OfferData> offers;
  std::vector<InnerOfferData> innerOffers;
  glm::ivec2 minMaxDailyAmountSoft{0};
  glm::ivec2 minMaxDailyAmountHard{0};
  std::vector<PopupOrderData> showingOffersOrder;
  int shopShowingStateNum = 0;
  // Remote lists, parsed once; an empty parse (or a failed one) stands for "use the local list".
  mutable std::optional<std::vector<OfferData>> parsedStoreOffers;
  mutable std::optional<std::vector<InnerOfferData>> parsedInnerOffers;
  mutable std::optional<std::vector<CoinsButtonStateInfo>> parsedCoinsButtonInfos;

 private:
  platform::sdk::IRemoteConfig* remoteConfig = nullptr;
};

}  // namespace data
