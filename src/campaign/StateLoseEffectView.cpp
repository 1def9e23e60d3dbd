/*
 * Plays the lose scene as one tween sequence of timed callbacks. StartLoseEffect stops play at
 * once, then queues the camera switch, ShowDestroyedCamp and the popup behind three tunable
 * delays. With the defaults these fall 0.5, 1.3 and 2.5 seconds after the start. Inject has to run
 * first, since the sequence comes from the injected tween manager.
 */
#include "campaign/StateLoseEffectView.h"

#include "data/CommonOptions.h"
#include "data/IGameModel.h"
#include "platform/anim/Animator.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/tween/TweenManager.h"
#include "shared/Debugger.h"
#include "shared/IHapticService.h"
#include "shared/ISoundsService.h"
#include "shared/popups/IViewsManager.h"

namespace campaign {

namespace {
const int CampDestroyHash = platform::anim::Animator::StringToHash("CampDestroy");
}

void StateLoseEffectView::Inject(platform::ioc::Injector& in) {
  in(commonOptions);
  in(gameModel);
  in(viewsManager);
  in(tweenManager);
  // Scenes built for tests may have neither.
  in.Optional(soundsManager);
  in.Optional(hapticManager);
}

void StateLoseEffectView::StartLoseEffect() {
  if (gameModel) gameModel->SetIsGameGoing(false);
  // A restart cancels the steps of a run still in progress, which would otherwise go on to open
  // the popup as well.
  sequence.Kill();
  sequence = tweenManager->CreateSequence(this);
  sequence.AppendInterval(startDelay)
      .AppendCallback([this] {
        // Preloading here leaves 0.8 + 1.2 = 2 seconds, by default, before the popup is shown.
        if (viewsManager) viewsManager->PreloadDialogPopup(shared::SceneViewType::StateLosePopup);
        // Without options only the camera switch is skipped; the later steps are already queued
        // and still run.
        if (!commonOptions) return;
        if (commonOptions->PlayerVirtualCamera) commonOptions->PlayerVirtualCamera->SetActive(false);
        if (commonOptions->CampVirtualCamera) commonOptions->CampVirtualCamera->SetActive(true);
      })
      .AppendInterval(cameraMovingDelay)
      .AppendCallback([this] { ShowDestroyedCamp(); })
      .AppendInterval(loseScreenShowingDelay)
      .AppendCallback([this] {
        if (viewsManager)
          viewsManager->ShowDialogPopup(shared::SceneViewType::StateLosePopup);
        else
          shared::Debugger::LogError("StateLoseEffectView -> No views manager to show the lose popup");
      });
}

// Haptics and sound come before the options check, so they play even when there are no scene
// objects to change.
void StateLoseEffectView::ShowDestroyedCamp() {
  if (hapticManager)
    for (int i = 0; i < 3; ++i) hapticManager->Vibrate(shared::HapticType::Failure);
  if (soundsManager) soundsManager->PlayByType(shared::SoundType::BaseLose);
  if (!commonOptions) return;
  if (commonOptions->CampBody) commonOptions->CampBody->SetActive(false);
  if (commonOptions->DestroyedCampBody) commonOptions->DestroyedCampBody->SetActive(true);
  if (platform::core::GameObject* carrier = commonOptions->CampAnimator)
    if (auto* animator = carrier->GetComponentInChildren<platform::anim::Animator>())
      animator->SetTrigger(CampDestroyHash);
}

void StateLoseEffectView::Visit(platform::content::FieldVisitor& v) {
  v.Field("startDelay", startDelay);
  v.Field("cameraMovingDelay", cameraMovingDelay);
  v.Field("loseScreenShowingDelay", loseScreenShowingDelay);
}

}  // namespace campaign
