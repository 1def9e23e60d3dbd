// Local values of every remotely configurable setting. Each property answers the local field
// until the remote configuration is ready, then the remote value (see DVR).
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "data/BaseOptions.h"
#include "data/OfferRecords.h"

namespace data {

class RemoteConfigOptions : public BaseOptions {
 public:
  // Never remote.
  int RewardedButtonCoinsDefaultAmount() const { return rewardedButtonCoinsDefaultAmount; }
  int UpgradeTutorialShowingStateNum() const { return upgradeTutorialShowingStateNum; }
  int PlayerDeathEnablingStateNum() const { return playerDeathEnablingStateNum; }
  const std::vector<PopupOrderData>& ShowingOffersOrder() const { return showingOffersOrder; }
  glm::ivec2 MinMaxDailyAmountSoft() const { return minMaxDailyAmountSoft; }
  glm::ivec2 MinMaxDailyAmountHard() const { return minMaxDailyAmountHard; }
  int InterOnSessionStartDelayTime() const { return interOnSessionStartDelayTime; }

  void OnBinding(platform::ioc::Injector& injectionBinder) override;
  void Visit(platform::content::FieldVisitor& v) override;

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
};

}  // namespace data
