#include "monetisation/AdsManager.h"

#include "platform/ioc/Injector.h"

namespace monetisation {

void AdsManager::Inject(platform::ioc::Injector&) {}

bool AdsManager::IsIntersEnabled() const { return false; }
bool AdsManager::IsIntersCooldownReady() const { return false; }
bool AdsManager::IsIntersAllowedByState() const { return false; }
bool AdsManager::IsRewaredeAvailalble() const { return false; }
void AdsManager::ShowInter(const std::string&, bool) {}
void AdsManager::ShowStateCompleteInter(const std::string&) {}
void AdsManager::ShowRewarded(const std::string&) {}
void AdsManager::ShowBanner() {}
void AdsManager::HideBanner() {}

}  // namespace monetisation
