// The popup that presents a weapon a new experience level has just made available. For now it
// names the weapon and closes on its continue button; equipping and upgrading from here come
// with the upgrade popup.
#pragma once

#include "shared/popups/BaseScenePopupView.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace progression {

class NewWeaponPopupView : public shared::BaseScenePopupView {
 public:
  platform::ui::Button* continueButton = nullptr;
  platform::ui::Text* weaponNameText = nullptr;

  void Init() override;
  void SetWeaponName(const std::string& name);
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace progression
