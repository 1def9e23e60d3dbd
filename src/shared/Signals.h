// Every signal of the game. Each is a singleton of the main context; its owner dispatches,
// others listen. Payload types that belong to other subsystems are only named here.
#pragma once

#include <string>

#include "platform/ioc/Signal.h"
#include "shared/SharedEnums.h"

namespace platform::core {
// A declaration is enough here because the signals carry these types only as pointers. Code that
// reads a payload's members must include the header that defines it.
class GameObject;
}
namespace campaign {
class IEnemy;
class IEnemyState;
struct SpawnEnemyModel;
}  // namespace campaign
namespace monetisation {
class IOffer;
}

namespace shared {

struct SceneViewInfo;
struct SpawnBulletModel;
struct SpawnDamageFxModel;
struct SpawnExplosionFxModel;
struct SpawnCurrencyModel;
using platform::ioc::Signal;

// Bound as plain signals, in this order.
struct OnTouchBeganSignal : Signal<> {};
// Shares the base Signal<> with many others; the separate struct is what makes it a type of its
// own, so that it can be bound and injected apart from them. An alias would merge them.
struct OnTouchMovedSignal : Signal<> {};
struct OnTouchEndSignal : Signal<> {};
struct EnemyDeadSignal : Signal<campaign::IEnemy*> {};
// Names only the currency, so a listener that needs the balance has to read it, for example with
// ICurrencyService::GetCurrency.
struct OnCurrencyAmountUpdatedSignal : Signal<shared::CurrencyType> {};
struct StartAttackSignal : Signal<> {};
struct OnPlayerCampAttackedSignal : Signal<float> {};
struct StartStateWinEffectSignal : Signal<campaign::IEnemyState*> {};
// Unlike OnPlayerCampAttackedSignal, which carries just a float, this also passes an enemy.
struct OnPlayerAttackedSignal : Signal<float, campaign::IEnemy*> {};
struct OnEnemyUnfollowPlayerSignal : Signal<campaign::IEnemy*> {};
struct PlayerStatsUpdatedSignal : Signal<> {};
struct CampStatsUpdatedSignal : Signal<> {};
struct KillAllEnemiesSignal : Signal<> {};
struct StartStateLoseEffectSignal : Signal<> {};
struct SpawnCampTowerPointsSignal : Signal<> {};
struct PlayerXpUpdatedSignal : Signal<> {};
// Mind the order of float and int: C++ converts each to the other implicitly, so swapped arguments
// may compile and cut off a fraction.
struct WaveStartedSignal : Signal<float, int> {};
struct WaveEnemySpawnedSignal : Signal<> {};
struct WaveFinishedSignal : Signal<> {};
struct AttackFinishedSignal : Signal<> {};
struct RespawnPlayerSignal : Signal<> {};
struct TryShowRateUsSignal : Signal<> {};
struct LevelPlayStartSignal : Signal<> {};
struct LevelPlayEndSignal : Signal<> {};
struct StartUpgradeTutorialSignal : Signal<> {};
// The payload is text, not a WeaponType; TowerUpgradedSignal does the same for towers.
struct WeaponUpgradedSignal : Signal<std::string> {};
struct FlagCapturingAllowedSignal : Signal<> {};
// The pointer does not keep the object alive. A listener that stores it past the call needs a way
// to notice its destruction, such as the WeakRef that ObjectPool uses.
struct SetHintDirectionSignal : Signal<platform::core::GameObject*> {};
struct OnCurrencyAddedSignal : Signal<shared::CurrencyType, int> {};
// Both values are floats, so the compiler cannot catch a swapped pair; keep the dispatcher and the
// listeners to one order.
struct OnPlayerCampHealthChangeSignal : Signal<float, float> {};
struct OfferAppliedSignal : Signal<std::string> {};
struct FirstPurchaseSignal : Signal<> {};
struct OfferTimerEndSignal : Signal<monetisation::IOffer*> {};
struct TowerUpgradedSignal : Signal<std::string> {};
struct ShowFlyingCurrencyEffectSignal : Signal<shared::CurrencyType, int, platform::core::GameObject*> {};
struct ShowShopPopupSignal : Signal<> {};
struct HideShopPopupSignal : Signal<> {};
struct ForceWinLevelSignal : Signal<> {};
// Has the same payload as the two unloading signals below, so one handler signature fits all
// three.
struct OnSceneViewLoadedSignal : Signal<SceneViewInfo*> {};
struct OnSceneViewUnloadingStartedSignal : Signal<SceneViewInfo*> {};
struct OnSceneViewUnloadedSignal : Signal<SceneViewInfo*> {};

// Made injectable by their command bindings.
struct StartSignal : Signal<> {};
// Signals in this group rely on a command binding to be injectable, so removing that command also
// takes the signal from those who inject it.
struct ProcessLevelStartSignal : Signal<> {};
struct ProcessStateWinSignal : Signal<> {};
struct ProcessStateLoseSignal : Signal<> {};
// The request travels as a pointer to a model defined in campaign, while the bullet and effect
// models below belong to shared.
struct SpawnEnemySignal : Signal<campaign::SpawnEnemyModel*> {};
struct SpawnBulletSignal : Signal<SpawnBulletModel*> {};
struct SpawnDamageFxSignal : Signal<SpawnDamageFxModel*> {};
struct DefenceEnemyAttackedSignal : Signal<campaign::IEnemy*> {};
struct SpawnExplosionFxSignal : Signal<SpawnExplosionFxModel*> {};
struct SpawnCurrencySignal : Signal<SpawnCurrencyModel*> {};
struct ReviveBaseSignal : Signal<> {};
// One signal serves both states through its bool, whereas the shop popup has a separate signal for
// showing and for hiding.
struct SetPauseGameSignal : Signal<bool> {};
struct AddPlayerXpSignal : Signal<float> {};
struct ResetPlayerProgressSignal : Signal<> {};
struct ShowFlagDirectionSignal : Signal<> {};
struct CheckAnyStartMessagesToShowSignal : Signal<> {};
struct ShowUpgradeTutorialWhenPossibleSignal : Signal<> {};
struct ShowLuckyShotSignal : Signal<> {};
struct ProcessRemoteConfigInitedSignal : Signal<> {};
// The payload tells listeners which occasion asks; OnStartLastWave is 0, so a value-initialised
// case means that one, not an unset one.
struct TryShowOfferPopupSignal : Signal<shared::ShowingOrderPopupCase> {};
struct ApplyOfferSignal : Signal<std::string> {};

}  // namespace shared
