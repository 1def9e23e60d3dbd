// The spot in front of an enemy-held state where the player starts its attack: standing on it
// fills its ring over holdingTime; when full the point shrinks away and OnPointFillDone fires
// once. AttackPointMediator turns that into StartAttackSignal.
#pragma once

#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "player/towers/AttackPointFill.h"

namespace campaign {
class TriggerEventsSender;
}
namespace platform::ui {
class Image;
}

namespace player {

class AttackPointView : public platform::ioc::View {
 public:
  campaign::TriggerEventsSender* triggerEventsSender = nullptr;
  platform::ui::Image* fillProgressBar = nullptr;
  float holdingTime = 1.5f;
  float hidingTime = 0.3f;

  platform::ioc::Signal<> OnPointFillDone;

  void BeginFill();
  void CancelFill();
  void ResetFill();
  // Shrinks the point to nothing (ease in-out-sine) and deactivates it.
  void Hide();
  // A point of another state than the camp's: gone at once.
  void HideAtOnce();
  void ShowAtOnce();

  bool IsDone() const { return fill.IsDone(); }
  float FillProgress() const { return fill.Progress(); }

  void Update() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  void ShowFill();

  AttackPointFill fill;
  float hidingElapsed = -1;  // < 0: not hiding
};

}  // namespace player
