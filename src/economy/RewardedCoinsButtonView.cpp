/*
 * Shows and hides the button by switching its whole object on or off and by animating the alpha of
 * its canvas group. All show and hide calls share one tween handle and kill the previous fade
 * first, so two fades never compete for the alpha. Presses on the Button are passed on through
 * OnClick.
 */
#include "economy/RewardedCoinsButtonView.h"

#include <string>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace economy {

void RewardedCoinsButtonView::Inject(platform::ioc::Injector& in) { in(tweens); }

void RewardedCoinsButtonView::OnViewAwake() {
  if (!button) button = gameObject().GetComponent<platform::ui::Button>();
  if (button) button->onClick.AddListener([this] { OnClick.Dispatch(); });
}

void RewardedCoinsButtonView::Visit(platform::content::FieldVisitor& v) {
  v.Field("button", button);
  v.Field("amountText", amountText);
  v.Field("canvasGroup", canvasGroup);
  v.Field("fadeTime", fadeTime);
}

bool RewardedCoinsButtonView::IsShown() const { return gameObject().activeSelf(); }

void RewardedCoinsButtonView::ShowImmediately() {
  fade.Kill();
  if (canvasGroup) canvasGroup->alpha = 1;
  gameObject().SetActive(true);
}

void RewardedCoinsButtonView::HideImmediately() {
  fade.Kill();
  gameObject().SetActive(false);
}

void RewardedCoinsButtonView::ShowWithFade() {
  // The object is activated before the fade starts, since a hide leaves it inactive.
  gameObject().SetActive(true);
  Fade(0, 1, false);
}

void RewardedCoinsButtonView::HideWithFade() { Fade(1, 0, true); }

void RewardedCoinsButtonView::Fade(float from, float to, bool deactivateAtEnd) {
  fade.Kill();
  platform::ui::CanvasGroup* group = canvasGroup;
  // Without a canvas group, a tween manager or a positive fade time, the end state is applied at
  // once, so a hide still deactivates the object.
  if (!group || !tweens || fadeTime <= 0) {
    if (group) group->alpha = to;
    if (deactivateAtEnd) gameObject().SetActive(false);
    return;
  }
  group->alpha = from;
  fade = tweens->To(
      group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, fadeTime);
  // Deactivation waits for the end of the tween; done earlier, it would cut off the fade-out.
  if (deactivateAtEnd) fade.OnComplete([this] { gameObject().SetActive(false); });
}

void RewardedCoinsButtonView::SetCoinsAmount(int amount) {
  if (amountText) amountText->text = "+" + std::to_string(amount);
}

}  // namespace economy
