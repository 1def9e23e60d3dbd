// A spot where the player buys a tower and its upgrades stage by stage by paying coins while
// standing still. The build spot takes the first stage's price; once bought, the stage's tower
// (a TowerType template) rises and the upgrade spot offers the next stage. Stages and the
// remaining price are kept by TowerPointStages and saved under Id. TowerPointView (in a state)
// and CampTowerPointView (around the camp) derive from it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "player/camp/PaymentRule.h"
#include "player/towers/ITowerPoint.h"
#include "player/towers/TowerPointStages.h"

namespace shared {
class IHapticService;
class IPayCoinSource;
class ISoundsService;
class PrefabsManager;
}  // namespace shared
namespace platform::core {
class GameObject;
}
namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace platform::tween {
class TweenManager;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace campaign {
class ITriggerEventsListener;
class TriggerEventsSender;
}  // namespace campaign
namespace data {
class CommonOptions;
class DataManager;
class PlayerOptions;
}  // namespace data

namespace analytics {
class EventsManager;
}

namespace player {

class ITower;
class TowerInfoPanel;

class BaseTowerPointView : public platform::ioc::View, public ITowerPoint {
 public:
  platform::ui::Image* fillProgressBar = nullptr;
  platform::core::GameObject* towersContainer = nullptr;
  platform::core::GameObject* upgradeFxPoint = nullptr;
  platform::ui::Text* buildCoinsText = nullptr;
  platform::ui::Text* upgradeCoinsText = nullptr;
  platform::core::GameObject* coinTarget = nullptr;
  platform::core::GameObject* coinTargetTower = nullptr;
  campaign::TriggerEventsSender* upgradeTrigger = nullptr;
  campaign::TriggerEventsSender* buildTrigger = nullptr;
  TowerInfoPanel* towerInfoPanel = nullptr;
  float payDelayTime = 0.5f;
  float scalingTime = 0.2f;
  float textScalingTime = 0.1f;
  std::vector<TowerUpgradingStageInfo> upgradingStages;
  int sellPrice = 0;

  // Fired after a stage is bought (the tower is already shown and the save written).
  platform::ioc::Signal<> OnTowerUpgradedSignal;

  void Inject(platform::ioc::Injector& in);

  // ITowerPoint.
  const std::string& Id() const override { return id; }
  int CurrentUpgradingStageNum() const override { return stages.CurrentUpgradingStageNum(); }
  int CurrentUpgradePrice() const override { return stages.CurrentUpgradePrice(); }
  int SellPrice() const override { return sellPrice; }
  bool IsUpgradedToMax() const override { return stages.IsUpgradedToMax(); }
  const TowerUpgradingStageInfo& CurrentUpgradingStage() const override { return stages.CurrentUpgradingStage(); }
  void Upgrade() override;
  void Sell() override;

  void SetId(std::string value) { id = std::move(value); }
  virtual void Init(campaign::ITriggerEventsListener* eventsListener, int upgradingStage, int savedPrice);
  virtual void DisableUpgradeButton();
  // Takes `payAmount` coins as one flying coin (the payment rule already holds the next one
  // back for PayCoinDelay).
  virtual void StartCoinPayingSequence(int payAmount);
  virtual void UpgradeToNextStage();
  virtual void ProcessCoinPaid(int payAmount);
  // A short burst where the new stage rises; the effect removes itself.
  void ShowUpgradeFx();
  virtual void CreateStageTower(int stageNum);
  virtual void ResetFillingProgress();
  virtual void InitCostText();
  virtual void UpdateCoinsText();
  virtual void LockPaymentForTime(float time);
  // Gives the information panel the stats of the stage's tower and what the next stage adds.
  virtual void UpdateTowerInfoPanel(int stageNum);
  void SetDelayFillProgress(float value);

  bool IsPayAllowed() const { return payment.IsPayAllowed(); }
  // The hold and batch rule of this point's spots (the mediator drives it).
  PaymentRule& Payment() { return payment; }
  float PayStreak() const { return stages.CurrentPayStreakValue(); }
  float FillProgress() const;
  ITower* CurrentTower() const;
  platform::core::GameObject* CurrentTowerObject() const { return currentTower.Get(); }
  platform::core::GameObject* PayTarget() const { return currentTower ? coinTargetTower : coinTarget; }
  platform::ui::Text* ActiveCoinsText() const { return coinsText; }

  void Update() override;
  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void OnViewAwake() override;
  void ConfigurePayment();
  platform::core::GameObject* UpgradeSpotParent() const;

  shared::PrefabsManager* prefabsManager = nullptr;
  data::DataManager* dataManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  shared::IPayCoinSource* payCoins = nullptr;
  platform::tween::TweenManager* tweenManager = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  shared::IHapticService* hapticManager = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;

 private:
  void ShowUpgradeSpot(bool show);
  // Damage and fire rate of a stage's tower template, read from an inactive copy; false when
  // the template does not load.
  bool ReadStageTowerStats(int stageNum, float& damage, float& fireRate);
  // Shows the information panel while the soldier is near a built tower.
  void UpdateInfoPanelVisibility();

  TowerPointStages stages;
  std::string id;
  PaymentRule payment;
  float fillValue = 0;
  platform::ui::Text* coinsText = nullptr;
  platform::core::WeakRef<platform::core::GameObject> currentTower;
};

}  // namespace player
