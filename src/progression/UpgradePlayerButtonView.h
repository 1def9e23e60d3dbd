// The HUD button that opens the upgrade popup, with a badge lit while something there can be
// bought with coins. A press tells its mediator.
#pragma once

#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"

namespace platform::ui {
class Button;
}

namespace progression {

class UpgradePlayerButtonView : public platform::ioc::View {
 public:
  platform::ioc::Signal<> OnClick;

  platform::ui::Button* button = nullptr;  // null: the Button on this object
  platform::core::GameObject* upgradeUnlockedIcon = nullptr;
  // Kept hidden until the upgrade tutorial has been played, for a game that has one.
  bool hideUntilUpgradeTutorial = false;

  void SetBadge(bool shown);
  void SetShown(bool shown);

  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void OnViewAwake() override;
};

}  // namespace progression
