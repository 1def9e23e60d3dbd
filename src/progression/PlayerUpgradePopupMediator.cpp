/*
 * Draws the upgrade popup from the save record, the coin balance and the readiness of a rewarded
 * video, and carries out what its buttons ask. UpgradePurchaseRule decides both what a button
 * shows and what a click does, so the two follow the same conditions. Coin purchases are applied
 * at once; video purchases are kept as a pending action until the ad service reports payment for
 * the same placement. Changes redraw the popup and set isStatsUpdated, which makes closing notify
 * the soldier. isShown gates the clicks, the redraws and the video grants.
 */
#include "progression/PlayerUpgradePopupMediator.h"

#include "analytics/EventsManager.h"
#include "data/DataManager.h"
#include "data/WeaponInfo.h"
#include "platform/ioc/Injector.h"
#include "platform/sdk/IAds.h"
#include "progression/PlayerCharacterUI.h"
#include "progression/PlayerUpgradeStatsPanel.h"
#include "progression/StatsHelper.h"
#include "progression/UpgradePurchaseRule.h"
#include "progression/WeaponInfoPanel.h"
#include "shared/Debugger.h"
#include "shared/IAdsManager.h"
#include "shared/ICoinWallet.h"
#include "shared/ISoundsService.h"
#include "shared/Signals.h"

