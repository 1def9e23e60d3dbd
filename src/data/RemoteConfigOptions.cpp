#include "data/RemoteConfigOptions.h"

#include "platform/ioc/Injector.h"

namespace data {

void RemoteConfigOptions::OnBinding(platform::ioc::Injector& injectionBinder) {
  injectionBinder.BindValue<RemoteConfigOptions>(this);
}

void RemoteConfigOptions::Visit(platform::content::FieldVisitor& v) {
  v.Field("interGlobalDelayTime", interGlobalDelayTime);
  v.Field("interAfterRewardedDelayTime", interAfterRewardedDelayTime);
  v.Field("interTimerStartState", interTimerStartState);
  v.Field("completeInterTimerStartState", completeInterTimerStartState);
  v.Field("interOnSessionStartDelayTime", interOnSessionStartDelayTime);
  v.Field("enableIntersOnPlayerDeath", enableIntersOnPlayerDeath);
  v.Field("enableIntersOnCampDestroyed", enableIntersOnCampDestroyed);
  v.Field("enableIntersOnStateWinNoThanks", enableIntersOnStateWinNoThanks);
  v.Field("enableIntersOnWaveStart", enableIntersOnWaveStart);
  v.Field("enableIntersOnAttackStart", enableIntersOnAttackStart);
  v.Field("coinsRvInflation", coinsRvInflation);
  v.Field("coinsButtonShowingDelay", coinsButtonShowingDelay);
  v.Field("coinsButtonShowingTime", coinsButtonShowingTime);
  v.Field("rewardedButtonCoinsDefaultAmount", rewardedButtonCoinsDefaultAmount);
  v.Field("coinsButtonStateInfos", coinsButtonStateInfos);
  v.Field("playerDeathEnablingStateNum", playerDeathEnablingStateNum);
  v.Field("upgradeTutorialShowingStateNum", upgradeTutorialShowingStateNum);
  v.Field("playerSpeedMultiplier", playerSpeedMultiplier);
  v.Field("enableBanner", enableBanner);
  v.Field("starterPackShowingStateNum", starterPackShowingStateNum);
  v.Field("enableShop", enableShop);
  v.Field("showOfferBeforeLastWave", showOfferBeforeLastWave);
  v.Field("showOfferOnStateWin", showOfferOnStateWin);
  v.Field("offers", offers);
  v.Field("innerOffers", innerOffers);
  v.Field("minMaxDailyAmountSoft", minMaxDailyAmountSoft);
  v.Field("minMaxDailyAmountHard", minMaxDailyAmountHard);
  v.Field("showingOffersOrder", showingOffersOrder);
  v.Field("shopShowingStateNum", shopShowingStateNum);
}

}  // namespace data
