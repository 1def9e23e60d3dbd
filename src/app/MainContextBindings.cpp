// The whole wiring of the game, top to bottom, in binding order: option records, the game
// model, services, signals, view -> mediator pairs, signal -> command bindings.
#include "app/ContainerBridge.h"
#include "app/CoroutineExecutor.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "app/OptionsRoot.h"
#include "app/PrefabsManager.h"
#include "app/SetPauseGameCommand.h"
#include "app/Signals.h"
#include "app/StartCommand.h"
#include "campaign/DefenceEnemyAttackedCommand.h"
#include "campaign/EnemiesPool.h"
#include "campaign/EnemiesStateMediator.h"
#include "campaign/HintDirectionArrowMediator.h"
#include "campaign/HintDirectionArrowView.h"
#include "campaign/ShowFlagDirectionCommand.h"
#include "campaign/EnemyMediator.h"
#include "campaign/EnemyView.h"
#include "campaign/ShowLuckyShotCommand.h"
#include "campaign/EnemyBarrackMediator.h"
#include "campaign/EnemyBarrackView.h"
#include "campaign/ProcessLevelStartCommand.h"
#include "campaign/SpawnEnemyCommand.h"
#include "campaign/ProcessLevelWinCommand.h"
#include "campaign/ProcessStateLoseCommand.h"
#include "campaign/StateEndPopupsStandIn.h"
#include "campaign/StateLoseEffectMediator.h"
#include "campaign/StateLoseEffectView.h"
#include "campaign/StateWinEffectMediator.h"
#include "campaign/StateWinEffectView.h"
#include "campaign/StatesManager.h"
#include "data/AppVersion.h"
#include "data/ICurrencyBalances.h"
#include "player/IPayCoinSource.h"
#include "tutorials/BasicTutorialEffectMediator.h"
#include "tutorials/BasicTutorialEffectView.h"
#include "economy/CurrenciesPool.h"
#include "economy/CurrencyAmountTextMediator.h"
#include "economy/CurrencyAmountTextView.h"
#include "economy/CurrencyContainerMediator.h"
#include "economy/CurrencyContainerView.h"
#include "economy/CurrencyManager.h"
#include "economy/EarnedCoinsFxMediator.h"
#include "economy/EarnedCoinsFxView.h"
#include "economy/FlyingCurrencyMediator.h"
#include "economy/FlyingCurrencyView.h"
#include "economy/SpawnCurrencyCommand.h"
#include "data/DVR.h"
#include "data/DataManager.h"
#include "data/DateManager.h"
#include "data/GameModel.h"
#include "data/ICampaignProgress.h"
#include "data/IWeaponUnlockRule.h"
#include "player/TouchManager.h"
#include "progression/StatsHelper.h"
#include "data/ProcessRemoteConfigInitedCommand.h"
#include "data/ResetPlayerProgressCommand.h"
#include "player/AttackPointMediator.h"
#include "player/AttackPointView.h"
#include "player/BulletMediator.h"
#include "player/CampTowerPointMediator.h"
#include "player/CampTowerPointView.h"
#include "player/ICoinWallet.h"
#include "player/PlayerCampMediator.h"
#include "player/PlayerCampView.h"
#include "player/ReviveBaseCommand.h"
#include "player/FlameTowerMediator.h"
#include "player/FlameTowerView.h"
#include "player/TowerMediator.h"
#include "player/TowerPointMediator.h"
#include "player/TowerView.h"
#include "player/TowerPointView.h"
#include "player/BulletView.h"
#include "player/BulletsPool.h"
#include "player/FxPool.h"
#include "player/SpawnBulletCommand.h"
#include "player/PlayerCharacterMediator.h"
#include "player/ProcessPlayerAttackedCommand.h"
#include "player/SpawnDamageFxCommand.h"
#include "player/SpawnExplosionFxCommand.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "platform/input/Input.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scenes/SceneManager.h"
#include "platform/sdk/IRemoteConfig.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"

