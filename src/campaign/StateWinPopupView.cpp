/*
 * Drives the win popup's visuals from the campaign's won count, which doubles as an index into the
 * map images. Show paints the images below that index, starts the wait for a video and hides the
 * "no thanks" group until its delayed fade ends. ProcessShown then flashes the image at the index
 * and passes the shown event to the base class only when the flashing is over. Clicks leave as
 * signals, so the view itself pays nothing and closes nothing.
 */
#include "campaign/StateWinPopupView.h"

#include <string>

#include "data/ICampaignProgress.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/IAdsManager.h"
#include "shared/popups/RewardedButtonWait.h"

namespace campaign {

void StateWinPopupView::Inject(platform::ioc::Injector& in) {
  BaseScenePopupView::Inject(in);
  in(statesManager);
  in(adsManager);
  in(world);
}

void StateWinPopupView::Init() {
  BaseScenePopupView::Init();
  if (rewardButton) rewardButton->onClick.AddListener([this] { OnRewardButtonClick.Dispatch(); });
  if (noThanksButton) noThanksButton->onClick.AddListener([this] { OnNoThanksButtonClick.Dispatch(); });
}

void StateWinPopupView::SetRewardTexts(int reward, int adReward) {
  if (rewardAmountText) rewardAmountText->text = std::to_string(reward);
  if (adRewardAmountText) adRewardAmountText->text = std::to_string(adReward);
}

void StateWinPopupView::Show() {
  const int wonCount = statesManager->CurrentEnemyStateNum();
  // With a count of 2 and five images, images 0 and 1 are painted here and image 2 is left for
  // ProcessShown to flash.
  if (wonCount > 0 && wonCount <= static_cast<int>(statesImages.size()) - 1)
    for (int i = 0; i < wonCount; ++i)
      if (statesImages[i]) statesImages[i]->color = winStateColor;

  shared::RewardedButtonWait wait{rewardButton, loadingIcon, adIcon, rewardButtonLabel, noVideoDelay};
  // Stopping the earlier routine first keeps a repeated Show from running two waits on the same
  // button.
  routineRunner->Stop(adLoading);
  adLoading = routineRunner->Start(this, wait.Run(adsManager, world));

  BaseScenePopupView::Show();

  if (!noThanksGroup) return;
  platform::ui::CanvasGroup* group = noThanksGroup;
  group->alpha = 0;
  // A transparent group could still take taps, so it stays non-interactive until the fade
  // completes.
  group->interactable = false;
  noThanksTween.Kill();
  noThanksTween = tweenManager->To(
      group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.f, fadingTime);
  // Unscaled time lets the fade run even when game time is paused; with the default delay it
  // starts after 1.5 real seconds.
  noThanksTween.SetDelay(noThanksDelay).SetUnscaledTime().OnComplete([group] { group->interactable = true; });
}

void StateWinPopupView::ProcessShown() {
  const int index = statesManager->CurrentEnemyStateNum();
  platform::ui::Image* image =
      index >= 0 && index < static_cast<int>(statesImages.size()) ? statesImages[index] : nullptr;
  flashingSequence.Kill();
  flashingSequence = tweenManager->CreateSequence(this);
  if (image) {
    const auto get = [image] { return image->color; };
    const auto set = [image](const glm::vec4& c) { image->color = c; };
    // Each cycle is two colour tweens, so the defaults give 3 * 2 * 0.2 = 1.2 seconds, and the
    // image ends in the won colour.
    for (int i = 0; i < changeColorCycles; ++i) {
      flashingSequence.Append(tweenManager->Color(image, get, set, intermediateColor, changeColorTime));
      flashingSequence.Append(tweenManager->Color(image, get, set, winStateColor, changeColorTime));
    }
  }
  // Appended even without an image, so the base class still gets its shown event when there is
  // nothing to flash.
  flashingSequence.AppendCallback([this] { BaseScenePopupView::ProcessShown(); }).SetUnscaledTime();
}

void StateWinPopupView::OnViewDestroy() {
  // Both animations hold raw pointers to the view or its widgets, so they must end before the view
  // goes.
  flashingSequence.Kill();
  noThanksTween.Kill();
  BaseScenePopupView::OnViewDestroy();
}

void StateWinPopupView::Visit(platform::content::FieldVisitor& v) {
  BaseScenePopupView::Visit(v);
  v.Field("noThanksGroup", noThanksGroup);
  v.Field("noThanksButton", noThanksButton);
  v.Field("rewardButton", rewardButton);
  v.Field("rewardAmountText", rewardAmountText);
  v.Field("adRewardAmountText", adRewardAmountText);
  v.Field("rewardButtonLabel", rewardButtonLabel);
  v.Field("loadingIcon", loadingIcon);
  v.Field("adIcon", adIcon);
  v.Field("statesImages", statesImages);
  v.Field("changeColorTime", changeColorTime);
  v.Field("changeColorCycles", changeColorCycles);
  v.Field("winStateColor", winStateColor);
  v.Field("intermediateColor", intermediateColor);
  v.Field("noThanksDelay", noThanksDelay);
  v.Field("noVideoDelay", noVideoDelay);
}

}  // namespace campaign