namespace progression {

void PlayerUpgradePopupMediator::Inject(platform::ioc::Injector& in) {
  BaseScenePopupMediator::Inject(in);
  in(currencyManager);
  in(statsHelper);
  in(dataManager);
  in(eventsManager);
  in(adsManager);
  // Contexts built for tests may have no sounds service.
  in.Optional(soundsManager);
  in(ads);
  in(playerStatsUpdatedSignal);
  in(onCurrencyAmountUpdatedSignal);
}

void PlayerUpgradePopupMediator::Init(const std::any& sceneParameters) {
  BaseScenePopupMediator::Init(sceneParameters);
  // Coins can change while the popup is open, and what is affordable changes with them, so the
  // buttons are judged again.
  connections.Listen(onCurrencyAmountUpdatedSignal, [this](shared::CurrencyType) {
    if (isShown) Refresh();
  });
  connections.Listen(view->OnUpgradePlayerClickSignal, [this] { ProcessUpgradePlayer(); });
  connections.Listen(view->OnUpgradeWeaponClickSignal,
                     [this](const data::WeaponInfo* info) { ProcessUpgradeWeapon(info); });
  connections.Listen(view->OnSelectWeaponClickSignal,
                     [this](const data::WeaponInfo* info) { ProcessSelectWeapon(info); });
  connections.Listen(view->OnCloseButtonClick, [this] { ProcessClose(); });
  connections.Listen(view->OnVideoReadinessChanged, [this] {
    if (isShown) Refresh();
  });
  Show();
}

// The contents are filled in before the view appears. isShown is set only afterwards, so until
// then the click handlers and signal-driven redraws do nothing.
void PlayerUpgradePopupMediator::Show() {
  if (view->playerUI) view->playerUI->gameObject().SetActive(true);
  Refresh();
  view->Show();
  isShown = true;
  isStatsUpdated = false;
}

bool PlayerUpgradePopupMediator::VideoReady() const { return adsManager->IsRewaredeAvailalble(); }

void PlayerUpgradePopupMediator::Refresh() {
  UpdateStats();
  UpdateWeapons();
}

// Each row gets the present value and the gain of the next stage, not the next value itself: 100
// now and 120 after the upgrade is passed as 100 and 20.
void PlayerUpgradePopupMediator::UpdateStats() {
  const data::SaveInfo* save = dataManager->SaveInfo();
  if (!save) return;
  const StageButtonAction action =
      UpgradePurchaseRule::ForStage(*statsHelper, *save, currencyManager->SoftBalance(), VideoReady());
  view->SetStage(action, statsHelper->GetCurrentPlayerLevelUpgradeCost(), save->PlayerUpgradingStage);
  const bool max = action == StageButtonAction::AtLastStage;
  for (PlayerUpgradeStatsPanel* row : view->statsPanels) {
    if (!row) continue;
    const float current = statsHelper->GetCurrentPlayerStatValue(row->type);
    row->SetValues(current, statsHelper->GetCurrentPlayerUpgradedValue(row->type) - current, max);
  }
}

void PlayerUpgradePopupMediator::UpdateWeapons() {
  const data::SaveInfo* save = dataManager->SaveInfo();
  if (!save) return;
  // With no weapon selected this is an empty string, which is also what the preview receives.
  const std::string selectedId = save->SelectedWeaponId.value_or(std::string());
  // Balance and video readiness are read once, so all panels of one redraw are judged by the same
  // figures.
  const int soft = currencyManager->SoftBalance();
  const bool videoReady = VideoReady();
  for (WeaponInfoPanel* panel : view->weaponPanels) {
    if (!panel || !panel->weaponInfo) continue;
    const data::WeaponInfo& info = *panel->weaponInfo;
    const WeaponButtonAction action = UpgradePurchaseRule::ForWeapon(*statsHelper, info, soft, videoReady);
    const bool locked = UpgradePurchaseRule::IsLocked(action);
    // A locked weapon is presented at level 0 and never marked as selected.
    const int level = locked ? 0 : statsHelper->GetSavedWeaponLevel(info.Id);
    panel->UpdatePanel(action, !locked && selectedId == info.Id, level, statsHelper->WasSelected(info.Id));
  }
  if (view->playerUI) view->playerUI->UpdateLook(save->PlayerUpgradingStage, selectedId, !save->UnlockedSkins.empty());
}

void PlayerUpgradePopupMediator::ProcessUpgradePlayer() {
  const data::SaveInfo* save = dataManager->SaveInfo();
  if (!save || !isShown) return;
  // Taken before the purchase, because raising the stage changes what the helper reports as the
  // next cost.
  const int cost = statsHelper->GetCurrentPlayerLevelUpgradeCost();
  // The rule is asked again at the click: coins or video readiness may differ from when the button
  // was drawn.
  switch (UpgradePurchaseRule::ForStage(*statsHelper, *save, currencyManager->SoftBalance(), VideoReady())) {
    case StageButtonAction::BuyWithCoins:
      currencyManager->RemoveSoft(cost);
      UpgradeStage(false);
      // Logged after UpgradeStage, so the event carries the new stage: buying from stage 2 logs 3.
      eventsManager->LogPlayerUpgradeBought(save->PlayerUpgradingStage);
      break;
    case StageButtonAction::BuyByVideo:
      PlayRewarded([this] { UpgradeStage(true); }, StageRewardedName);
      break;
    case StageButtonAction::WaitForVideo:
    case StageButtonAction::AtLastStage:
      break;
  }
}

void PlayerUpgradePopupMediator::UpgradeStage(bool isFromAd) {
  data::SaveInfo* save = dataManager->SaveInfo();
  if (!save) return;
  // Checked here as well as in the rule, since a video grant arrives later than the click that
  // passed the rule; the stage never goes beyond the last one.
  if (!statsHelper->IsPlayerLevelMax()) ++save->PlayerUpgradingStage;
  Refresh();
  isStatsUpdated = true;
  if (isFromAd) eventsManager->LogPlayerUpgradeRewardedBought(save->PlayerUpgradingStage);
  dataManager->SaveAll();
  if (view->playerUI) view->playerUI->ShowPlayerUpgradeFx();
  if (soundsManager) soundsManager->PlayByType(shared::SoundType::PlayerUpgrade);
}

void PlayerUpgradePopupMediator::ProcessUpgradeWeapon(const data::WeaponInfo* info) {
  if (!info || !isShown) return;
  // The level before the purchase: it sets the price, and level + 1 is logged as the one bought.
  const int level = statsHelper->GetSavedWeaponLevel(info->Id);
  switch (UpgradePurchaseRule::ForWeapon(*statsHelper, *info, currencyManager->SoftBalance(), VideoReady())) {
    case WeaponButtonAction::UpgradeWithCoins:
      currencyManager->RemoveSoft(StatsHelper::WeaponUpgradeCost(*info, level));
      UpgradeOrUnlockWeapon(*info, false);
      eventsManager->LogWeaponUpgradeBought(info->Id, level + 1);
      break;
    case WeaponButtonAction::UpgradeByVideo:
    case WeaponButtonAction::UnlockByVideo:
      // The action keeps the pointer, not a copy, so the weapon's info must stay alive until the
      // video is paid or the action is dropped.
      PlayRewarded([this, info] { UpgradeOrUnlockWeapon(*info, true); }, WeaponRewardedName);
      break;
    default:
      break;
  }
}

void PlayerUpgradePopupMediator::UpgradeOrUnlockWeapon(const data::WeaponInfo& info, bool isFromAd) {
  dataManager->UpgradeOrUnlockWeapon(info.Id);
  Refresh();
  isStatsUpdated = true;
  // Read after the upgrade, so unlike the coin path the saved level is logged without adding 1.
  if (isFromAd) eventsManager->LogWeaponUpgradeRewardedBought(info.Id, statsHelper->GetSavedWeaponLevel(info.Id));
}

void PlayerUpgradePopupMediator::ProcessSelectWeapon(const data::WeaponInfo* info) {
  const data::SaveInfo* save = dataManager->SaveInfo();
  // Choosing the weapon already in hand does nothing: no animation, sound or signal.
  if (!info || !save || !isShown || save->SelectedWeaponId == info->Id) return;
  if (!statsHelper->IsWeaponUnlocked(info->Id)) return;
  if (view->playerUI) view->playerUI->WeaponChangeAnimation();
  if (soundsManager) soundsManager->PlayByType(shared::SoundType::WeaponChange);
  dataManager->SelectWeapon(info->Id);
  Refresh();
  isStatsUpdated = true;
  // The soldier takes the new weapon in his hand at once, under the popup.
  playerStatsUpdatedSignal->Dispatch();
}

// Holds one pending purchase at a time: a second request replaces the action and placement but
// reuses the listeners, so one payment cannot grant twice.
void PlayerUpgradePopupMediator::PlayRewarded(std::function<void()> action, const std::string& placement) {
  currentRewardedAction = std::move(action);
  currentPlacement = placement;
  if (!isEventsAdded) {
    isEventsAdded = true;
    adEvents.Listen(ads->OnRewardedPaid(), [this](const std::string& paidPlacement, int) {
      // The ad signals carry a placement name; payments for another placement leave the pending
      // action waiting.
      if (paidPlacement != currentPlacement) return;
      // Paid after the popup was closed: nothing is granted.
      if (!isShown) return;
      // Moved out first because RemoveAdEvents clears currentRewardedAction. The listeners are
      // gone before the grant runs, so a repeated payment signal finds nothing to grant.
      auto grant = std::move(currentRewardedAction);
      RemoveAdEvents();
      if (grant) grant();
    });
    adEvents.Listen(ads->OnRewardedFailed(), [this](const std::string& failedPlacement) {
      if (failedPlacement == currentPlacement) RemoveAdEvents();
    });
  }
  // Shown only after the listeners are connected, so a failure reported during this very call is
  // still caught.
  adsManager->ShowRewarded(placement);
}

// Forgets the pending purchase without running it, also when no listeners are connected. adEvents
// is separate from connections, so the button listeners stay.
void PlayerUpgradePopupMediator::RemoveAdEvents() {
  currentRewardedAction = nullptr;
  currentPlacement.clear();
  if (!isEventsAdded) return;
  adEvents.DisconnectAll();
  isEventsAdded = false;
}

void PlayerUpgradePopupMediator::ProcessClose() {
  if (!isShown) return;
  // The soldier re-reads his stats only if something was bought or selected since Show.
  if (isStatsUpdated) playerStatsUpdatedSignal->Dispatch();
  isShown = false;
  view->Hide();
  if (soundsManager) soundsManager->PlayByType(shared::SoundType::PopupClose);
}

// The pending action and the ad listeners hold this mediator's pointer, so they must go when it is
// removed.
void PlayerUpgradePopupMediator::Remove() { RemoveAdEvents(); }

}  // namespace progression
