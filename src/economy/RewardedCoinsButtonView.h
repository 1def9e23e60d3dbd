// The HUD button that offers free coins for a rewarded video: "+amount" on it, faded in and
// out by its mediator. A press tells the mediator.
#pragma once

#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "platform/tween/Tween.h"

namespace platform::ioc {
class Injector;
}
namespace platform::tween {
class TweenManager;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace economy {

class RewardedCoinsButtonView : public platform::ioc::View {
 public:
  platform::ioc::Signal<> OnClick;
  platform::ui::Button* button = nullptr;  // null: the Button on this object
  platform::ui::Text* amountText = nullptr;
  platform::ui::CanvasGroup* canvasGroup = nullptr;
  float fadeTime = 0.3f;

  void Inject(platform::ioc::Injector& in);
  void ShowImmediately();
  void ShowWithFade();
  void HideImmediately();
  void HideWithFade();
  void SetCoinsAmount(int amount);
  bool IsShown() const;

  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void OnViewAwake() override;

 private:
  void Fade(float from, float to, bool deactivateAtEnd);

  platform::tween::TweenManager* tweens = nullptr;
  platform::tween::Tween fade;
};

}  // namespace economy
