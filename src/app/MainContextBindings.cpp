// The whole wiring of the game, top to bottom, in binding order: option records, the game
// model, services, signals, view -> mediator pairs, signal -> command bindings.
#include "analytics/EventsManager.h"
#include "app/AvoidCollisionMediator.h"
#include "app/CheckAnyStartMessagesToShowCommand.h"
#include "app/ContainerBridge.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "app/NoConnectionPopupMediator.h"
#include "app/OptionsRoot.h"
#include "app/PauseButtonMediator.h"
#include "app/PausePopupMediator.h"
#include "app/SaveNoticeMediator.h"
#include "app/SaveNoticeView.h"
#include "app/SetPauseGameCommand.h"
#include "app/StartCommand.h"
#include "app/TryShowRateUsCommand.h"
#include "app/ViewsManager.h"
#include "audio/HapticManager.h"
#include "audio/OptimizationManager.h"
#include "audio/PlayButtonMediator.h"
#include "audio/SettingToggleMediator.h"
#include "audio/SoundsManager.h"
#include "campaign/CampOffscreenIndicatorMediator.h"
#include "campaign/DefenceEnemyAttackedCommand.h"
#include "campaign/EnemiesPool.h"
#include "campaign/EnemiesStateMediator.h"
#include "campaign/EnemyBarrackMediator.h"
#include "campaign/EnemyBarrackView.h"
#include "campaign/EnemyMediator.h"
#include "campaign/EnemyOffscreenIndicatorMediator.h"
#include "campaign/EnemyView.h"
#include "campaign/HintDirectionArrowMediator.h"
#include "campaign/HintDirectionArrowView.h"
#include "campaign/LevelNumberTextMediator.h"
#include "campaign/PlaneEnemyMediator.h"
#include "campaign/ProcessLevelStartCommand.h"
#include "campaign/ProcessLevelWinCommand.h"
#include "campaign/ProcessStateLoseCommand.h"
#include "campaign/ShowFlagDirectionCommand.h"
#include "campaign/ShowLuckyShotCommand.h"
#include "campaign/SpawnEnemyCommand.h"
#include "campaign/SpiderEnemyMediator.h"
#include "campaign/StateLoseEffectMediator.h"
#include "campaign/StateLoseEffectView.h"
#include "campaign/StateLosePopupMediator.h"
#include "campaign/StateWinEffectMediator.h"
#include "campaign/StateWinEffectView.h"
#include "campaign/StateWinPopupMediator.h"
#include "campaign/StatesManager.h"
#include "campaign/WavesProgressBarMediator.h"
#include "data/AppVersion.h"
#include "data/DVR.h"
#include "data/DataManager.h"
#include "data/DateManager.h"
#include "data/GameModel.h"
#include "data/ICampaignProgress.h"
#include "data/ICurrencyBalances.h"
#include "data/IOfferLocks.h"
#include "data/IPlayerXpLevel.h"
#include "data/IWeaponUnlockRule.h"
#include "data/ProcessRemoteConfigInitedCommand.h"
#include "data/ResetPlayerProgressCommand.h"
#include "debug/DebuggerWrapper.h"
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
#include "economy/RewardedCoinsButtonMediator.h"
#include "economy/SpawnCurrencyCommand.h"
#include "monetisation/AdsManager.h"
#include "monetisation/ApplyOfferCommand.h"
#include "monetisation/BaseOfferPopupMediator.h"
#include "monetisation/DailyPurchaseButtonMediator.h"
#include "monetisation/IAPManager.h"
#include "monetisation/RewardedPurchaseButtonMediator.h"
#include "monetisation/ShopButtonMediator.h"
#include "monetisation/ShopPopupMediator.h"
#include "monetisation/SoftCurrencyPurchaseButtonMediator.h"
#include "monetisation/TryShowOfferPopupCommand.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/input/Haptics.h"
#include "platform/input/Input.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scenes/SceneManager.h"
#include "platform/sdk/IAds.h"
#include "platform/sdk/IAnalytics.h"
#include "platform/sdk/IMonetisationSdk.h"
#include "platform/sdk/IRemoteConfig.h"
#include "platform/sdk/IReview.h"
#include "platform/sdk/IStore.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TextWriter.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IScreenProjector.h"
#include "player/ally/MaksMediator.h"
#include "player/camp/PlayerCampMediator.h"
#include "player/camp/PlayerCampView.h"
#include "player/camp/ReviveBaseCommand.h"
#include "player/fx/FxPool.h"
#include "player/fx/SpawnDamageFxCommand.h"
#include "player/fx/SpawnExplosionFxCommand.h"
#include "player/soldier/PlayerCharacterMediator.h"
#include "player/soldier/ProcessPlayerAttackedCommand.h"
#include "player/soldier/SoldierSkinMediator.h"
#include "player/soldier/TouchManager.h"
#include "player/towers/AttackPointMediator.h"
#include "player/towers/AttackPointView.h"
#include "player/towers/CampTowerPointMediator.h"
#include "player/towers/CampTowerPointView.h"
#include "player/towers/FlameTowerMediator.h"
#include "player/towers/FlameTowerView.h"
#include "player/towers/TowerMediator.h"
#include "player/towers/TowerPointMediator.h"
#include "player/towers/TowerPointView.h"
#include "player/towers/TowerView.h"
#include "player/weapons/BulletMediator.h"
#include "player/weapons/BulletView.h"
#include "player/weapons/BulletsPool.h"
#include "player/weapons/SpawnBulletCommand.h"
#include "progression/AddPlayerXpCommand.h"
#include "progression/NewWeaponPopupMediator.h"
#include "progression/PlayerUpgradePopupMediator.h"
#include "progression/PlayerXpBarMediator.h"
#include "progression/StatsHelper.h"
#include "progression/UpgradePlayerButtonMediator.h"
#include "progression/XpTextMediator.h"
#include "shared/CoroutineExecutor.h"
#include "shared/EventsDispatcher.h"
#include "shared/GlobalConfigHelper.h"
#include "shared/IAdsManager.h"
#include "shared/ICoinWallet.h"
#include "shared/ICurrencyService.h"
#include "shared/IHapticService.h"
#include "shared/IPayCoinSource.h"
#include "shared/ISoundsService.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"
#include "shared/popups/IViewsManager.h"
#include "tutorials/BasicTutorialEffectMediator.h"
#include "tutorials/BasicTutorialEffectView.h"
#include "tutorials/ShowUpgradeTutorialCommand.h"
#include "tutorials/UpgradeTutorialEffectMediator.h"
#include "tutorials/UpgradeTutorialEffectView.h"