namespace app {

using platform::ioc::CommandKind;

void MainContext::MapBindings() {
  BindPlatform();
  // 1. Option records, in the order of the scene's list.
  if (optionsRoot) optionsRoot->BindOptions(injector());
  // 2-3. The game model and the services.
  BindServices();
  // 4. Signals.
  BindSignals();
  // 5. Views and their mediators.
  BindMediators();
  // 6. Signals that run commands.
  BindCommands();
  // The save reads the balances and how far the campaign has got; bound before anything
  // creates the facade.
  injector().BindValue<data::ICurrencyBalances>(injector().Get<economy::CurrencyManager>());
  injector().BindValue<player::IPayCoinSource>(injector().Get<economy::CurrenciesPool>());
  injector().BindValue<player::ICoinWallet>(injector().Get<economy::CurrencyManager>());
  injector().BindValue<data::ICampaignProgress>(injector().Get<campaign::StatesManager>());
  // The facade asks the stats rules whether a weapon may be bought.
  injector().BindValue<data::IWeaponUnlockRule>(injector().Get<progression::StatsHelper>());
}

// The engine facilities this world offers, and the context's own root object.
void MainContext::BindPlatform() {
  auto& in = injector();
  platform::core::World& world = view_.world();
  in.BindValue<platform::core::World>(&world);
  in.BindValue<MainContextRoot>(&view_);
  if (auto* f = world.Facility<platform::content::ContentLoader>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::scenes::SceneManager>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::routines::RoutineRunner>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::sdk::IRemoteConfig>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::tween::TweenManager>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::input::Input>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::ui::EventSystem>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::audio::AudioDevice>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::physics::PhysicsWorld>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::storage::Storage>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::storage::PreferenceStore>()) in.BindValue(f);
  if (auto* f = world.Facility<data::AppVersion>()) in.BindValue(f);
  // The static remote accessor reads this context's remote configuration.
  data::DVR::SetSource(world.Facility<platform::sdk::IRemoteConfig>());
}

void MainContext::BindServices() {
  auto& in = injector();
  in.Bind<data::IGameModel, data::GameModel>();
  in.Bind<player::TouchManager>();
  in.Bind<CoroutineExecutor>();
  in.Bind<PrefabsManager>();
  in.Bind<economy::CurrencyManager>();
  in.Bind<campaign::StatesManager>();
  in.Bind<progression::StatsHelper>();
  in.Bind<data::DataManager>();
  in.Bind<data::DateManager>();
  in.Bind<ContainerBridge>();
  in.Bind<economy::CurrenciesPool>();
  in.Bind<campaign::EnemiesPool>();
  in.Bind<player::BulletsPool>();
  in.Bind<player::FxPool>();
  in.Bind<campaign::IStateEndPopups, campaign::StateEndPopupsStandIn>();
}

void MainContext::BindSignals() {
  auto& in = injector();
  in.BindSignal<OnTouchBeganSignal>();
  in.BindSignal<OnTouchMovedSignal>();
  in.BindSignal<OnTouchEndSignal>();
  in.BindSignal<EnemyDeadSignal>();
  in.BindSignal<OnCurrencyAmountUpdatedSignal>();
  in.BindSignal<StartAttackSignal>();
  in.BindSignal<OnPlayerCampAttackedSignal>();
  in.BindSignal<StartStateWinEffectSignal>();
  in.BindSignal<OnPlayerAttackedSignal>();
  in.BindSignal<OnEnemyUnfollowPlayerSignal>();
  in.BindSignal<PlayerStatsUpdatedSignal>();
  in.BindSignal<CampStatsUpdatedSignal>();
  in.BindSignal<KillAllEnemiesSignal>();
  in.BindSignal<StartStateLoseEffectSignal>();
  in.BindSignal<SpawnCampTowerPointsSignal>();
  in.BindSignal<PlayerXpUpdatedSignal>();
  in.BindSignal<WaveStartedSignal>();
  in.BindSignal<WaveEnemySpawnedSignal>();
  in.BindSignal<WaveFinishedSignal>();
  in.BindSignal<AttackFinishedSignal>();
  in.BindSignal<RespawnPlayerSignal>();
  in.BindSignal<TryShowRateUsSignal>();
  in.BindSignal<LevelPlayStartSignal>();
  in.BindSignal<LevelPlayEndSignal>();
  in.BindSignal<StartUpgradeTutorialSignal>();
  in.BindSignal<WeaponUpgradedSignal>();
  in.BindSignal<FlagCapturingAllowedSignal>();
  in.BindSignal<SetHintDirectionSignal>();
  in.BindSignal<OnCurrencyAddedSignal>();
  in.BindSignal<OnPlayerCampHealthChangeSignal>();
  in.BindSignal<OfferAppliedSignal>();
  in.BindSignal<FirstPurchaseSignal>();
  in.BindSignal<OfferTimerEndSignal>();
  in.BindSignal<TowerUpgradedSignal>();
  in.BindSignal<ShowFlyingCurrencyEffectSignal>();
  in.BindSignal<ShowShopPopupSignal>();
  in.BindSignal<HideShopPopupSignal>();
  in.BindSignal<ForceWinLevelSignal>();
  in.BindSignal<OnSceneViewLoadedSignal>();
  in.BindSignal<OnSceneViewUnloadingStartedSignal>();
  in.BindSignal<OnSceneViewUnloadedSignal>();
}

void MainContext::BindMediators() {
  auto& views = mediationBinder();
  views.Bind<player::PlayerCharacterView, player::PlayerCharacterMediator>();
  views.Bind<player::TowerPointView, player::TowerPointMediator>();
  views.Bind<player::CampTowerPointView, player::CampTowerPointMediator>();
  views.Bind<player::BulletView, player::BulletMediator>();
  views.Bind<economy::CurrencyContainerView, economy::CurrencyContainerMediator>();
  views.Bind<campaign::EnemiesStateView, campaign::EnemiesStateMediator>();
  views.Bind<player::AttackPointView, player::AttackPointMediator>();
  views.Bind<player::PlayerCampView, player::PlayerCampMediator>();
  views.Bind<campaign::EnemyBarrackView, campaign::EnemyBarrackMediator>();
  views.Bind<campaign::EnemyView, campaign::EnemyMediator>();
  views.Bind<player::TowerView, player::TowerMediator>();
  views.Bind<player::FlameTowerView, player::FlameTowerMediator>();
  views.Bind<economy::CurrencyAmountTextView, economy::CurrencyAmountTextMediator>();
  views.Bind<economy::EarnedCoinsFxView, economy::EarnedCoinsFxMediator>();
  views.Bind<campaign::HintDirectionArrowView, campaign::HintDirectionArrowMediator>();
  views.Bind<economy::FlyingCurrencyView, economy::FlyingCurrencyMediator>();
  views.Bind<tutorials::BasicTutorialEffectView, tutorials::BasicTutorialEffectMediator>();
  views.Bind<campaign::StateWinEffectView, campaign::StateWinEffectMediator>();
  views.Bind<campaign::StateLoseEffectView, campaign::StateLoseEffectMediator>();
}

void MainContext::BindCommands() {
  auto& commands = commandBinder();
  auto& in = injector();
  commands.Bind<StartSignal, StartCommand>(CommandKind::Once);
  commands.Bind<ProcessLevelStartSignal, campaign::ProcessLevelStartCommand>(CommandKind::Once);
  commands.Bind<ProcessStateWinSignal, campaign::ProcessLevelWinCommand>(CommandKind::Once);
  commands.Bind<ProcessStateLoseSignal, campaign::ProcessStateLoseCommand>(CommandKind::Once);
  commands.Bind<SpawnEnemySignal, campaign::SpawnEnemyCommand>(CommandKind::Pooled);
  commands.Bind<SpawnBulletSignal, player::SpawnBulletCommand>(CommandKind::Pooled);
  commands.Bind<SpawnDamageFxSignal, player::SpawnDamageFxCommand>(CommandKind::Pooled);
  commands.Bind<DefenceEnemyAttackedSignal, campaign::DefenceEnemyAttackedCommand>(CommandKind::Pooled);
  commands.Bind<SpawnExplosionFxSignal, player::SpawnExplosionFxCommand>(CommandKind::Pooled);
  commands.Bind<SpawnCurrencySignal, economy::SpawnCurrencyCommand>(CommandKind::Pooled);
  commands.Bind<ReviveBaseSignal, player::ReviveBaseCommand>(CommandKind::Pooled);
  commands.Bind<SetPauseGameSignal, SetPauseGameCommand>(CommandKind::Pooled);
  in.BindSignal<AddPlayerXpSignal>();
  commands.Bind<ResetPlayerProgressSignal, data::ResetPlayerProgressCommand>(CommandKind::Pooled);
  commands.Bind<ShowFlagDirectionSignal, campaign::ShowFlagDirectionCommand>(CommandKind::Pooled);
  in.BindSignal<CheckAnyStartMessagesToShowSignal>();
  in.BindSignal<ShowUpgradeTutorialWhenPossibleSignal>();
  commands.Bind<OnPlayerAttackedSignal, player::ProcessPlayerAttackedCommand>(CommandKind::Once);
  commands.Bind<ShowLuckyShotSignal, campaign::ShowLuckyShotCommand>(CommandKind::Pooled);
  commands.Bind<ProcessRemoteConfigInitedSignal, data::ProcessRemoteConfigInitedCommand>(CommandKind::Pooled);
  in.BindSignal<TryShowOfferPopupSignal>();
  in.BindSignal<ApplyOfferSignal>();
}

}  // namespace app
