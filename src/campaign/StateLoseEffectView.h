// The short staged scene after the camp falls: the camera turns from the soldier to the camp,
// the camp's body gives way to its wreck, and the lose popup follows. StateLoseEffectMediator
// starts it on StartStateLoseEffectSignal; reviving the camp (ReviveBaseCommand) undoes the
// bodies and the cameras.
#pragma once

#include "platform/ioc/View.h"
#include "platform/tween/Sequence.h"

namespace shared {
class IHapticService;
class ISoundsService;
class IViewsManager;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::tween {
class TweenManager;
}
namespace data {
class CommonOptions;
class IGameModel;
}  // namespace data

namespace campaign {

class StateLoseEffectView : public platform::ioc::View {
 public:
  float startDelay = 0.5f;
  float cameraMovingDelay = 0.8f;  // camera switch -> the camp falls apart
  float loseScreenShowingDelay = 1.2f;

  // By the context when the view registers.
  void Inject(platform::ioc::Injector& in);
  void StartLoseEffect();
  bool IsPlaying() const { return sequence.IsActive(); }

  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void OnViewDestroy() override { sequence.Kill(); }

 private:
  void ShowDestroyedCamp();

  data::CommonOptions* commonOptions = nullptr;
  data::IGameModel* gameModel = nullptr;
  shared::IViewsManager* viewsManager = nullptr;
  platform::tween::TweenManager* tweenManager = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  shared::IHapticService* hapticManager = nullptr;
  platform::tween::Sequence sequence;
};

}  // namespace campaign
