// One weapon of the upgrade popup: its icon, level and stats, and the two buttons: the
// upgrade button (coins, or a video for a weapon too dear or below its unlock level) and the
// equip button with its equipped / new marks. The popup view makes one per weapon from the
// WeaponPanel template; the mediator decides (UpgradePurchaseRule) and UpdatePanel shows it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ioc/Signal.h"
#include "progression/UpgradePurchaseRule.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace data {
class WeaponInfo;
}

namespace progression {

class WeaponStatPanel;

class WeaponInfoPanel : public platform::core::Component {
 public:
  platform::ioc::Signal<WeaponInfoPanel*> OnButtonClickSignal;
  platform::ioc::Signal<WeaponInfoPanel*> OnSelectClickSignal;

  const data::WeaponInfo* weaponInfo = nullptr;
  int currentLevelNum = 0;

  // Set in the template.
  platform::ui::Button* upgradeButton = nullptr;
  platform::ui::Button* selectButton = nullptr;
  platform::core::GameObject* lockedPanel = nullptr;
  platform::core::GameObject* unlockedPanel = nullptr;
  platform::core::GameObject* selectedObject = nullptr;
  platform::core::GameObject* unselectedObject = nullptr;
  platform::core::GameObject* newObject = nullptr;
  platform::core::GameObject* weaponIcon = nullptr;  // holder of the icon's shapes
  std::vector<WeaponStatPanel*> statPanels;
  platform::ui::Text* upgradeCostText = nullptr;
  platform::core::GameObject* upgradeAdIcon = nullptr;
  platform::core::GameObject* maxLevelObject = nullptr;
  platform::ui::Text* unlockLevelText = nullptr;
  std::string unlockLevelFormat = "Level {0}";
  platform::ui::Text* nameText = nullptr;
  platform::ui::Text* levelText = nullptr;
  std::string levelFormat = "Lv {0}/{1}";

  // Hooks the buttons up; call once after the panel is placed.
  void Init(const data::WeaponInfo& info);
  // currentLevel: the saved level (0 without a record).
  void UpdatePanel(WeaponButtonAction action, bool selected, int currentLevel, bool wasSelected);

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  static void SetShown(platform::core::GameObject* object, bool shown);
};

}  // namespace progression
