/*
 * Turns presses of the platform button into OnClick and switches the badge icon or the whole
 * object on request. The button is looked up on this object when the template sets none; a missing
 * button or icon is skipped.
 */
#include "progression/UpgradePlayerButtonView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace progression {

void UpgradePlayerButtonView::OnViewAwake() {
  if (!button) button = gameObject().GetComponent<platform::ui::Button>();
  if (button) button->onClick.AddListener([this] { OnClick.Dispatch(); });
}

void UpgradePlayerButtonView::SetBadge(bool shown) {
  if (upgradeUnlockedIcon) upgradeUnlockedIcon->SetActive(shown);
}

void UpgradePlayerButtonView::SetShown(bool shown) { gameObject().SetActive(shown); }

void UpgradePlayerButtonView::Visit(platform::content::FieldVisitor& v) {
  v.Field("button", button);
  v.Field("upgradeUnlockedIcon", upgradeUnlockedIcon);
  v.Field("hideUntilUpgradeTutorial", hideUntilUpgradeTutorial);
}

}  // namespace progression
