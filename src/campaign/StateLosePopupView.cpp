/*
 * Turns button clicks into signals for the mediator and runs two timed routines each time the
 * popup is shown. One keeps the "No thanks" group invisible and unclickable for a delay and then
 * fades it in; the other drives the revive button's loading state through RewardedButtonWait.
 * Their handles are kept so that a new Show stops the earlier pair before starting its own.
 */
#include "campaign/StateLosePopupView.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shared/IAdsManager.h"
#include "shared/popups/RewardedButtonWait.h"

namespace campaign {

void StateLosePopupView::Inject(platform::ioc::Injector& in) {
  BaseScenePopupView::Inject(in);
  in(adsManager);
  in(world);
}

void StateLosePopupView::Init() {
  BaseScenePopupView::Init();
  if (reviveButton) reviveButton->onClick.AddListener([this] { OnReviveButtonClick.Dispatch(); });
  if (noThanksButton) noThanksButton->onClick.AddListener([this] { OnNoThanksButtonClick.Dispatch(); });
}

void StateLosePopupView::Show() {
  BaseScenePopupView::Show();
  if (noThanksGroup) {
    noThanksGroup->alpha = 0;
    noThanksGroup->interactable = false;
    // A fade left from an earlier Show would keep raising the alpha that was just reset to 0.
    // ShowNoThanks uses noThanksGroup unchecked, so it is started only inside this branch.
    routineRunner->Stop(noThanksShowing);
    noThanksShowing = routineRunner->Start(this, ShowNoThanks());
  }
  shared::RewardedButtonWait wait{reviveButton, loadingIcon, adIcon, reviveButtonLabel, noVideoDelay};
  routineRunner->Stop(adLoading);
  adLoading = routineRunner->Start(this, wait.Run(adsManager, world));
}

platform::routines::Routine StateLosePopupView::ShowNoThanks() {
  // Real time: the lose popup may sit over a paused game.
  co_await platform::routines::WaitForSecondsRealtime(noThanksDelay);
  while (noThanksGroup->alpha < 1.f) {
    // A frame of 0.125 s with a fadingTime of 0.5 s gives a step of 0.25, so the group is opaque
    // after four steps. A fadingTime of 0 or less makes it opaque in one step and avoids the
    // division.
    const float step = fadingTime > 0 ? world->time().unscaledDeltaTime / fadingTime : 1.f;
    noThanksGroup->alpha = std::min(1.f, noThanksGroup->alpha + step);
    if (noThanksGroup->alpha < 1.f) co_await platform::routines::WaitForNextFrame();
  }
  // Clicks are accepted only at full opacity, so a half-visible button cannot be pressed by
  // accident.
  noThanksGroup->interactable = true;
}

void StateLosePopupView::Visit(platform::content::FieldVisitor& v) {
  BaseScenePopupView::Visit(v);
  v.Field("noThanksGroup", noThanksGroup);
  v.Field("noThanksButton", noThanksButton);
  v.Field("reviveButton", reviveButton);
  v.Field("reviveButtonLabel", reviveButtonLabel);
  v.Field("loadingIcon", loadingIcon);
  v.Field("adIcon", adIcon);
  v.Field("noThanksDelay", noThanksDelay);
  v.Field("noVideoDelay", noVideoDelay);
}

}  // namespace campaign
