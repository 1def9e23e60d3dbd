/*
 * Reads the level once through a temporary PlayerData over the injected store, so Inject must run
 * before OnRegister.
 */
#include "campaign/LevelNumberTextMediator.h"

#include "data/PlayerData.h"
#include "platform/ioc/Injector.h"
#include "platform/storage/PreferenceStore.h"

namespace campaign {

void LevelNumberTextMediator::Inject(platform::ioc::Injector& in) { in(preferences); }

void LevelNumberTextMediator::OnRegister() { view->Show(data::PlayerData(*preferences).CurrentLevel()); }

}  // namespace campaign
