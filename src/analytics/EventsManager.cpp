#include "analytics/EventsManager.h"

#include "platform/ioc/Injector.h"

namespace analytics {

void EventsManager::Inject(platform::ioc::Injector&) {}

void EventsManager::LogLevelStart() {}
void EventsManager::LogLevelWin() {}
void EventsManager::LogLevelFail() {}
void EventsManager::LogPlayerRespawn() {}
void EventsManager::LogAppQuit() {}
void EventsManager::LogInterStart() {}
void EventsManager::LogIAPBuy() {}
void EventsManager::LogReviveButtonClick() {}
void EventsManager::LogReviveFinished() {}
void EventsManager::LogPlayerDie() {}
void EventsManager::LogCampDestroyed() {}
void EventsManager::LogPlayerLevelup() {}
void EventsManager::LogTowerUpgraded(const std::string&, int) {}
void EventsManager::LogRewardedCoinsClick(int) {}
void EventsManager::LogRewardedCoinsDone(int) {}
void EventsManager::LogPlayerUpgradePopupOpened() {}
void EventsManager::LogPlayerUpgradeBought(int) {}
void EventsManager::LogPlayerUpgradeRewardedBought(int) {}
void EventsManager::LogWeaponUpgradeBought(const std::string&, int) {}
void EventsManager::LogWeaponUpgradeRewardedBought(const std::string&, int) {}
void EventsManager::LogCampHealed(int, int) {}
void EventsManager::LogCampUpgraded(int) {}
void EventsManager::LogWaveEvent(platform::sdk::ProgressionStatus) {}
void EventsManager::LogFlagCapturingAllowed() {}
void EventsManager::LogSuggestedRewarded(const std::string&) {}

}  // namespace analytics
