// The popup that presents a weapon a new experience level has just made available: its name,
// description, picture and stats, a button to equip it, one to buy its next level with coins,
// and "Continue" to go back to the battle.
#pragma once

#include <string>
#include <vector>

#include "platform/ioc/Signal.h"
#include "progression/StatTextInfo.h"
#include "shared/popups/BaseScenePopupView.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace data {
class WeaponInfo;
struct WeaponLevelInfo;
}  // namespace data
namespace shared {
class PrefabsManager;
}

namespace progression {

class NewWeaponPopupView : public shared::BaseScenePopupView {
 public:
  platform::ioc::Signal<> OnEquipButtonClick;
  platform::ioc::Signal<> OnUpgradeButtonClick;
  platform::ioc::Signal<> OnCloseButtonClick;

  platform::ui::Text* weaponNameText = nullptr;
  platform::ui::Text* weaponDescriptionText = nullptr;
  platform::core::GameObject* weaponImage = nullptr;  // holder of the big picture
  platform::ui::Text* priceText = nullptr;
  platform::ui::Button* equipButton = nullptr;
  platform::ui::Button* upgradeButton = nullptr;
  platform::ui::Button* closeButton = nullptr;
  platform::core::GameObject* defaultUpgradeBody = nullptr;
  platform::core::GameObject* maxUpgradeBody = nullptr;
  std::vector<StatTextInfo> statTextInfos;

  void Inject(platform::ioc::Injector& in);
  void Init() override;

  void ShowWeapon(const data::WeaponInfo& info);
  void SetStats(const data::WeaponLevelInfo& level, bool isMax, bool canUpgrade);

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  shared::PrefabsManager* prefabsManager = nullptr;
  bool imagePlaced = false;
};

}  // namespace progression
