/*
 * Gates advertisement requests and stores the time of each interstitial and rewarded video shown,
 * which later requests are measured against. Both interstitial entry points end in
 * ShowInterstitial, at once or through a coroutine; its date and that of ShowRewarded feed
 * IsIntersCooldownReady through the shared save record. The banner is loaded on first use, and a
 * flag in the global config then sends later calls straight to showing it. Inject must run before
 * the other methods, since they use its pointers unchecked.
 */
#include "monetisation/AdsManager.h"

#include "analytics/EventsManager.h"
#include "data/DataManager.h"
#include "data/DateManager.h"
#include "data/ICampaignProgress.h"
#include "data/RemoteConfigOptions.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/Wait.h"
#include "platform/sdk/IAds.h"
#include "shared/CoroutineExecutor.h"
#include "shared/Debugger.h"
#include "shared/GlobalConfigHelper.h"

namespace monetisation {

void AdsManager::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(dateManager);
  in(remoteConfigOptions);
  in(statesManager);
  in(coroutineExecutor);
  in(globalConfig);
  in(eventsManager);
  in(ads);
}

data::SaveInfo* AdsManager::Record(const char* operation) const {
  data::SaveInfo* save = dataManager->SaveInfo();
  if (!save) shared::Debugger::LogError(std::string("AdsManager -> ") + operation + ": no save record");
  return save;
}

// A missing save record counts as no purchase, so interstitials stay enabled.
bool AdsManager::IsIntersEnabled() const {
  const data::SaveInfo* save = dataManager->SaveInfo();
  return !(save && save->NoAdsPurchased);
}

// The comparison is strict: with a delay of 60, an elapsed time of exactly 60 is still too early.
bool AdsManager::IsIntersCooldownReady() const {
  const data::SaveInfo* save = dataManager->SaveInfo();
  // Without a record nothing was shown yet, as with a fresh save.
  if (!save) return true;
  const data::DateTime now = dateManager->Now();
  // Elapsed times are negative when the clock was set back: nothing shows until it catches up.
  if (save->IsLastAdRewarded)
    return now.SecondsSince(save->LastRewardedDate) > remoteConfigOptions->InterAfterRewardedDelayTime();
  return now.SecondsSince(save->LastInterDate) > remoteConfigOptions->InterGlobalDelayTime();
}

bool AdsManager::IsIntersAllowedByState() const {
  return statesManager->CurrentEnemyStateOrder() >= remoteConfigOptions->InterTimerStartState();
}

bool AdsManager::IsRewaredeAvailalble() const { return ads->IsRewardedReady(); }

void AdsManager::ShowInter(const std::string& interName, bool withDelay) {
  if (!IsIntersEnabled()) return;
  if (!IsIntersCooldownReady() || !IsIntersAllowedByState()) return;
  if (withDelay)
    coroutineExecutor->StartCoroutine(ShowInterAfterDelay(interName));
  else
    ShowInterstitial(interName);
}

// The name is taken by value because the coroutine outlives the call to ShowInter, and a reference
// could dangle by the time the wait ends.
platform::routines::Routine AdsManager::ShowInterAfterDelay(std::string interName) {
  co_await platform::routines::WaitForSeconds(InterShowingDelay);
  // The gates were passed when it was asked for; an interstitial shown meanwhile does not
  // cancel this one.
  ShowInterstitial(interName);
}

// Uses its own start threshold in place of IsIntersAllowedByState, and has no delayed form.
void AdsManager::ShowStateCompleteInter(const std::string& interName) {
  if (!IsIntersEnabled()) return;
  if (IsIntersCooldownReady() &&
      statesManager->CurrentEnemyStateOrder() >= remoteConfigOptions->CompleteInterTimerStartState())
    ShowInterstitial(interName);
}

void AdsManager::ShowInterstitial(const std::string& interName) {
  if (!ads->IsInterstitialReady()) return;
  eventsManager->LogInterStart();
  if (data::SaveInfo* save = Record("ShowInterstitial")) {
    save->LastInterDate = dateManager->Now();
    save->IsLastAdRewarded = false;
    dataManager->CheckAndSaveToFile();
  }
  ads->ShowInterstitial(interName);
}

// The no-ads purchase is not tested here: it stops interstitials and the banner, while rewarded
// videos stay available.
void AdsManager::ShowRewarded(const std::string& rewardedName) {
  if (!ads->IsRewardedReady()) return;
  ads->ShowRewarded(rewardedName);
  if (data::SaveInfo* save = Record("ShowRewarded")) {
    save->LastRewardedDate = dateManager->Now();
    save->IsLastAdRewarded = true;
    dataManager->CheckAndSaveToFile();
  }
}

bool AdsManager::IsBannerAllowed() const { return remoteConfigOptions->EnableBanner() && IsIntersEnabled(); }

void AdsManager::ShowBanner() {
  if (!IsBannerAllowed()) return;
  if (globalConfig->IsBannerLoaded) {
    ads->ShowBanner();
    return;
  }
  // Listening comes before loading, so that a load event raised during LoadBanner itself is not
  // missed.
  bannerLoadedListeners.Listen(ads->OnBannerLoaded(), [this] { ProcessBannerLoaded(); });
  ads->LoadBanner();
}

void AdsManager::ProcessBannerLoaded() {
  // A no-ads purchase or a remote switch may have come while the banner loaded.
  if (!IsBannerAllowed()) return;
  // The flag must be set before calling ShowBanner, or that call would register and load again
  // instead of showing.
  globalConfig->IsBannerLoaded = true;
  ShowBanner();
}

void AdsManager::HideBanner() { ads->HideBanner(); }

}  // namespace monetisation
