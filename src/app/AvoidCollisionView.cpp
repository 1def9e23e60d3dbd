/*
 * Makes a click on the continue button hide the popup; the button is optional, and without one
 * only the base set-up runs.
 */
#include "app/AvoidCollisionView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/ui/Button.h"

namespace app {

void AvoidCollisionView::Init() {
  if (continueButton) continueButton->onClick.AddListener([this] { Hide(); });
  BaseScenePopupView::Init();
}

void AvoidCollisionView::Visit(platform::content::FieldVisitor& v) {
  BaseScenePopupView::Visit(v);
  v.Field("continueButton", continueButton);
}

}  // namespace app