namespace app {

using platform::ioc::CommandKind;

namespace {

// What the touch steering reads: the touches, the interface under a finger and the main
// camera that turns a touch into a world point.
void BindTouchSteering(platform::ioc::Injector& in, platform::core::World& world) {
  // The pattern for the engine facilities: Facility gives a null pointer when the world has none,
  // and the line then binds nothing. BindValue takes its type from the pointer, so the type asked
  // of the world here is also the type a class has to ask of the injector.
  if (auto* f = world.Facility<platform::input::Input>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::ui::EventSystem>()) in.BindValue(f);
  // Bound as the interface, because that is the type of f: a class that asks for the concrete type
  // behind the projector gets nothing from this line.
  if (auto* f = world.Facility<platform::ui::IScreenProjector>()) in.BindValue(f);
}

}  // namespace

// Fixes the order of the whole wiring. The engine facilities go in first and the aliases last,
// when BindServices has already bound the classes they lead to. optionsRoot may be null: the
// option step is then skipped and the rest is bound as usual, so only the option records are
// missing. A new step belongs in the helper of its kind, so that this order stays readable in one
// place.
void MainContext::MapBindings() {
  BindPlatform();
  // A free function cannot reach the context's private members, so it is handed the injector and
  // the world. It reads the same world as BindPlatform, and its three facilities are bound only
  // here: leave them out of BindPlatform, or they would be bound twice.
  BindTouchSteering(injector(), view_.world());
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
  // The services other folders reach through an interface. Aliases, so that nothing is made
  // here: the save reads the balances and how far the campaign has got while those services
  // need the save back, and the container resolves each pair on first use.
  auto& in = injector();
  // In an alias the first type is the one a class asks for and the second is the service that
  // answers. CurrencyManager answers to three interfaces (this one, ICoinWallet and
  // ICurrencyService), all through its single line in BindServices: if that line goes, all three
  // lose their target.
  in.BindAlias<data::ICurrencyBalances, economy::CurrencyManager>();
  // The one currency alias that leads to the pool and not to CurrencyManager.
  in.BindAlias<shared::IPayCoinSource, economy::CurrenciesPool>();
  in.BindAlias<shared::ICoinWallet, economy::CurrencyManager>();
  in.BindAlias<shared::ICurrencyService, economy::CurrencyManager>();
  // The interface is declared in the data folder and implemented in campaign, so the save can ask
  // about progress without including a campaign header. The other data interfaces in this list
  // follow the same pattern.
  in.BindAlias<data::ICampaignProgress, campaign::StatesManager>();
  // The facade asks the stats rules whether a weapon may be bought.
  in.BindAlias<data::IWeaponUnlockRule, progression::StatsHelper>();
  // The second data interface answered by StatsHelper: the weapon rule above and the player's
  // level share one service binding.
  in.BindAlias<data::IPlayerXpLevel, progression::StatsHelper>();
  // Not to be confused with platform::sdk::IAds, the engine facility bound in BindPlatform: this
  // is the game's own interface to ads, answered by the service AdsManager.
  in.BindAlias<shared::IAdsManager, monetisation::AdsManager>();
  in.BindAlias<shared::IViewsManager, ViewsManager>();
  in.BindAlias<shared::ISoundsService, audio::SoundsManager>();
  // Leads to the game's HapticManager, not to platform::input::Haptics, which BindPlatform binds
  // separately as an engine facility.
  in.BindAlias<shared::IHapticService, audio::HapticManager>();
  // The save refreshes the offer locks when it is loaded or reset.
  in.BindAlias<data::IOfferLocks, monetisation::IAPManager>();
}

// The engine facilities this world offers, and the context's own root object: the game's
// classes take them by injection, never from the world. A facility the world lacks stays
// unbound, and the first class that needs it says so.
void MainContext::BindPlatform() {
  // The world is asked once, while the bindings are made: a facility added to it later is not seen
  // by this context. Each facility is tested on its own, so one that is missing does not keep the
  // following ones from being bound.
  auto& in = injector();
  platform::core::World& world = view_.world();
  // World and root are bound without a test, because they come from the reference view_ and are
  // there in every run. The root owns this context and drops it in OnDestroy, so view_ stays valid
  // for as long as the context exists.
  in.BindValue<platform::core::World>(&world);
  in.BindValue<MainContextRoot>(&view_);
  // The root again, under the interface that the shared folder knows. The type has to be written
  // out: left to deduction, it would be MainContextRoot, the binding made one line above.
  in.BindValue<shared::IContextObject>(&view_);
  if (auto* f = world.Facility<platform::content::ContentLoader>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::scenes::SceneManager>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::routines::RoutineRunner>()) in.BindValue(f);
  // The six SDK services, from here to IReview, are bound as interfaces, so the classes that use
  // them do not depend on which implementation the world holds. A world without a store, for
  // example, leaves IStore unbound while the other five work as usual.
  if (auto* f = world.Facility<platform::sdk::IRemoteConfig>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::sdk::IMonetisationSdk>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::sdk::IAds>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::sdk::IAnalytics>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::sdk::IStore>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::sdk::IReview>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::tween::TweenManager>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::audio::AudioDevice>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::input::Haptics>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::physics::PhysicsWorld>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::render::MaterialLibrary>()) in.BindValue(f);
  // Storage, PreferenceStore and TextWriter are three separate facilities: a world may offer one
  // without the others, and a class has to ask for the one it uses.
  if (auto* f = world.Facility<platform::storage::Storage>()) in.BindValue(f);
  if (auto* f = world.Facility<platform::storage::PreferenceStore>()) in.BindValue(f);
  // The same writer that MainContextRoot::FlushSaves flushes. Text handed to it by the game's
  // classes is therefore covered by the flush at the end of a scene, on a pause and on a loss of
  // focus.
  if (auto* f = world.Facility<platform::storage::TextWriter>()) in.BindValue(f);
  // A type of the game's data folder, yet taken from the world like an engine facility: the
  // context is given the version and does not work it out.
  if (auto* f = world.Facility<data::AppVersion>()) in.BindValue(f);
  // What the run keeps across main-scene reloads, owned by GameApplication.
  if (auto* f = world.Facility<shared::GlobalConfigHelper>()) in.BindValue(f);
  // Taken from the world, not bound in BindServices: a service bound there belongs to one context,
  // and MainContextRoot builds a new context for each main scene.
  if (auto* f = world.Facility<shared::EventsDispatcher>()) in.BindValue(f);
}

// Registers the game's own classes. With one type a class is bound under its own name; with two,
// the first is the type asked for and the second the class that is made. These bindings belong to
// the context and go with it when the main scene is left, so state that must outlive a scene has
// to be saved or kept in a facility of the world. Several classes here are also the targets of the
// aliases in MapBindings: removing or renaming one means changing its aliases too.
void MainContext::BindServices() {
  auto& in = injector();
  // The only service bound here directly under an interface: classes ask for IGameModel, and this
  // line offers nothing under the name GameModel.
  in.Bind<data::IGameModel, data::GameModel>();
  in.Bind<player::TouchManager>();
  in.Bind<shared::CoroutineExecutor>();
  in.Bind<shared::PrefabsManager>();
  // Bound once under its own class. Its three interfaces are added as aliases in MapBindings, not
  // as further Bind calls, so that each of them leads back to this line.
  in.Bind<economy::CurrencyManager>();
  in.Bind<campaign::StatesManager>();
  in.Bind<progression::StatsHelper>();
  in.Bind<data::DataManager>();
  in.Bind<audio::HapticManager>();
  in.Bind<debug::DebuggerWrapper>();
  in.Bind<data::DateManager>();
  in.Bind<ContainerBridge>();
  in.Bind<audio::OptimizationManager>();
  in.Bind<audio::SoundsManager>();
  // The first of four pools, bound like the other services. This one also answers to
  // IPayCoinSource through an alias in MapBindings.
  in.Bind<economy::CurrenciesPool>();
  in.Bind<campaign::EnemiesPool>();
  in.Bind<player::BulletsPool>();
  in.Bind<player::FxPool>();
  // No namespace is needed for ViewsManager and ContainerBridge, as both are found from namespace
  // app. Classes in other folders can reach this one as shared::IViewsManager.
  in.Bind<ViewsManager>();
  // The remote values by key, over this context's remote configuration.
  in.Bind<data::DVR>();
  in.Bind<analytics::EventsManager>();
  in.Bind<monetisation::AdsManager>();
  // Also answers to data::IOfferLocks, through which the save refreshes the offer locks.
  in.Bind<monetisation::IAPManager>();
}

// Signals that need no command to be useful: classes take them by injection to fire them or to
// listen. A signal is known by its C++ type, so two signals with the same arguments still need two
// types. Signals that exist to start a command appear only in BindCommands; OnPlayerAttackedSignal
// and TryShowRateUsSignal are in both lists. A new signal without a command has to be added here.
void MainContext::BindSignals() {
  auto& in = injector();
  in.BindSignal<shared::OnTouchBeganSignal>();
  in.BindSignal<shared::OnTouchMovedSignal>();
  in.BindSignal<shared::OnTouchEndSignal>();
  in.BindSignal<shared::EnemyDeadSignal>();
  in.BindSignal<shared::OnCurrencyAmountUpdatedSignal>();
  in.BindSignal<shared::StartAttackSignal>();
  in.BindSignal<shared::OnPlayerCampAttackedSignal>();
  in.BindSignal<shared::StartStateWinEffectSignal>();
  // Also tied to ProcessPlayerAttackedCommand in BindCommands, so look at both places before
  // changing it.
  in.BindSignal<shared::OnPlayerAttackedSignal>();
  in.BindSignal<shared::OnEnemyUnfollowPlayerSignal>();
  in.BindSignal<shared::PlayerStatsUpdatedSignal>();
  in.BindSignal<shared::CampStatsUpdatedSignal>();
  in.BindSignal<shared::KillAllEnemiesSignal>();
  in.BindSignal<shared::StartStateLoseEffectSignal>();
  in.BindSignal<shared::SpawnCampTowerPointsSignal>();
  // Has no command of its own, unlike the similarly named AddPlayerXpSignal, which runs
  // AddPlayerXpCommand.
  in.BindSignal<shared::PlayerXpUpdatedSignal>();
  in.BindSignal<shared::WaveStartedSignal>();
  in.BindSignal<shared::WaveEnemySpawnedSignal>();
  in.BindSignal<shared::WaveFinishedSignal>();
  in.BindSignal<shared::AttackFinishedSignal>();
  in.BindSignal<shared::RespawnPlayerSignal>();
  // The second signal that is listed here and in BindCommands, where it runs TryShowRateUsCommand.
  in.BindSignal<shared::TryShowRateUsSignal>();
  in.BindSignal<shared::LevelPlayStartSignal>();
  in.BindSignal<shared::LevelPlayEndSignal>();
  // Easily mixed up with ShowUpgradeTutorialWhenPossibleSignal: that one runs a command, while
  // this one is only a signal to listen to.
  in.BindSignal<shared::StartUpgradeTutorialSignal>();
  in.BindSignal<shared::WeaponUpgradedSignal>();
  in.BindSignal<shared::FlagCapturingAllowedSignal>();
  in.BindSignal<shared::SetHintDirectionSignal>();
  in.BindSignal<shared::OnCurrencyAddedSignal>();
  in.BindSignal<shared::OnPlayerCampHealthChangeSignal>();
  // No command hangs on this one. Its near namesake ApplyOfferSignal is the one that runs
  // ApplyOfferCommand.
  in.BindSignal<shared::OfferAppliedSignal>();
  in.BindSignal<shared::FirstPurchaseSignal>();
  in.BindSignal<shared::OfferTimerEndSignal>();
  in.BindSignal<shared::TowerUpgradedSignal>();
  in.BindSignal<shared::ShowFlyingCurrencyEffectSignal>();
  in.BindSignal<shared::ShowShopPopupSignal>();
  in.BindSignal<shared::HideShopPopupSignal>();
  in.BindSignal<shared::ForceWinLevelSignal>();
  in.BindSignal<shared::OnSceneViewLoadedSignal>();
  in.BindSignal<shared::OnSceneViewUnloadingStartedSignal>();
  in.BindSignal<shared::OnSceneViewUnloadedSignal>();
}

// Pairs each view type with the mediator type that serves it, view first. A new kind of view needs
// its own line here. Some views, such as PausePopupView and ShopButtonView, have no include of
// their own above and come in through other headers, so removing a mediator's include can take a
// view's declaration with it.
void MainContext::BindMediators() {
  auto& views = mediationBinder();
  views.Bind<player::PlayerCharacterView, player::PlayerCharacterMediator>();
  views.Bind<player::MaksView, player::MaksMediator>();
  views.Bind<player::TowerPointView, player::TowerPointMediator>();
  views.Bind<player::CampTowerPointView, player::CampTowerPointMediator>();
  views.Bind<player::BulletView, player::BulletMediator>();
  views.Bind<economy::CurrencyContainerView, economy::CurrencyContainerMediator>();
  views.Bind<campaign::EnemiesStateView, campaign::EnemiesStateMediator>();
  views.Bind<player::AttackPointView, player::AttackPointMediator>();
  views.Bind<player::PlayerCampView, player::PlayerCampMediator>();
  views.Bind<campaign::EnemyBarrackView, campaign::EnemyBarrackMediator>();
  // The ordinary, spider and plane enemies each have a line and a mediator of their own, so a
  // change in EnemyMediator's binding does not touch the other two pairs.
  views.Bind<campaign::EnemyView, campaign::EnemyMediator>();
  views.Bind<campaign::SpiderEnemyView, campaign::SpiderEnemyMediator>();
  views.Bind<campaign::PlaneEnemyView, campaign::PlaneEnemyMediator>();
  views.Bind<campaign::WavesProgressBarView, campaign::WavesProgressBarMediator>();
  views.Bind<campaign::CampOffscreenIndicatorView, campaign::CampOffscreenIndicatorMediator>();
  views.Bind<campaign::EnemyOffscreenIndicatorView, campaign::EnemyOffscreenIndicatorMediator>();
  // This view's name lacks the usual ending: LevelNumberText is the view type itself.
  views.Bind<campaign::LevelNumberText, campaign::LevelNumberTextMediator>();
  views.Bind<player::TowerView, player::TowerMediator>();
  // The flame tower goes to its own mediator and not to TowerMediator.
  views.Bind<player::FlameTowerView, player::FlameTowerMediator>();
  views.Bind<economy::CurrencyAmountTextView, economy::CurrencyAmountTextMediator>();
  views.Bind<economy::EarnedCoinsFxView, economy::EarnedCoinsFxMediator>();
  views.Bind<campaign::HintDirectionArrowView, campaign::HintDirectionArrowMediator>();
  views.Bind<economy::FlyingCurrencyView, economy::FlyingCurrencyMediator>();
  views.Bind<tutorials::BasicTutorialEffectView, tutorials::BasicTutorialEffectMediator>();
  views.Bind<tutorials::UpgradeTutorialEffectView, tutorials::UpgradeTutorialEffectMediator>();
  views.Bind<campaign::StateWinPopupView, campaign::StateWinPopupMediator>();
  views.Bind<campaign::StateLosePopupView, campaign::StateLosePopupMediator>();
  views.Bind<PausePopupView, PausePopupMediator>();
  views.Bind<NoConnectionPopupView, NoConnectionPopupMediator>();
  views.Bind<AvoidCollisionView, AvoidCollisionMediator>();
  views.Bind<PauseButtonView, PauseButtonMediator>();
  // The win effect and the win popup are two views with two mediators, and the same holds for
  // losing: the popup pairs are bound further up.
  views.Bind<campaign::StateWinEffectView, campaign::StateWinEffectMediator>();
  views.Bind<campaign::StateLoseEffectView, campaign::StateLoseEffectMediator>();
  views.Bind<SaveNoticeView, SaveNoticeMediator>();
  views.Bind<progression::PlayerXpBarView, progression::PlayerXpBarMediator>();
  views.Bind<progression::XpTextView, progression::XpTextMediator>();
  views.Bind<progression::UpgradePlayerButtonView, progression::UpgradePlayerButtonMediator>();
  views.Bind<progression::PlayerUpgradePopupView, progression::PlayerUpgradePopupMediator>();
  views.Bind<progression::NewWeaponPopupView, progression::NewWeaponPopupMediator>();
  views.Bind<audio::MusicButtonView, audio::MusicButtonMediator>();
  views.Bind<audio::SoundsButtonView, audio::SoundsButtonMediator>();
  views.Bind<audio::VibrationsButtonView, audio::VibrationsButtonMediator>();
  views.Bind<audio::PlayButtonView, audio::PlayButtonMediator>();
  views.Bind<economy::RewardedCoinsButtonView, economy::RewardedCoinsButtonMediator>();
  views.Bind<player::SoldierSkinView, player::SoldierSkinMediator>();
  views.Bind<monetisation::ShopButtonView, monetisation::ShopButtonMediator>();
  views.Bind<monetisation::ShopPopupView, monetisation::ShopPopupMediator>();
  views.Bind<monetisation::BaseOfferPopupView, monetisation::BaseOfferPopupMediator>();
  views.Bind<monetisation::SoftCurrencyPurchaseButtonView, monetisation::SoftCurrencyPurchaseButtonMediator>();
  views.Bind<monetisation::RewardedPurchaseButtonView, monetisation::RewardedPurchaseButtonMediator>();
  views.Bind<monetisation::DailyPurchaseButtonView, monetisation::DailyPurchaseButtonMediator>();
}

// Ties a signal to the command that runs when it is fired. The kind is chosen for each pair: five
// use CommandKind::Once (the start, the level start, win, lose, and the attack on the player) and
// the rest use Pooled. It is part of how the command binder treats the pair, so keep it when a
// line is moved or copied.
void MainContext::BindCommands() {
  auto& commands = commandBinder();
  // The signal the context launches the game with. It has no line in BindSignals: this pair is
  // what leads from the launch to StartCommand.
  commands.Bind<shared::StartSignal, StartCommand>(CommandKind::Once);
  commands.Bind<shared::ProcessLevelStartSignal, campaign::ProcessLevelStartCommand>(CommandKind::Once);
  // Signal and command differ in wording here (State and Level), while the losing pair below says
  // State in both: search for both names when following a win through the code.
  commands.Bind<shared::ProcessStateWinSignal, campaign::ProcessLevelWinCommand>(CommandKind::Once);
  commands.Bind<shared::ProcessStateLoseSignal, campaign::ProcessStateLoseCommand>(CommandKind::Once);
  commands.Bind<shared::SpawnEnemySignal, campaign::SpawnEnemyCommand>(CommandKind::Pooled);
  commands.Bind<shared::SpawnBulletSignal, player::SpawnBulletCommand>(CommandKind::Pooled);
  commands.Bind<shared::SpawnDamageFxSignal, player::SpawnDamageFxCommand>(CommandKind::Pooled);
  commands.Bind<shared::DefenceEnemyAttackedSignal, campaign::DefenceEnemyAttackedCommand>(CommandKind::Pooled);
  commands.Bind<shared::SpawnExplosionFxSignal, player::SpawnExplosionFxCommand>(CommandKind::Pooled);
  commands.Bind<shared::SpawnCurrencySignal, economy::SpawnCurrencyCommand>(CommandKind::Pooled);
  commands.Bind<shared::ReviveBaseSignal, player::ReviveBaseCommand>(CommandKind::Pooled);
  commands.Bind<shared::SetPauseGameSignal, SetPauseGameCommand>(CommandKind::Pooled);
  commands.Bind<shared::AddPlayerXpSignal, progression::AddPlayerXpCommand>(CommandKind::Pooled);
  commands.Bind<shared::ResetPlayerProgressSignal, data::ResetPlayerProgressCommand>(CommandKind::Pooled);
  // Runs a command, unlike SetHintDirectionSignal, which is bound as a plain signal.
  commands.Bind<shared::ShowFlagDirectionSignal, campaign::ShowFlagDirectionCommand>(CommandKind::Pooled);
  commands.Bind<shared::CheckAnyStartMessagesToShowSignal, CheckAnyStartMessagesToShowCommand>(CommandKind::Pooled);
  commands.Bind<shared::ShowUpgradeTutorialWhenPossibleSignal, tutorials::ShowUpgradeTutorialCommand>(
      CommandKind::Pooled);
  // The only pair outside the start and the level's start and end that uses Once. The signal is
  // also bound in BindSignals.
  commands.Bind<shared::OnPlayerAttackedSignal, player::ProcessPlayerAttackedCommand>(CommandKind::Once);
  commands.Bind<shared::ShowLuckyShotSignal, campaign::ShowLuckyShotCommand>(CommandKind::Pooled);
  commands.Bind<shared::ProcessRemoteConfigInitedSignal, data::ProcessRemoteConfigInitedCommand>(CommandKind::Pooled);
  commands.Bind<shared::TryShowOfferPopupSignal, monetisation::TryShowOfferPopupCommand>(CommandKind::Pooled);
  commands.Bind<shared::ApplyOfferSignal, monetisation::ApplyOfferCommand>(CommandKind::Pooled);
  commands.Bind<shared::TryShowRateUsSignal, TryShowRateUsCommand>(CommandKind::Pooled);
}

}  // namespace app
