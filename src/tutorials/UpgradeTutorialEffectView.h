// The upgrade tutorial's overlay on the play screen: a dark screen with a cut-out around one
// interface rectangle, a frame on the cut-out and a line of text. The interface has no masks,
// so the dark screen is four rectangles laid around the hole. Fades run on real time, since
// play is stopped while the overlay is up; UpgradeTutorialEffectMediator says which stage shows.
#pragma once

#include <vector>

#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/ui/Rect.h"
#include "tutorials/TutorialStepInfo.h"

namespace platform::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace platform::ui
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class Routine;
class RoutineRunner;
}  // namespace platform::routines

namespace tutorials {

class UpgradeTutorialEffectView : public platform::ioc::View {
 public:
  platform::ui::CanvasGroup* fadingGroup = nullptr;
  platform::ui::CanvasGroup* upgradeButtonGroup = nullptr;
  platform::ui::RectTransform* maskImage = nullptr;
  // The dark screen: four rectangles (above, below, left and right of the cut-out).
  std::vector<platform::ui::RectTransform*> background;
  platform::ui::Text* descriptionText = nullptr;
  std::vector<TutorialStepInfo> tutorialStepInfos;
  float fadingSpeed = 4.f;

  platform::ioc::Signal<> OnTutorialStageCompleted;

  void StartEffect();
  void StartTutorialStage(int stageNum);
  void StopEffect();

  bool IsShown() const;
  int CurrentStage() const { return currentStage; }
  // The cut-out's rectangle in screen pixels (where a player should tap).
  platform::ui::Rect HoleScreenRect() const;

  void Inject(platform::ioc::Injector& in);
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  platform::routines::Routine StageRoutine(int stageNum);
  platform::routines::Routine FadeButtonIn();
  void MoveMaskTo(int stageNum);
  void KeepDescriptionClearOf(const platform::ui::Rect& hole, const platform::ui::Rect& screen);

  platform::routines::RoutineHandle stageRoutine;
  platform::routines::RoutineHandle buttonRoutine;
  platform::routines::RoutineRunner* routineRunner = nullptr;
  int currentStage = -1;
};

}  // namespace tutorials
