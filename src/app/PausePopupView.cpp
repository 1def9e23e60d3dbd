/*
 * Adds a continue button to the base popup: a press calls Hide, and a popup without the button
 * still initialises.
 */
#include "app/PausePopupView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/ui/Button.h"

namespace app {

void PausePopupView::Init() {
  BaseScenePopupView::Init();
  if (continueButton) continueButton->onClick.AddListener([this] { Hide(); });
}

void PausePopupView::Visit(platform::content::FieldVisitor& v) {
  BaseScenePopupView::Visit(v);
  v.Field("continueButton", continueButton);
}

}  // namespace app
