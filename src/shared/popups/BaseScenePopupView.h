// The visible half of every popup scene: fades its body in (after an optional delay, firing
// the animator's "Appear"), hides the banner while it is up, may pause the game once it is
// fully shown, and fades out again. OnShown and OnHidden tell its mediator when each fade has
// ended. Concrete popups add their buttons in Init and call Show and Hide.
#pragma once

#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "platform/tween/Sequence.h"
#include "shared/SharedEnums.h"

namespace platform::anim {
class Animator;
}
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace platform::tween {
class TweenManager;
}
namespace platform::ui {
class CanvasGroup;
}

namespace shared {

class IAdsManager;
class ISoundsService;
struct SetPauseGameSignal;

class BaseScenePopupView : public platform::ioc::View {
 public:
  platform::ioc::Signal<> OnShown;
  platform::ioc::Signal<> OnHidden;

  // Set in the popup's scene.
  platform::anim::Animator* animator = nullptr;
  platform::ui::CanvasGroup* popupBody = nullptr;
  bool pauseGame = false;
  bool withDelay = false;
  bool hideBanner = true;
  bool playOpenSound = false;
  SoundType openSound = SoundType::BasicPopupShow;
  float openSoundDelay = 0;
  float fadingTime = 0.25f;
  float showingDelay = 0;

  void Inject(platform::ioc::Injector& in);

  virtual void Init();
  virtual void Show();
  virtual void Hide();
  virtual void ProcessShown();
  virtual void ProcessHidden();

  bool IsShowing() const { return showingSequence.IsActive(); }

  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void OnViewDestroy() override;

  platform::tween::TweenManager* tweenManager = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
  platform::tween::Sequence showingSequence;
  platform::tween::Tween hidingTween;
  int AppearTriggerHash = 0;

 private:
  // Fades the body to `alpha` in real time, so a paused game does not freeze the popup.
  platform::tween::Tween FadeBody(float alpha);

  SetPauseGameSignal* setPauseGameSignal = nullptr;
  ISoundsService* soundsManager = nullptr;
  IAdsManager* adsManager = nullptr;
  platform::tween::Sequence openSoundSequence;
};

}  // namespace shared
