/*
 * Turns a press of the UI button into the view's OnClick signal and shows or hides the whole
 * object.
 */
#include "monetisation/ShopButtonView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace monetisation {

void ShopButtonView::OnViewAwake() {
  // A button set by content wins; if neither source gives one, OnClick is never raised from here.
  if (!button) button = gameObject().GetComponent<platform::ui::Button>();
  if (button) button->onClick.AddListener([this] { OnClick.Dispatch(); });
}

void ShopButtonView::SetShown(bool shown) { gameObject().SetActive(shown); }

bool ShopButtonView::IsShown() const { return gameObject().activeSelf(); }

void ShopButtonView::Visit(platform::content::FieldVisitor& v) { v.Field("button", button); }

}  // namespace monetisation
