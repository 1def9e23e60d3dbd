/*
 * Ties the HUD button to the popup, the analytics and the badge. Inject must fill the pointers
 * before OnRegister, which uses them unchecked. After that, experience and currency signals both
 * end in UpdateBadge, which works the badge out afresh and keeps no earlier result.
 */
#include "progression/UpgradePlayerButtonMediator.h"

#include <algorithm>

#include "analytics/EventsManager.h"
#include "data/DataManager.h"
#include "data/PlayerOptions.h"
#include "platform/ioc/Injector.h"
#include "progression/StatsHelper.h"
#include "progression/UpgradePurchaseRule.h"
#include "shared/ICoinWallet.h"
#include "shared/Signals.h"
#include "shared/popups/IViewsManager.h"

namespace progression {

void UpgradePlayerButtonMediator::Inject(platform::ioc::Injector& in) {
  in(viewsManager);
  in(eventsManager);
  in(statsHelper);
  in(dataManager);
  in(playerOptions);
  in(currencyManager);
  in(playerXpUpdatedSignal);
  in(onCurrencyAmountUpdatedSignal);
}

void UpgradePlayerButtonMediator::OnRegister() {
  connections.Listen(view->OnClick, [this] {
    eventsManager->LogPlayerUpgradePopupOpened();
    viewsManager->ShowDialogPopup(shared::SceneViewType::UpgradePlayerPopup);
  });
  connections.Listen(playerXpUpdatedSignal, [this] { UpdateBadge(); });
  // The currency type is ignored: a change in any currency recomputes the badge, though only the
  // soft balance counts.
  connections.Listen(onCurrencyAmountUpdatedSignal, [this](shared::CurrencyType) { UpdateBadge(); });
  // Sets the first state, since the listeners run only on later signals.
  UpdateBadge();
  const data::SaveInfo* save = dataManager->SaveInfo();
  const bool tutorialDone = save && std::find(save->DoneTutorials.begin(), save->DoneTutorials.end(),
                                              shared::TutorialType::Upgrade) != save->DoneTutorials.end();
  // Checked once, at registration; a missing save record counts as tutorial not done.
  if (view->hideUntilUpgradeTutorial && !tutorialDone) view->SetShown(false);
}

void UpgradePlayerButtonMediator::UpdateBadge() {
  const data::SaveInfo* save = dataManager->SaveInfo();
  view->SetBadge(save && UpgradePurchaseRule::AnythingForCoins(*statsHelper, *playerOptions, *save,
                                                               currencyManager->SoftBalance()));
}

}  // namespace progression
