/*
 * Runs the popup's fades as tweens on the body's alpha and turns their completion into OnShown and
 * OnHidden. Init has to run before Show, which fires the animator trigger by the hash stored
 * there. Show and Hide each stop the other's fade before starting their own, so a popup can be
 * reversed halfway. The opening sound has its own sequence, so its delay does not hold up the
 * fade.
 */
#include "shared/popups/BaseScenePopupView.h"

#include "platform/anim/Animator.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "shared/Debugger.h"
#include "shared/IAdsManager.h"
#include "shared/ISoundsService.h"
#include "shared/Signals.h"

namespace shared {

void BaseScenePopupView::Inject(platform::ioc::Injector& in) {
  in(setPauseGameSignal);
  in(adsManager);
  in(tweenManager);
  in(routineRunner);
  // Sounds are not in every build yet; a popup without them opens silently.
  in.Optional(soundsManager);
}

void BaseScenePopupView::Init() { AppearTriggerHash = platform::anim::Animator::StringToHash("Appear"); }

platform::tween::Tween BaseScenePopupView::FadeBody(float alpha) {
  // The lambdas capture the body itself, so a later change of popupBody does not redirect a
  // running fade.
  platform::ui::CanvasGroup* body = popupBody;
  platform::tween::Tween fade = tweenManager->To(
      body, [body] { return body->alpha; }, [body](float a) { body->alpha = a; }, alpha, fadingTime);
  fade.SetUnscaledTime();
  return fade;
}

void BaseScenePopupView::Show() {
  if (!popupBody) {
    Debugger::LogError("BaseScenePopupView -> No popupBody on " + gameObject().PathInScene());
    return;
  }
  // The alpha is zeroed before the object is activated, so the body does not flash at full
  // opacity, for instance during the delay.
  popupBody->alpha = 0;
  popupBody->gameObject().SetActive(true);
  popupBody->interactable = true;
  if (animator) animator->SetTrigger(AppearTriggerHash);
  if (hideBanner && adsManager) adsManager->HideBanner();

  hidingTween.Kill();
  showingSequence.Kill();
  showingSequence = tweenManager->CreateSequence(this);
  if (withDelay) showingSequence.AppendInterval(showingDelay);
  // The delay and the fade add up: with withDelay set, a showingDelay of 0.5 and a fadingTime of
  // 0.25, ProcessShown runs after 0.75 seconds of real time.
  showingSequence.Append(FadeBody(1)).OnComplete([this] { ProcessShown(); }).SetUnscaledTime();

  if (playOpenSound && soundsManager) {
    openSoundSequence.Kill();
    openSoundSequence = tweenManager->CreateSequence(this);
    openSoundSequence.AppendInterval(openSoundDelay)
        .AppendCallback([this] {
          if (soundsManager) soundsManager->PlayByType(openSound);
        })
        .SetUnscaledTime();
  }
}

void BaseScenePopupView::ProcessShown() {
  // Only now: the fade-in itself runs in normal time.
  if (pauseGame) setPauseGameSignal->Dispatch(true);
  OnShown.Dispatch();
}

void BaseScenePopupView::Hide() {
  showingSequence.Kill();
  if (hideBanner && adsManager) adsManager->ShowBanner();
  if (pauseGame) setPauseGameSignal->Dispatch(false);
  if (!popupBody) {
    // With no body there is nothing to fade, but OnHidden must still fire, since the mediator
    // unloads the scene on it.
    ProcessHidden();
    return;
  }
  // Buttons stop reacting as soon as the fade-out starts; Show turns them on again.
  popupBody->interactable = false;
  hidingTween.Kill();
  hidingTween = FadeBody(0);
  hidingTween.OnComplete([this] { ProcessHidden(); });
}

void BaseScenePopupView::ProcessHidden() { OnHidden.Dispatch(); }

void BaseScenePopupView::OnViewDestroy() {
  // The callbacks of these tweens hold this view or its body, so none may run on after the view is
  // destroyed.
  showingSequence.Kill();
  hidingTween.Kill();
  openSoundSequence.Kill();
}

void BaseScenePopupView::Visit(platform::content::FieldVisitor& v) {
  v.Field("animator", animator);
  v.Field("popupBody", popupBody);
  v.Field("pauseGame", pauseGame);
  v.Field("withDelay", withDelay);
  v.Field("hideBanner", hideBanner);
  v.Field("playOpenSound", playOpenSound);
  v.Field("openSound", openSound);
  v.Field("openSoundDelay", openSoundDelay);
  v.Field("fadingTime", fadingTime);
  v.Field("showingDelay", showingDelay);
}

}  // namespace shared
