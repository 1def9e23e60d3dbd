#include "progression/NewWeaponPopupView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace progression {

void NewWeaponPopupView::Init() {
  if (continueButton) continueButton->onClick.AddListener([this] { Hide(); });
  BaseScenePopupView::Init();
}

void NewWeaponPopupView::SetWeaponName(const std::string& name) {
  if (weaponNameText) weaponNameText->text = name;
}

void NewWeaponPopupView::Visit(platform::content::FieldVisitor& v) {
  BaseScenePopupView::Visit(v);
  v.Field("continueButton", continueButton);
  v.Field("weaponNameText", weaponNameText);
}

}  // namespace progression
