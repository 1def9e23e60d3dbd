// The upgrade popup: the next player stage (its stat rows, the price or the video label, the
// buy button), the soldier's preview, and one WeaponInfoPanel per weapon laid out in a grid
// so that all of them fit a phone screen. It only shows what its mediator decides and
// forwards the clicks; it tells the mediator when a rewarded video becomes ready or goes.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ioc/Signal.h"
#include "progression/UpgradePurchaseRule.h"
#include "shared/popups/BaseScenePopupView.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace data {
class PlayerOptions;
class WeaponInfo;
}  // namespace data
namespace shared {
class IAdsManager;
class PrefabsManager;
}  // namespace shared

namespace progression {

class PlayerCharacterUI;
class PlayerUpgradeStatsPanel;
class WeaponInfoPanel;

class PlayerUpgradePopupView : public shared::BaseScenePopupView {
 public:
  platform::ioc::Signal<> OnUpgradePlayerClickSignal;
  platform::ioc::Signal<const data::WeaponInfo*> OnUpgradeWeaponClickSignal;
  platform::ioc::Signal<const data::WeaponInfo*> OnSelectWeaponClickSignal;
  platform::ioc::Signal<> OnCloseButtonClick;
  platform::ioc::Signal<> OnVideoReadinessChanged;

  std::vector<PlayerUpgradeStatsPanel*> statsPanels;
  platform::ui::Button* closeButton = nullptr;
  platform::ui::Button* levelUpgradeButton = nullptr;
  platform::ui::Text* upgradeCoinsText = nullptr;
  std::string upgradeCoinsTextFormat = "{0}";
  platform::core::GameObject* upgradeAdText = nullptr;  // the video label
  platform::ui::Text* stageText = nullptr;
  std::string stageTextFormat = "Stage {0}";
  platform::core::GameObject* panelsContainer = nullptr;
  PlayerCharacterUI* playerUI = nullptr;
  // The weapon grid: columns and the cell each panel takes, in canvas units.
  int panelColumns = 3;
  glm::vec2 panelCell{226.f, 240.f};

  std::vector<WeaponInfoPanel*> weaponPanels;

  void Inject(platform::ioc::Injector& in);
  void Init() override;
  void ProcessHidden() override;
  void Update() override;

  void SetStage(StageButtonAction action, int cost, int stage);
  // What the upgrade tutorial points at.
  platform::core::GameObject* TutorialMaskTarget() const;

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  void CreatePanels();

  data::PlayerOptions* playerOptions = nullptr;
  shared::PrefabsManager* prefabsManager = nullptr;
  shared::IAdsManager* adsManager = nullptr;
  bool videoReady = false;
};

}  // namespace progression
