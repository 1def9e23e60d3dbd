// The player's base: hit points that enemies and bombs take away (the state is lost when they
// run out), the pay spot where standing still repairs it or pays off its next stage, the level
// text, and the tower points it spawns around itself. The rules live in CampHealth and
// PaymentRule; this view shows them. PlayerCampMediator connects it to the shared signals.
#pragma once

#include <vector>

#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "player/camp/CampHealth.h"
#include "player/camp/PaymentRule.h"
#include "shared/IPlayerCamp.h"

namespace shared {
class HitpointsBar;
class IHapticService;
class ISoundsService;
class IPayCoinSource;
class PrefabsManager;
struct OnPlayerCampHealthChangeSignal;
struct StartStateLoseEffectSignal;
}  // namespace shared
namespace platform::core {
class GameObject;
}
namespace platform::ioc {
class Injector;
}
namespace platform::tween {
class TweenManager;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace campaign {
class IState;
class ITriggerEventsListener;
class StatesManager;
class TriggerEventsSender;
}  // namespace campaign
namespace data {
class CommonOptions;
class DataManager;
class PlayerOptions;
}  // namespace data
namespace progression {
class StatsHelper;
}

namespace analytics {
class EventsManager;
}

namespace player {

class PlayerCampView : public platform::ioc::View, public shared::IPlayerCamp {
 public:
  static constexpr const char* LevelTextFormat = "Level {0}";

  shared::HitpointsBar* hitpointsBar = nullptr;
  // What each stage adds to the camp's model, from the second stage on: the first is shown from
  // the second stage, the second from the third... (so the camp grows as it is upgraded).
  std::vector<platform::core::GameObject*> stageObjects;
  // Whether stage object i is shown at the given stage (0 the first).
  static bool ShowsStageObject(int index, int stage) { return index < stage; }
  platform::ui::Image* fillProgress = nullptr;
  std::vector<campaign::TriggerEventsSender*> triggerEventsSenders;
  std::vector<platform::core::GameObject*> towerPoints;
  platform::core::GameObject* payTarget = nullptr;
  platform::core::GameObject* pulseNode = nullptr;
  platform::ui::Text* coinsText = nullptr;
  platform::ui::Text* levelText = nullptr;
  platform::core::GameObject* repairIcon = nullptr;
  platform::core::GameObject* upgradeIcon = nullptr;
  platform::core::GameObject* paySpot = nullptr;
  float pointShowingTime = 0.3f;
  float textScalingTime = 0.1f;
  float damageScalingTime = 0.1f;
  float damageScalingAmount = 1.1f;
  float payDelayTime = 0.5f;

  platform::ioc::Signal<> OnCampUpgradeSignal;
  platform::ioc::Signal<> OnCampFullHealedSignal;

  // By the context when the view registers.
  void Inject(platform::ioc::Injector& in);

  // IPlayerCamp.
  bool IsDestroyed() const override { return health.IsDestroyed(); }
  bool IsPayAllowed() const override { return payment.IsPayAllowed(); }
  float CurrentHitPoints() const override { return health.CurrentHitPoints(); }
  float MaxHitPoints() const override { return health.MaxHitPoints(); }

  void Init(campaign::ITriggerEventsListener* eventsListener);
  void ApplyDamage(float damageAmount);
  void ProcessStateStart();
  void ProcessStateWin();
  void ProcessRevive();
  // Maximum hit points and level text from the camp stats.
  void UpdateStats();
  // Spawns the camp's tower points in the state it stands in now (after a win that drove it there).
  void SpawnCampTowerPoints();
  // At start: spawns the points of every stop the camp has made, in order, each where the camp
  // stood then, so that the points (and the towers the save keeps for them) are those of the
  // game that was played, the ones left behind included.
  void RestoreCampTowerPoints();
  // Takes `payAmount` coins: repair while damaged, else the upgrade price.
  void StartCoinPayingSequence(int payAmount);
  void UpdateUpgradeButtonState();
  void UpdateCoinsText();

  bool IsFullHealth() const { return health.IsFullHealth(); }
  int CurrentCampStage() const;
  PaymentRule& Payment() { return payment; }
  void SetFill(float value);

  void Update() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  void ShowHealth();
  void SpawnCampTowerPointsIn(campaign::IState& state);
  void ProcessCoinPaid(int amount);

  data::PlayerOptions* playerOptions = nullptr;
  shared::IPayCoinSource* payCoins = nullptr;
  progression::StatsHelper* statsHelper = nullptr;
  campaign::StatesManager* statesManager = nullptr;
  shared::PrefabsManager* prefabsManager = nullptr;
  data::DataManager* dataManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  shared::StartStateLoseEffectSignal* startStateLoseEffectSignal = nullptr;
  shared::OnPlayerCampHealthChangeSignal* onPlayerCampHealthChangeSignal = nullptr;
  platform::tween::TweenManager* tweenManager = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  shared::IHapticService* hapticManager = nullptr;
  int healSoundId = -1;

  CampHealth health;
  PaymentRule payment;
  float damagePulse = -1;  // seconds into the hit pulse, < 0 when none
};

}  // namespace player
