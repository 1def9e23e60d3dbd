// The popup after the camp falls (or the soldier dies): a revive for a rewarded video, and a
// "No thanks" that fades in after a short delay of real time and ends the attempt (or, early
// in the campaign, only brings the soldier back).
#pragma once

#include "platform/ioc/Signal.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "shared/popups/BaseScenePopupView.h"

namespace platform::core {
class World;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace platform::ui
namespace shared {
class IAdsManager;
}

namespace campaign {

class StateLosePopupView : public shared::BaseScenePopupView {
 public:
  platform::ioc::Signal<> OnReviveButtonClick;
  platform::ioc::Signal<> OnNoThanksButtonClick;

  platform::ui::CanvasGroup* noThanksGroup = nullptr;
  platform::ui::Button* noThanksButton = nullptr;
  platform::ui::Button* reviveButton = nullptr;
  // The revive button's label, which says so when no video comes.
  platform::ui::Text* reviveButtonLabel = nullptr;
  platform::core::GameObject* loadingIcon = nullptr;
  platform::core::GameObject* adIcon = nullptr;
  float noThanksDelay = 1.5f;
  // Real seconds without a video before the button's label says there is none.
  float noVideoDelay = 3.f;

  void Inject(platform::ioc::Injector& in);

  void Init() override;
  void Show() override;

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  platform::routines::Routine ShowNoThanks();

  shared::IAdsManager* adsManager = nullptr;
  platform::core::World* world = nullptr;
  platform::routines::RoutineHandle adLoading;
  platform::routines::RoutineHandle noThanksShowing;
};

}  // namespace campaign
