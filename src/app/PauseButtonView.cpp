/*
 * Turns the UI button's clicks into the view's OnClick signal; Show and Hide switch the whole game
 * object.
 */
#include "app/PauseButtonView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace app {

void PauseButtonView::OnViewAwake() {
  // A button set by content wins over one found here.
  if (!button) button = gameObject().GetComponent<platform::ui::Button>();
  if (button) button->onClick.AddListener([this] { OnClick.Dispatch(); });
}

void PauseButtonView::Show() { gameObject().SetActive(true); }
void PauseButtonView::Hide() { gameObject().SetActive(false); }

void PauseButtonView::Visit(platform::content::FieldVisitor& v) { v.Field("button", button); }

}  // namespace app
